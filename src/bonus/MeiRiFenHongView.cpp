/*
 * Derives the whole panel from the current run: Show works out which parts are visible and
 * repaints them, on opening and on every frame, so no part holds state of its own. A press on the
 * add button passes the same CanBuy test that shows the button, then asks the offer for a video.
 * The outcome returns to VideoDone, where only a watched video reaches BuyRun.
 */
#include "bonus/MeiRiFenHongView.h"

#include <string>

#include "bonus/DividendClock.h"
#include "bonus/VideoTips.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Text.h"
#include "host/AdUtility.h"
#include "host/EnvelopeBalance.h"
#include "host/T.h"
#include "views/GameService.h"

namespace {
constexpr const char* kBalancePath = "Panel/Balance";
constexpr const char* kSecondsPath = "Panel/Seconds";
constexpr const char* kAddPath = "Panel/AddBtn";
constexpr const char* kUsedUpPath = "Panel/UsedUp";
constexpr const char* kFullPath = "Panel/Full";
constexpr const char* kNotBegunPath = "Panel/NotBegun";
}  // namespace

// Null while there is no clock, so callers test the result before using it.
DividendRun* MeiRiFenHongView::Run() {
    return DividendClock::Instance ? DividendClock::Instance->Run() : nullptr;
}

void MeiRiFenHongView::Awake() {
    Bind(kAddPath, &MeiRiFenHongView::OnClickAddBtn);
    Bind("Panel/Close", &MeiRiFenHongView::CloseClick);
    video_.Listen([this](VideoOutcome outcome) { VideoDone(outcome); });
    const engine::StringTable& strings = GetServices().Strings();
    if (auto* label = Part<engine::Text>(std::string(kAddPath) + "/Label")) {
        label->text = engine::WithValues(strings.Get("dividend.add"), {std::to_string(DividendRun::kRunSeconds)});
    }
}

void MeiRiFenHongView::Show() {
    const engine::StringTable& strings = GetServices().Strings();
    if (auto* balance = Part<engine::Text>(kBalancePath)) {
        balance->text = engine::WithValues(strings.Get("envelope.yuan"), {HundredthsText(EnvelopeBalance::Hundredths())});
    }
    DividendRun* run = Run();
    // True only with a run. The conditions below test it first and may then use the run without a
    // null check of their own, so it must stay the leftmost operand.
    const bool begun = run && DividendClock::Instance->Begun();
    const bool full = DividendRun::Full();
    const bool running = run && run->Started() && run->SecondsLeft() > 0;
    SetShownPart(kNotBegunPath, !begun);
    SetShownPart(kFullPath, begun && full);
    SetShownPart(kSecondsPath, begun && !full && running);
    SetShownPart(kAddPath, begun && run->CanBuy());
    // A run that has ended is started but has no seconds left; the used-up notice also waits until
    // the video runs are spent, and a full balance hides it in favour of its own notice.
    SetShownPart(kUsedUpPath, begun && !full && run->Started() && !running &&
                                  run->VideoRunsUsed() >= DividendRun::kVideoRuns);
    if (running) {
        if (auto* seconds = Part<engine::Text>(kSecondsPath)) {
            seconds->text = engine::WithValues(strings.Get("dividend.secondsLeft"), {std::to_string(run->SecondsLeft())});
        }
    }
}

void MeiRiFenHongView::OnClickAddBtn() {
    DividendRun* run = Run();
    // Tested again here because the run may have changed since the frame that showed the button.
    if (!run || !run->CanBuy()) return;
    AdUtility::Report("addtime_click");
    // A press inside the 3 s lock says to wait: the ad may well be ready.
    if (video_.Press(GetServices().Strings().Get("gameOver.waitTip"), {}) == VideoOffer::Ask::Unavailable) {
        GameService::ShowTip(kNoAdTip);
    }
}

void MeiRiFenHongView::VideoDone(VideoOutcome outcome) {
    if (outcome != VideoOutcome::Watched) {
        VideoOffer::TellUnwatched(outcome);
        return;
    }
    // Looked up afresh: the video takes time, and nothing known at the press is kept for its end.
    DividendRun* run = Run();
    // The offer counts one success per request; the run takes it only when a run is over.
    if (run && run->BuyRun()) {
        AdUtility::Report("ZORB_ad_reward_show,place,addtime,level," + std::to_string(T::reportlevel));
    } else {
        engine::Log::Warning("dividend: a watched video finds no run to buy");
        // Say why the video bought nothing: the balance is full, or a run is under way.
        ShowFloatingTip(GetServices().Strings().Get(DividendRun::Full() ? "dividend.full" : "dividend.busy"));
    }
    Show();
}
