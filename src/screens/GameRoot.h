// The game scene's root. When it starts it makes the view cache and the view
// stack, which enters the main menu; it takes them down when it goes.
#pragma once

#include "engine/scene/Component.h"

class GameRoot : public engine::Component {
public:
    static inline GameRoot* Instance = nullptr;
    ~GameRoot() override;

protected:
    void Awake() override { Instance = this; }
    void Start() override;
    void OnDestroy() override;
};
