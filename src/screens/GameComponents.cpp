/*
 * Fills the registry that turns a component name in a layout into an object. Types that take
 * nothing from the layout are registered by name and type; the others get a factory that reads
 * their fields from the JSON and passes them to the constructor. The board's and the effects'
 * components come from their own register functions. The names must match the text in the layouts,
 * so changing one here means changing it there too.
 */
#include "screens/GameComponents.h"

#include "board/BoardComponents.h"
#include "board/Props.h"
#include "effects/EffectComponents.h"
#include "engine/core/Log.h"
#include "engine/layout/ComponentRegistry.h"
#include "screens/AddressUI.h"
#include "screens/BGYYManger.h"
#include "screens/CoinAniControll.h"
#include "screens/ContinueGameView.h"
#include "screens/ExplainPanel.h"
#include "screens/FailurePanel.h"
#include "screens/FakePanel.h"
#include "screens/FakeToastPanel.h"
#include "screens/GameOverView.h"
#include "screens/GiveHBDoubleView.h"
#include "screens/GiveHBPanel.h"
#include "screens/NewTxTogItme.h"
#include "screens/InstallPanel.h"
#include "screens/InstallRewardPanel.h"
#include "screens/PropOfferView.h"
#include "screens/RewardPanel.h"
#include "screens/RewardRoutes.h"
#include "views/GameRoot.h"
#include "screens/SplashPanel.h"
#include "screens/StarMainMenuView.h"
#include "screens/StarSettingView.h"
#include "screens/WithdrawalPanel.h"
#include "screens/TXTipPanel.h"
#include "screens/TiXianPanel.h"
#include "screens/VideoCountPanel.h"
#include "screens/WithdrawalRecordPanel.h"
#include "screens/WeChatCallBack.h"

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    RegisterBoardComponents(registry);
    registry.Register("GameRoot", [](const nlohmann::json& fields) {
        std::vector<int> cupLevels;
        // A missing cupLevel, or one that is not an array, leaves the list empty, and entries that
        // are not integers are dropped: [3, "x", 5.5, 7] gives 3 and 7.
        if (auto it = fields.find("cupLevel"); it != fields.end() && it->is_array()) {
            for (const auto& level : *it) {
                if (level.is_number_integer()) cupLevels.push_back(level.get<int>());
            }
        }
        // Both targets fall back to 1 when the layout does not set them.
        return std::make_unique<GameRoot>(std::move(cupLevels), engine::LayoutField::Int(fields, "footBallTarget", 1),
                                          engine::LayoutField::Int(fields, "cupTarget", 1));
    });
    registry.Register<StarMainMenuView>("StarMainMenuView");
    registry.Register("SplashPanel", [](const nlohmann::json& fields) {
        return std::make_unique<SplashPanel>(engine::LayoutField::Strings(fields, "sp"),
                                             engine::LayoutField::Bool(fields, "isEnter", true));
    });
    registry.Register<GameOverView>(GameOverView::kName);
    registry.Register<GiveHBDoubleView>(GiveHBDoubleView::kName);
    registry.Register<GiveHBPanel>(GiveHBPanel::kName);
    registry.Register<WithdrawalPanel>(WithdrawalPanel::kName);
    registry.Register("RewardPanel", [](const nlohmann::json& fields) {
        // RewardPanel reads the same four art fields as CoinAniControll, so the two layouts must
        // agree if they are to show the same pictures.
        return std::make_unique<RewardPanel>(CoinAniControll::Art::FromLayout(fields));
    });
    registry.Register("CoinAniControll", [](const nlohmann::json& fields) {
        return std::make_unique<CoinAniControll>(CoinAniControll::Art::FromLayout(fields));
    });
    registry.Register<RewardRoutes>("RewardRoutes");
    registry.Register<TiXianPanel>("TiXianPanel");
    registry.Register<NewTxTogItme>("NewTxTogItme");
    registry.Register<FailurePanel>("FailurePanel");
    registry.Register<VideoCountPanel>("VideoCountPanel");
    registry.Register<TXTipPanel>("TXTipPanel");
    registry.Register<WithdrawalRecordPanel>("WithdrawalRecordPanel");
    registry.Register<ExplainPanel>(ExplainPanel::kName);
    for (PropType type : kAllProps) {
        // One class serves each prop under its own name. The factory runs after the loop has moved
        // on, so it captures type by value; a reference would dangle.
        registry.Register(PropOfferView::NameFor(type),
                          [type](const nlohmann::json&) { return std::make_unique<PropOfferView>(type); });
    }
    registry.Register(StarSettingView::kName, [](const nlohmann::json& fields) {
        using engine::LayoutField::String;
        // The toggle pictures used when the layout names none.
        return std::make_unique<StarSettingView>(String(fields, "onSpr", "Image/ui/toggle_on"),
                                                 String(fields, "offSpr", "Image/ui/toggle_off"));
    });
    registry.Register<BGYYManger>("BGYYManger");
    registry.Register<ContinueGameView>(ContinueGameView::kName);
    registry.Register<FakeToastPanel>("FakeToastPanel");
    registry.Register<FakePanel>("FakePanel");
    RegisterEffectComponents(registry);
    registry.Register("InstallPanel", [](const nlohmann::json& fields) {
        // The fallback is the text "-1", not a number, because iconState is read as a string.
        return std::make_unique<InstallPanel>(engine::LayoutField::String(fields, "iconState", "-1"));
    });
    registry.Register<InstallRewardPanel>(InstallRewardPanel::kName);
    registry.Register<WeChatCallBack>(WeChatCallBack::kObjectName);
    registry.Register<AddressUI>(AddressUI::kName);
}
