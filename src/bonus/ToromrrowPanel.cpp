/*
 * Shows the saved coins and their cash value, and offers a video for more. Opening, a timer in
 * OnFrame and the end of a video all lead to ShowToromrrowPanel, which asks the host afresh and
 * keeps no amount in the panel. The button goes through video_, whose outcome returns to
 * VideoDone.
 */
#include "bonus/ToromrrowPanel.h"

#include <optional>
#include <string>

#include "bonus/VideoTips.h"
#include "engine/Services.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/AdUtility.h"
#include "host/AndroidCallBack.h"
#include "host/Money.h"
#include "screens/CashTexts.h"

void ToromrrowPanel::Awake() {
    Bind("Panel/Receive", &ToromrrowPanel::ReceiveClick);
    Bind("Panel/Close", &ToromrrowPanel::CloseClick);
    video_.Listen([this](VideoOutcome outcome) { VideoDone(outcome); });
}

void ToromrrowPanel::OnOpened() {
    AdUtility::ShowCardAd(2);
    // The currency picks both pictures once per opening; the timed refresh updates the texts only.
    const bool aed = AndroidCallBack::MoneyType() == "AED";
    if (auto* coin = Part<engine::Image>("Panel/Coin")) coin->SetSprite(aed ? "Image/ui/coin_aed" : "Image/ui/coin_rp");
    if (auto* box = Part<engine::Image>("Panel/Box")) box->SetSprite(aed ? "Image/ui/box_aed" : "Image/ui/box_rp");
    ShowToromrrowPanel();
}

void ToromrrowPanel::OnFrame(float dt) {
    sinceAsked_ += dt;
    if (sinceAsked_ < kAskSeconds) return;
    ShowToromrrowPanel();
}

void ToromrrowPanel::ShowToromrrowPanel() {
    // Any refresh restarts the wait, so one made by a finished video pushes the next timed one a
    // full kAskSeconds away.
    sinceAsked_ = 0.0f;
    const int coins = AdUtility::GetInt("getTomorrowCoins");
    const engine::StringTable& strings = GetServices().Strings();
    if (auto* text = Part<engine::Text>("Panel/Coins")) text->text = std::to_string(coins);
    // Its cash as the host can pay it, in the host's currency; nothing rather than an amount it is not.
    const std::optional<Money> cash = Money::FromUnitsRoundedDown(CashHeld(CoinsToCash(coins)), "tomorrow's savings");
    // Without a payable amount the line is emptied, which also clears the value of an earlier
    // refresh.
    if (auto* text = Part<engine::Text>("Panel/Cash")) {
        text->text = cash ? engine::WithValues(strings.Get("savings.worth"), {CashTexts::Money(strings, cash->Hundredths())})
                          : std::string();
    }
}

void ToromrrowPanel::ReceiveClick() {
    // One video at a time: a second request would restart the flow's timeout.
    if (video_.Awaiting() || !video_.TakePress(GetServices().Strings().Get("gameOver.waitTip"))) return;
    // Set before the request so the kind is in place when the host answers.
    AndroidCallBack::modularType = kRewardKind;
    AdUtility::Report("rewardad_play", "type", "bank");
    video_.Request("bank");
}

void ToromrrowPanel::CloseClick() {
    // Takes down the card ad that OnOpened asked for.
    AdUtility::DestroyCardAd();
    ClosePanel();
}

void ToromrrowPanel::VideoDone(VideoOutcome outcome) {
    VideoTips::ReportResult("bank", outcome);
    // Every outcome is reported and refreshes the amounts, but only a watched video opens the
    // reward dialog.
    if (outcome == VideoOutcome::Watched) AndroidCallBack::routes.ShowCoinReward();
    ShowToromrrowPanel();
}
