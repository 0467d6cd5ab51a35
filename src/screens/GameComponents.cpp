#include "screens/GameComponents.h"

#include "board/Star.h"
#include "board/StarGameMainView.h"
#include "board/DeleteStarGuildView.h"
#include "board/NoviceGuidance.h"
#include "effects/BurstEffect.h"
#include "effects/NumberUpdateEffect.h"
#include "effects/ObjectPool.h"
#include "engine/layout/ComponentRegistry.h"
#include "screens/BGYYManger.h"
#include "screens/ContinueGameView.h"
#include "screens/GameOverView.h"
#include "screens/GameRoot.h"
#include "screens/SplashPanel.h"
#include "screens/StarMainMenuView.h"
#include "screens/StarSettingView.h"

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    registry.Register("GameRoot", [](const nlohmann::json& fields) {
        std::vector<int> cupLevels;
        if (auto it = fields.find("cupLevel"); it != fields.end() && it->is_array()) {
            for (const auto& level : *it) {
                if (level.is_number_integer()) cupLevels.push_back(level.get<int>());
            }
        }
        return std::make_unique<GameRoot>(std::move(cupLevels));
    });
    registry.Register("StarMainMenuView", [](const nlohmann::json& fields) {
        return std::make_unique<StarMainMenuView>(
            engine::LayoutField::String(fields, "ContineuePanel", "View/Dialog/ContinueGameView"));
    });
    registry.Register("SplashPanel", [](const nlohmann::json& fields) {
        return std::make_unique<SplashPanel>(SplashPanel::Setup::FromLayout(fields));
    });
    registry.Register("GameOverView", [](const nlohmann::json& fields) {
        return std::make_unique<GameOverView>(GameOverView::Setup::FromLayout(fields));
    });
    registry.Register("StarSettingView", [](const nlohmann::json& fields) {
        return std::make_unique<StarSettingView>(StarSettingView::Setup::FromLayout(fields));
    });
    registry.Register("BGYYManger", [](const nlohmann::json&) { return std::make_unique<BGYYManger>(); });
    registry.Register("ContinueGameView", [](const nlohmann::json&) { return std::make_unique<ContinueGameView>(); });
    registry.Register("BurstEffect", [](const nlohmann::json&) { return std::make_unique<BurstEffect>(); });
    registry.Register("NoviceGuidance", [](const nlohmann::json& fields) {
        return std::make_unique<NoviceGuidance>(NoviceGuidance::Setup::FromLayout(fields));
    });
    registry.Register("DeleteStarGuildView", [](const nlohmann::json&) { return std::make_unique<DeleteStarGuildView>(); });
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
