/*
 * Ties the names that layouts use for bonus components to the C++ types behind them. A type that
 * takes nothing from its layout is registered by type alone, while one with settings registers a
 * factory that receives the layout's JSON fields and returns a new component. Most settings are
 * read with a fallback, so a layout need only name the values it changes. The names and field keys
 * are the contract with the layout files: renaming one here means changing the layouts that use
 * it.
 */
#include "bonus/BonusComponents.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "bonus/BonusHub.h"
#include "bonus/CardTurnOver.h"
#include "bonus/DJSHb.h"
#include "bonus/DailyTask.h"
#include "bonus/DividendComponents.h"
#include "bonus/EnvelopeEntry.h"
#include "bonus/FiveDayQianDao.h"
#include "bonus/HbBtn.h"
#include "bonus/LianDianHB.h"
#include "bonus/LianDianRewardView.h"
#include "bonus/LoginDayCounter.h"
#include "bonus/LuckyTurntable.h"
#include "bonus/LuckyWheelPanel.h"
#include "bonus/MeiRiQianDao.h"
#include "bonus/NewSignEntrance.h"
#include "bonus/NewSignPanel.h"
#include "bonus/NoviceBenefitsEntry.h"
#include "bonus/NoviceBenefitsPanel.h"
#include "bonus/NoviceTaskItem.h"
#include "bonus/PanelButton.h"
#include "bonus/PaoMaDengText.h"
#include "bonus/PrizeBanner.h"
#include "bonus/PrizeBars.h"
#include "bonus/PrizePanel.h"
#include "bonus/QPHB.h"
#include "bonus/RedItem.h"
#include "bonus/RedRainPanel.h"
#include "bonus/SeniorRewardItem.h"
#include "bonus/SignInPanel.h"
#include "bonus/SignInStarter.h"
#include "bonus/SignItem.h"
#include "bonus/SuperHB.h"
#include "bonus/SuperHBPanel.h"
#include "bonus/TargetEntrance.h"
#include "bonus/TargetReward.h"
#include "bonus/TargetRewardItem.h"
#include "bonus/TreasureChestPanel.h"
#include "bonus/TurntableButton.h"
#include "bonus/UserItem.h"
#include "bonus/taskItem.h"
#include "engine/layout/ComponentRegistry.h"

