#include "screens/GiveHBDoubleView.h"

#include "board/StarGameMainView.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Text.h"
#include "host/T.h"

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
    doubleDue_ = true;
    video_.Withdraw();  // a video asked for the last envelope does not pay this one
    ShowTexts();
    if (auto* offer = Part<engine::Text>(std::string(kDoubleBtnPath) + "/Label")) offer->text = Words("envelope.again", doubleHb);
    ShowDoubleOffer(true);
}

void GiveHBDoubleView::CloseClick() { ClosePanel(); }

void GiveHBDoubleView::DoubleClick() {
    ClickSound();
    if (!doubleDue_) return;
    const engine::StringTable& strings = GetServices().Strings();
    video_.Press(strings.Get("gameOver.waitTip"), strings.Get("gameOver.noVideoTip"));
}

void GiveHBDoubleView::VideoDone(VideoOutcome outcome) {
    StarGameMainView* board = StarGameMainView::Instance;
    switch (outcome) {
        case VideoOutcome::Watched:
            if (!doubleDue_) {
                engine::Log::Warning("envelope: a video success for an envelope paid twice already pays nothing");
                return;
            }
            doubleDue_ = false;
            Pay(doubleHb);
            ShowTexts();
            ShowDoubleOffer(false);
            ClosePanel();
            break;
        case VideoOutcome::Failed:
            if (board) board->ShowTip("奖励领取失败");
            break;
        case VideoOutcome::NoVideo:
            if (board) board->ShowTip("no ad");
            break;
    }
}

void GiveHBDoubleView::ShowDoubleOffer(bool shown) {
    if (engine::Node* offer = Part(kDoubleBtnPath)) offer->SetActive(shown);
}
