#include "bonus/BonusComponents.h"

#include "bonus/LuckyTurntable.h"
#include "bonus/LuckyWheelPanel.h"
#include "bonus/TurntableButton.h"
#include "engine/layout/ComponentRegistry.h"

void RegisterBonusComponents(engine::ComponentRegistry& registry) {
    registry.Register<LuckyTurntable>(LuckyTurntable::kName);
    registry.Register<LuckyWheelPanel>("LuckyWheelPanel");
    registry.Register<TurntableButton>("TurntableButton");
}
