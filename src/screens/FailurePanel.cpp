#include "screens/FailurePanel.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Text.h"
#include "host/AdUtility.h"
#include "host/AndroidCallBack.h"
#include "host/Money.h"
#include "host/RewardedVideo.h"
#include "screens/CashTexts.h"
#include "screens/TiXianPanel.h"
#include "views/GameService.h"

void FailurePanel::Awake() {
    Bind("Panel/Close", &FailurePanel::Close);
    Bind("Panel/GoVideo", &FailurePanel::GoVideo);
    video_.Listen([this](VideoOutcome outcome) { VideoDone(outcome); });
}

void FailurePanel::ShowText() {
    // A part of the cash screen, which owns it.
    const engine::Node* parent = GetNode().Parent();
    TiXianPanel* screen = parent ? parent->GetComponentInParent<TiXianPanel>() : nullptr;
    auto* text = Part<engine::Text>(kTextPath);
    if (!screen || !text) return;
    const engine::StringTable& strings = GetServices().Strings();
    if (screen->isStateOne) {
        text->text = strings.Get("failure.canWithdraw");
        return;
    }
    const std::string first = screen->GetNoTiXian();
    std::int64_t n = 0;
    auto [end, ec] = std::from_chars(first.data(), first.data() + first.size(), n);
    if (first.empty() || ec != std::errc{} || end != first.data() + first.size()) return;
    // n is the tier in hundredths times 100; the cash is in hundredths.
    const std::optional<Money> tier = Money::FromHundredths(n / 100, "the shortfall dialog's tier");
    const std::optional<Money> cash = CashTexts::Cash();
    const std::optional<Money> shortfall = tier && cash ? tier->Minus(*cash, "the shortfall") : std::nullopt;
    // Without a true figure the dialog says no amount.
    text->text = shortfall ? engine::WithValues(strings.Get("failure.shortfall"),
                                                {HundredthsText(shortfall->Hundredths()), AndroidCallBack::MoneyType()})
                           : std::string();
}

void FailurePanel::GoVideo() {
    AndroidCallBack::modularType = 2;
    video_.Request();
}

void FailurePanel::VideoDone(VideoOutcome outcome) {
    if (outcome == VideoOutcome::Watched) {
        // Its shortfall is out of date once the coins are in: the player withdraws again from the screen.
        GetNode().SetActive(false);
        AndroidCallBack::routes.ShowCoinReward();
    } else if (outcome == VideoOutcome::Failed) {
        GameService::ShowTip(kFailedVideoTip);
    }
}
