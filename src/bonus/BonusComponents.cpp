#include "bonus/BonusComponents.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "bonus/BonusHub.h"
#include "bonus/CardTurnOver.h"
#include "bonus/DailyTask.h"
#include "bonus/FiveDayQianDao.h"
#include "bonus/LuckyTurntable.h"
#include "bonus/LuckyWheelPanel.h"
#include "bonus/MeiRiQianDao.h"
#include "bonus/NewSignEntrance.h"
#include "bonus/NewSignPanel.h"
#include "bonus/NoviceBenefitsEntry.h"
#include "bonus/NoviceBenefitsPanel.h"
#include "bonus/NoviceTaskItem.h"
#include "bonus/PanelButton.h"
#include "bonus/PrizeBars.h"
#include "bonus/PrizePanel.h"
#include "bonus/SignInPanel.h"
#include "bonus/SignInStarter.h"
#include "bonus/SignItem.h"
#include "bonus/TargetEntrance.h"
#include "bonus/TargetReward.h"
#include "bonus/TargetRewardItem.h"
#include "bonus/TreasureChestPanel.h"
#include "bonus/TurntableButton.h"
#include "bonus/taskItem.h"
#include "engine/layout/ComponentRegistry.h"

void RegisterBonusComponents(engine::ComponentRegistry& registry) {
    registry.Register<MeiRiQianDao>(MeiRiQianDao::kName);
    registry.Register<FiveDayQianDao>("FiveDayQianDao");
    registry.Register<NewSignPanel>(NewSignPanel::kName);
    registry.Register<NewSignEntrance>("NewSignEntrance");
    registry.Register(LuckyTurntable::kName, [](const nlohmann::json& fields) {
        TurntableSpin spin;
        spin.velocity = engine::LayoutField::Float(fields, "velocity", spin.velocity);
        spin.accelerateTime = engine::LayoutField::Float(fields, "AcceleateTime", spin.accelerateTime);
        spin.minTime = engine::LayoutField::Float(fields, "_minTime", spin.minTime);
        return std::make_unique<LuckyTurntable>(spin);
    });
    registry.Register<LuckyWheelPanel>("LuckyWheelPanel");
    registry.Register<TurntableButton>("TurntableButton");
    registry.Register<TreasureChestPanel>(TreasureChestPanel::kName);
    registry.Register(BonusHub::kName, [](const nlohmann::json&) { return std::make_unique<BonusHub>(); });
    registry.Register("PanelButton", [](const nlohmann::json& fields) {
        return std::make_unique<PanelButton>(engine::LayoutField::String(fields, "panel", ""));
    });
    registry.Register<CardTurnOver>("CardTurnOver");
    registry.Register("SignItem", [](const nlohmann::json& fields) {
        return std::make_unique<SignItem>(engine::LayoutField::Int(fields, "goldValue", 0));
    });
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
    registry.Register(NoviceBenefitsPanel::kName, [](const nlohmann::json& fields) {
        return std::make_unique<NoviceBenefitsPanel>(engine::LayoutField::String(fields, "data"),
                                                     engine::LayoutField::Strings(fields, "taskStr_F"),
                                                     engine::LayoutField::Strings(fields, "taskStr_B"));
    });
    registry.Register<NoviceTaskItem>("NoviceTaskItem");
    registry.Register<NoviceBenefitsEntry>("NoviceBenefitsEntry");
}
