// The daily dividend's panel: the envelope balance, the seconds left in the
// run, and a video that buys the next run once one is over. From a balance
// of 99 on a run adds nothing, so no run is offered then and the panel says why.
#pragma once

#include "views/Dialog.h"
#include "views/VideoOffer.h"

class DividendRun;

class MeiRiFenHongView : public Dialog {
public:
    static constexpr const char* kName = "MeiRiFenHongView";
    static constexpr const char* kNoAdTip = "广告还未加载好";

    MeiRiFenHongView() : Dialog("Panel") {}

    // The buy button: a video for the next run while one may be bought.
    void OnClickAddBtn();

protected:
    void Awake() override;
    void OnOpened() override { Show(); }
    void OnFrame(float /*dt*/) override { Show(); }

private:
    void CloseClick() { ClosePanel(); }
    void VideoDone(VideoOutcome outcome);
    void Show();
    static DividendRun* Run();

    VideoOffer video_{*this};
};
