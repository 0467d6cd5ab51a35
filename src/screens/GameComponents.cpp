#include "screens/GameComponents.h"

#include "board/Star.h"
#include "board/StarGameMainView.h"
#include "effects/NumberUpdateEffect.h"
#include "effects/ObjectPool.h"
#include "engine/layout/ComponentRegistry.h"
#include "screens/GameRoot.h"
#include "screens/StarMainMenuView.h"

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    registry.Register("GameRoot", [](const nlohmann::json&) { return std::make_unique<GameRoot>(); });
    registry.Register("StarMainMenuView", [](const nlohmann::json&) { return std::make_unique<StarMainMenuView>(); });
    registry.Register("StarGameMainView", [](const nlohmann::json& fields) {
        return std::make_unique<StarGameMainView>(StarGameMainView::Setup::FromLayout(fields));
    });
    registry.Register("Star", [](const nlohmann::json&) { return std::make_unique<Star>(); });
    registry.Register("ObjectPool", [](const nlohmann::json& fields) {
        auto pool = std::make_unique<ObjectPool>();
        pool->SetMaxCount(engine::LayoutField::Int(fields, "maxCount", 10));
        return pool;
    });
    registry.Register("NumberUpdateEffect", [](const nlohmann::json&) { return std::make_unique<NumberUpdateEffect>(); });
}
