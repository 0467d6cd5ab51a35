// The offer of one prop for a rewarded video, opened by the board when the
// prop's stock is empty. The prop's picture sits in a ring that drains in 3 s
// and then asks for the video by itself; the receive button asks at once. A
// watched video flies one prop to its button and closes the offer; a failed
// one says so and makes the close button available; with no video to show
// the offer says so and closes. One class for the four props, registered
// under each prop's dialog name (DeleteStarView, ExchangeStarView,
// ChangeStarColorView, ZhaDanStarView).
#pragma once

#include <string>

#include "board/Props.h"
#include "views/Dialog.h"
#include "views/VideoOffer.h"

namespace engine {
class Image;
}

class PropOfferView : public Dialog {
public:
    static constexpr float kRingSeconds = 3.0f;
    // The floating tip of a press while the last one's request is still locked.
    static constexpr const char* kWaitTip = "offer.waitTip";
    // The board's tips (their words are keys of the tip table) when no prop was granted.
    static constexpr const char* kNoVideoTip = "no ad";
    static constexpr const char* kFailedVideoTip = "视频未播放完成，未获得道具";

    explicit PropOfferView(PropType offered) : Dialog("Panel"), type(offered) {}
    // The dialog name that offers `type`, as the board's dialog list names it.
    static const char* NameFor(PropType type);

    const PropType type;
    float masktimes = 0.0f;  // seconds since the ring started
    bool isDJSTime = false;  // the ring is running

protected:
    void Awake() override;
    void OnOpened() override;
    void OnFrame(float dt) override;

private:
    // The receive button: report, click sound, ask for the video.
    void ReceiveClick();
    // The video request of the ring.
    void ShowVideo();
    // Removes the card ad and hides the offer.
    void CloseOffer();
    void VideoDone(VideoOutcome outcome);
    void NoVideo();
    void ShowCloseButton(bool shown);

    engine::Image* mask = nullptr;
    VideoOffer video_{*this};
};
