/*
 * Ties the type names used in layouts to factories for the board's components. Types without
 * settings are registered by class alone; the others get a lambda that reads the layout's JSON
 * fields each time it makes a component, so two nodes of one type can carry different settings.
 * Lists with one entry per prop pass through ByPropType, which turns them into arrays indexed by
 * prop type.
 */
#include "board/BoardComponents.h"

#include "board/AcceptDaoJuReward.h"
#include "board/DaoJuTipView.h"
#include "board/DeleteStarGuildView.h"
#include "board/GetPropsPanel.h"
#include "board/NoviceGuidance.h"
#include "board/OfflineTimeManager.h"
#include "board/PropCooldown.h"
#include "board/Star.h"
#include "board/StarGameMainNewView.h"
#include "board/StarGameMainView.h"
#include "engine/core/Log.h"
#include "engine/layout/ComponentRegistry.h"

namespace {

// A layout list with one entry per prop type; a list of another length is logged.
std::array<std::string, 4> ByPropType(const nlohmann::json& fields, const char* key) {
    std::vector<std::string> listed = engine::LayoutField::Strings(fields, key);
    if (listed.size() != kAllProps.size()) {
        engine::Log::Error(std::string("layout list '") + key + "' has " + std::to_string(listed.size()) +
                           " entries, not one per prop");
    }
    std::array<std::string, 4> byType;
    // Bounded by both lengths: a list of three fills entries 0 to 2 and leaves entry 3 an empty
    // string, and whatever follows a fourth entry is dropped.
    for (std::size_t i = 0; i < byType.size() && i < listed.size(); ++i) byType[i] = listed[i];
    return byType;
}

}  // namespace

void RegisterBoardComponents(engine::ComponentRegistry& registry) {
    registry.Register("AcceptDaoJuReward", [](const nlohmann::json& fields) {
        return std::make_unique<AcceptDaoJuReward>(engine::LayoutField::String(fields, "showDaoju", "Icon"),
                                                   ByPropType(fields, "allDaoJu"));
    });
    registry.Register("GetPropsPanel", [](const nlohmann::json& fields) {
        // Pictures and names are matched by position alone, so both lists must keep the order of
        // the prop types.
        return std::make_unique<GetPropsPanel>(ByPropType(fields, "allProps"), ByPropType(fields, "allTxts"));
    });
    registry.Register<NoviceGuidance>("NoviceGuidance");
    registry.Register<DeleteStarGuildView>("DeleteStarGuildView");
    registry.Register("StarGameMainNewView", [](const nlohmann::json& fields) {
        return std::make_unique<StarGameMainNewView>(StarGameMainNewView::Setup::FromLayout(fields));
    });
    registry.Register("StarGameMainView", [](const nlohmann::json& fields) {
        return std::make_unique<StarGameMainView>(StarGameMainView::Setup::FromLayout(fields));
    });
    registry.Register<Star>("Star");
    registry.Register("DaoJuTipView", [](const nlohmann::json& fields) {
        return std::make_unique<DaoJuTipView>(DaoJuTipView::Setup::FromLayout(fields));
    });
    for (PropType type : kAllProps) {
        // One class serves four layout names, told apart by the captured type. The capture is by
        // value because the factory is called after this loop variable is gone. The name is looked
        // up by the type's own value, so the order of kAllProps does not matter.
        registry.Register(PropCooldown::kTypeNames[static_cast<std::size_t>(type)], [type](const nlohmann::json& fields) {
            return std::make_unique<PropCooldown>(type, PropCooldown::Setup::FromLayout(fields));
        });
    }
    registry.Register<OfflineTimeManager>("OfflineTimeManager");
}
