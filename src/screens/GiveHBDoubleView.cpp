#include "screens/GiveHBDoubleView.h"

#include "engine/Services.h"
#include "engine/core/Log.h"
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
    Subscribe("VideoCallback", [this](const HostCallbacks::Args& args) { VideoCallback(args[0]); });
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
    videoAsked_ = false;
    ShowTexts();
    if (auto* offer = Part<engine::Text>(std::string(kDoubleBtnPath) + "/Label")) offer->text = Words("envelope.again", doubleHb);
    ShowDoubleOffer(true);
}

void GiveHBDoubleView::CloseClick() { ClosePanel(); }

void GiveHBDoubleView::DoubleClick() {
    ClickSound();
    if (!doubleDue_) return;
    const engine::StringTable& strings = GetServices().Strings();
    if (RequestVideo(strings.Get("gameOver.waitTip"), strings.Get("gameOver.noVideoTip")) == VideoAsk::Requested) {
        videoAsked_ = true;
    }
}

void GiveHBDoubleView::VideoCallback(const std::string& result) {
    GameService* game = GameService::Current();
    const bool asked = std::exchange(videoAsked_, false);
    if (result == "suss") {
        if (!asked || !doubleDue_) {
            engine::Log::Warning("envelope: a video success without a request of its own pays nothing");
            return;
        }
        doubleDue_ = false;
        Pay(doubleHb);
        ShowTexts();
        ShowDoubleOffer(false);
        ClosePanel();
    } else if (result == "false") {
        if (game) GameService::ShowTip("奖励领取失败");
    } else if (result == "no ad") {
        if (game) GameService::ShowTip("no ad");
    } else {
        engine::Log::Info("envelope: video result '" + result + "' changes nothing");
    }
}

void GiveHBDoubleView::ShowDoubleOffer(bool shown) {
    if (engine::Node* offer = Part(kDoubleBtnPath)) offer->SetActive(shown);
}
