#include "bonus/BonusComponents.h"

#include "bonus/SignInPanel.h"
#include "bonus/SignInStarter.h"
#include "bonus/SignItem.h"
#include "engine/layout/ComponentRegistry.h"

void RegisterBonusComponents(engine::ComponentRegistry& registry) {
    registry.Register("SignItem", [](const nlohmann::json& fields) {
        return std::make_unique<SignItem>(engine::LayoutField::Int(fields, "goldValue", 0));
    });
    registry.Register(SignInPanel::kName, [](const nlohmann::json& fields) {
        return std::make_unique<SignInPanel>(engine::LayoutField::Int(fields, "count", 1));
    });
    registry.Register<SignInStarter>("SignInStarter");
}
