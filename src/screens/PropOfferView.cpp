/*
 * Offers one prop for a rewarded video, asked for by the receive button or by the ring when it
 * runs out. Both ways end in VideoDone or NoVideo: a watched video grants the prop and closes, a
 * missing one closes with a tip, and a failed one keeps the offer open.
 */
#include "screens/PropOfferView.h"

#include <algorithm>

#include "board/AcceptDaoJuReward.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Image.h"
#include "host/AdUtility.h"
#include "host/AndroidCallBack.h"
#include "views/BoardDialogs.h"
#include "views/GameService.h"

namespace {

constexpr const char* kClosePath = "Panel/CloseBtn";
constexpr const char* kMaskPath = "Panel/Ring/Mask";

}  // namespace

const char* PropOfferView::NameFor(PropType type) { return BoardDialogs::kNames[static_cast<std::size_t>(InfoOf(type).offerDialog)]; }

void PropOfferView::Awake() {
    mask = Part<engine::Image>(kMaskPath);
    ShowCloseButton(false);
    Bind(kClosePath, &PropOfferView::CloseOffer);
    Bind("Panel/ReceiveBtn", &PropOfferView::ReceiveClick, Click::Silent);
    video_.Listen([this](VideoOutcome outcome) { VideoDone(outcome); });
}

void PropOfferView::OnOpened() {
    ShowCloseButton(false);
    AdUtility::ShowCardAd(2);
    if (mask) {
        // Drains from the other side in the right-to-left layout.
        mask->GetNode().rotation = AndroidCallBack::language == Language::Arabic ? 180.0f : 0.0f;
        mask->fillAmount = 1.0f;
    }
    masktimes = 0.0f;
    isDJSTime = true;
}

void PropOfferView::OnFrame(float dt) {
    if (!isDJSTime) return;
    masktimes += dt;
    // After 1.5 s the ring is half full, and from 3 s on the clamp holds it at 0, which ends the
    // countdown.
    const float fill = std::max(0.0f, 1.0f - masktimes / kRingSeconds);
    if (mask) mask->fillAmount = fill;
    if (fill > 0.0f) return;
    // Cleared first, so the ring asks for a video once per opening.
    isDJSTime = false;
    // Not again over a video that is playing.
    if (!video_.Awaiting()) ShowVideo();
}

void PropOfferView::ReceiveClick() {
    AdUtility::Report("props_obtain_click");
    ClickSound();
    // The no-video tip is left empty because NoVideo shows its own and also closes the offer.
    if (video_.Press(GetServices().Strings().Get(kWaitTip), "") == VideoOffer::Ask::Unavailable) NoVideo();
}

void PropOfferView::ShowVideo() {
    if (!video_.Request()) NoVideo();
}

void PropOfferView::VideoDone(VideoOutcome outcome) {
    GameService* game = GameService::Current();
    switch (outcome) {
        case VideoOutcome::Watched:
            // The flight is handed the prop to deliver, so AddPropNum is called here only when
            // there is no flight.
            if (AcceptDaoJuReward::Instance) {
                AcceptDaoJuReward::Instance->MoveDaoJu(type);
            } else if (game) {
                engine::Log::Error("the board has no grant flight; the prop is added at once");
                game->AddPropNum(type);
            }
            CloseOffer();
            break;
        case VideoOutcome::Failed:
            ShowCloseButton(true);
            if (game) GameService::ShowTip(kFailedVideoTip);
            break;
        case VideoOutcome::NoVideo: NoVideo(); break;
    }
}

void PropOfferView::NoVideo() {
    if (GameService::Current()) GameService::ShowTip(kNoVideoTip);
    CloseOffer();
}

void PropOfferView::CloseOffer() {
    // A second call does nothing, so the card ad is not removed twice for one showing.
    if (!IsOpen()) return;
    // Stops the ring, so no later frame asks for a video on behalf of a closed offer.
    isDJSTime = false;
    AdUtility::DestroyCardAd();
    ShowCloseButton(false);
    ClosePanel();
}

void PropOfferView::ShowCloseButton(bool shown) {
    if (engine::Node* close = Part(kClosePath)) close->SetActive(shown);
}
