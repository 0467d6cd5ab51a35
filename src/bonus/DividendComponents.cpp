/*
 * Ties the component names used in layouts to the classes of the dividend and payoff features.
 * Most are registered by type alone; the payoff row goes through a factory that reads its event,
 * targets and text from the layout's fields. Faulty fields are logged and replaced or dropped, so
 * a row is still made.
 */
#include "bonus/DividendComponents.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bonus/DividendClock.h"
#include "bonus/DividendEntry.h"
#include "bonus/ItemController.h"
#include "bonus/ItemManger.h"
#include "bonus/MeiRiFenHongView.h"
#include "bonus/ToromrrowPanel.h"
#include "engine/core/Log.h"
#include "engine/layout/ComponentRegistry.h"

namespace {

// A payoff row's targets: whole numbers above 0; another entry is logged and left out.
std::vector<int> Targets(const nlohmann::json& fields) {
    std::vector<int> targets;
    const auto it = fields.find("taskValue");
    // A missing or non-array "taskValue" gives an empty list without a log entry.
    if (it == fields.end() || !it->is_array()) return targets;
    for (const nlohmann::json& value : *it) {
        // A fraction is refused even when its value is whole: of 5, 0, 2.0 and 10, only 5 and 10
        // stay.
        if (value.is_number_integer() && value.get<int>() > 0) {
            targets.push_back(value.get<int>());
        } else {
            engine::Log::Error("payoff row: a target " + value.dump() + " that is no whole number above 0 is left out");
        }
    }
    return targets;
}

}  // namespace

void RegisterDividendComponents(engine::ComponentRegistry& registry) {
    registry.Register<DividendClock>("DividendClock");
    registry.Register<DividendEntry>("DividendEntry");
    registry.Register<MeiRiFenHongView>(MeiRiFenHongView::kName);
    registry.Register<ItemManger>(ItemManger::kName);
    registry.Register<ToromrrowPanel>(ToromrrowPanel::kName);
    // The constructor needs values from the layout, hence a factory. An unknown event falls back
    // to LevelsPassed after the log entry.
    registry.Register("ItemController", [](const nlohmann::json& fields) {
        const std::string name = engine::LayoutField::String(fields, "event", "levels");
        const std::optional<PayoffEvent> event = PayoffEventNamed(name);
        if (!event) engine::Log::Error("payoff row: no event '" + name + "'; it counts levels passed");
        return std::make_unique<ItemController>(event.value_or(PayoffEvent::LevelsPassed), Targets(fields),
                                                engine::LayoutField::String(fields, "text"));
    });
}
