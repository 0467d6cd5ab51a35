#include "screens/GiveHBDoubleView.h"

#include "engine/Services.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Text.h"
#include "host/T.h"
#include "views/GameService.h"

GiveHBDoubleView* GiveHBDoubleView::Open() {
    if (auto* shown = Shown<GiveHBDoubleView>(kName)) {
        shown->GiveHB();
        return shown;
    }
    T::isGiveHB = true;
    return ShowFromBoard<GiveHBDoubleView>(kIndex);  // its showing pays the envelope
}

void GiveHBDoubleView::Awake() {
    Bind(kCloseBtnPath, &GiveHBDoubleView::CloseClick);
    Bind(kDoubleBtnPath, &GiveHBDoubleView::DoubleClick, Click::Silent);
    video_.Listen([this](VideoOutcome outcome) { VideoDone(outcome); });
}

void GiveHBDoubleView::OnOpened() {
    StartCountdown();
    GiveHB();
}

void GiveHBDoubleView::GiveHB() {
    DrawRange();
    Pay(range);
    doubleHb = range;
    video_.Withdraw();  // a video asked for the last envelope does not pay this one
    ShowTexts();
    if (auto* offer = Part<engine::Text>(std::string(kDoubleBtnPath) + "/Label")) offer->text = Words("envelope.again", doubleHb);
    SetShownPart(kDoubleBtnPath, true);
}

void GiveHBDoubleView::DoubleClick() {
    ClickSound();
    const engine::StringTable& strings = GetServices().Strings();
    video_.Press(strings.Get("gameOver.waitTip"), strings.Get("gameOver.noVideoTip"));
}

// The offer grants once per request of its own, so a watched video pays its envelope once.
void GiveHBDoubleView::VideoDone(VideoOutcome outcome) {
    if (outcome == VideoOutcome::Watched) {
        Pay(doubleHb);
        ShowTexts();
        SetShownPart(kDoubleBtnPath, false);
        ClosePanel();
    } else if (GameService::Current()) {
        GameService::ShowTip(outcome == VideoOutcome::Failed ? "奖励领取失败" : "no ad");
    }
}
