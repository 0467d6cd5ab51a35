// The game scene's root. When it starts it makes the football effect layer,
// the view cache and the view stack, which enters the main menu, and writes
// the first cup record; it takes the views down when it goes. It also keeps
// the football and cup counters, the cup levels and the one-second click guard,
// and hears the host's callbacks addressed to it.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "host/HostCallbacks.h"

namespace engine {
class Node;
}

class GameRoot : public engine::Component {
public:
    static inline GameRoot* Instance = nullptr;
    explicit GameRoot(std::vector<int> cupLevels = {}) : cupLevel(std::move(cupLevels)) {}
    ~GameRoot() override;

    static constexpr const char* kFootballLayer = "FootBallCanvas";
    // The layer football effects fly in, made when the scene starts.
    engine::Node* footballEffCanvas = nullptr;
    // The coin pool's yesterday panel, shown by the board's coin-pool control;
    // none until the scene's layout has one.
    engine::Node* yesterdayPanel = nullptr;
    // The levels whose pass awards a cup (from the layout).
    std::vector<int> cupLevel;
    // The click guard: set for one second after OnclickWait.
    static inline bool iswaitzerofive = false;

    int Cup() const;
    void SetCup(int value);
    // The footballs that reached the football target, stored.
    int FootBall() const;
    void SetFootBall(int value);
    void OnclickWait();
    // The host's money callback "a,b" (both numbers, not used): the reward
    // dialog shows the amounts the host gave it, if any.
    void MoneyCallback(const std::string& curtotal);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task WaitZeroFive();
    HostSubscriptions hostCallbacks_;
};
