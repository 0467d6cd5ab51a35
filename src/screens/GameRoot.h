// The game scene's root. When it starts it makes the view cache and the view
// stack, which enters the main menu; it takes them down when it goes. It also
// keeps the cup counter with its cup levels and the one-second click guard.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class GameRoot : public engine::Component {
public:
    static inline GameRoot* Instance = nullptr;
    explicit GameRoot(std::vector<int> cupLevels = {}) : cupLevel(std::move(cupLevels)) {}
    ~GameRoot() override;

    // The levels whose pass awards a cup (from the layout).
    std::vector<int> cupLevel;
    // The click guard: set for one second after OnclickWait.
    static inline bool iswaitzerofive = false;

    int Cup() const;
    void SetCup(int value);
    void OnclickWait();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task WaitZeroFive();
};