// Adds the types to the registry it is given and keeps nothing itself. A new component with a
// default constructor needs one Register line; one with constructor arguments needs a factory that
// reads them from the fields.
void RegisterBonusComponents(engine::ComponentRegistry& registry) {
    registry.Register<MeiRiQianDao>(MeiRiQianDao::kName);
    registry.Register<FiveDayQianDao>("FiveDayQianDao");
    registry.Register<NewSignPanel>(NewSignPanel::kName);
    registry.Register<NewSignEntrance>("NewSignEntrance");
    registry.Register<LoginDayCounter>("LoginDayCounter");
    // The spin settings start from the struct's own defaults, and each is passed back as the
    // fallback, so an absent field keeps its default. Keys are matched as spelled, "AcceleateTime"
    // and the underscore in "_minTime" included.
    registry.Register(LuckyTurntable::kName, [](const nlohmann::json& fields) {
        TurntableSpin spin;
        spin.velocity = engine::LayoutField::Float(fields, "velocity", spin.velocity);
        spin.accelerateTime = engine::LayoutField::Float(fields, "AcceleateTime", spin.accelerateTime);
        spin.minTime = engine::LayoutField::Float(fields, "_minTime", spin.minTime);
        return std::make_unique<LuckyTurntable>(spin);
    });
    registry.Register<LuckyWheelPanel>("LuckyWheelPanel");
    registry.Register<TurntableButton>("TurntableButton");
    // ChestButton looks for a node by this same constant, so the chest's node in the layout has to
    // carry the component's name.
    registry.Register<TreasureChestPanel>(TreasureChestPanel::kName);
    // The hub has no layout settings, so its factory ignores the fields.
    registry.Register(BonusHub::kName, [](const nlohmann::json&) { return std::make_unique<BonusHub>(); });
    // The one setting is the panel the button is for, an empty string when the layout gives none.
    registry.Register("PanelButton", [](const nlohmann::json& fields) {
        return std::make_unique<PanelButton>(engine::LayoutField::String(fields, "panel", ""));
    });
    registry.Register<CardTurnOver>("CardTurnOver");
    // Two image paths, the coin's first and the envelope's second. Both are strings, so swapping
    // them would still compile.
    registry.Register("SeniorRewardItem", [](const nlohmann::json& fields) {
        return std::make_unique<SeniorRewardItem>(engine::LayoutField::String(fields, "coin", "Image/ui/coin_rp"),
                                                  engine::LayoutField::String(fields, "hb", "Image/ui/envelope"));
    });
    registry.Register("SignItem", [](const nlohmann::json& fields) {
        return std::make_unique<SignItem>(engine::LayoutField::Int(fields, "goldValue", 0));
    });
    // The panel's count falls back to 1, unlike the gold value above and the target count below,
    // which fall back to 0.
    registry.Register(SignInPanel::kName, [](const nlohmann::json& fields) {
        return std::make_unique<SignInPanel>(engine::LayoutField::Int(fields, "count", 1));
    });
    registry.Register<SignInStarter>("SignInStarter");

    registry.Register<TargetReward>(TargetReward::kName);
    registry.Register("TargetRewardItem", [](const nlohmann::json& fields) {
        return std::make_unique<TargetRewardItem>(engine::LayoutField::Int(fields, "targetCount", 0));
    });
    registry.Register<TargetEntrance>("TargetEntrance");
    registry.Register(DailyTask::kName, [](const nlohmann::json& fields) {
        return std::make_unique<DailyTask>(engine::LayoutField::String(fields, "dailyTaskTxt", ""));
    });
    registry.Register<taskItem>("taskItem");
    registry.Register<PrizePanel>(PrizePanel::kName);
    registry.Register<Prize_HbProgress>("Prize_HbProgress");
    registry.Register<Prize_PhoneProgress>("Prize_PhoneProgress");
    registry.Register<HbBtn>(HbBtn::kName);
    registry.Register<DJSHb>(DJSHb::kName);
    registry.Register<RedRainPanel>(RedRainPanel::kName);
    registry.Register<RedItem>("RedItem");
    registry.Register<QPHB>("QPHB");
    registry.Register("EnvelopeEntry", [](const nlohmann::json& fields) {
        return std::make_unique<EnvelopeEntry>(engine::LayoutField::String(fields, "source", ""));
    });
    // The component is built first and its public members are then overwritten, each with its
    // present value as the fallback. A layout that gives only "chance" changes that one and leaves
    // both rewards and limittimes at the class's defaults.
    registry.Register(LianDianHB::kName, [](const nlohmann::json& fields) {
        auto envelope = std::make_unique<LianDianHB>();
        envelope->reward_1 = engine::LayoutField::Float(fields, "reward_1", envelope->reward_1);
        envelope->reward_2 = engine::LayoutField::Float(fields, "reward_2", envelope->reward_2);
        envelope->limittimes = engine::LayoutField::Int(fields, "limittimes", envelope->limittimes);
        envelope->chance = engine::LayoutField::Float(fields, "chance", envelope->chance);
        return envelope;
    });
    registry.Register<LianDianRewardView>("LianDianRewardView");
    registry.Register<SuperHB>("SuperHB");
    registry.Register<SuperHBPanel>(SuperHBPanel::kName);
    // The dividend types are listed in a function of their own that fills the same registry, so a
    // new one belongs there.
    RegisterDividendComponents(registry);
    // The text and the two task lists are read without a fallback given here, and they go to the
    // constructor in this order: data, taskStr_F, taskStr_B. The two lists have the same type, so
    // the compiler would not notice an exchange.
    registry.Register(NoviceBenefitsPanel::kName, [](const nlohmann::json& fields) {
        return std::make_unique<NoviceBenefitsPanel>(engine::LayoutField::String(fields, "data"),
                                                     engine::LayoutField::Strings(fields, "taskStr_F"),
                                                     engine::LayoutField::Strings(fields, "taskStr_B"));
    });
    registry.Register<NoviceTaskItem>("NoviceTaskItem");
    registry.Register<NoviceBenefitsEntry>("NoviceBenefitsEntry");
    // Starts from the Fields defaults and overwrites what the layout names. The filled struct is
    // moved into the component, so it must not be read after that line.
    registry.Register("PaoMaDengText", [](const nlohmann::json& fields) {
        PaoMaDengText::Fields f;
        f.pmdText = engine::LayoutField::String(fields, "pmdText", f.pmdText);
        f.ColorF = engine::LayoutField::String(fields, "ColorF", f.ColorF);
        f.ColorS = engine::LayoutField::String(fields, "ColorS", f.ColorS);
        f.begin_X = engine::LayoutField::Float(fields, "begin_X", f.begin_X);
        return std::make_unique<PaoMaDengText>(std::move(f));
    });
    registry.Register<PrizeBanner>("PrizeBanner");
    registry.Register<UserItem>("UserItem");
}
