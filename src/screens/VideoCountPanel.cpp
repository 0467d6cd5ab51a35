/*
 * Takes the player from watching videos to a single withdrawal request. ShowText receives the
 * number left and fixes the mode in ready_; BtnClick acts on that mode, either asking video_ for a
 * video or handing over to the cash screen's NoLowTiXian. Outcomes come back through VideoDone,
 * which keeps no count itself but passes a watched video on to the cash screen. That screen is
 * looked up afresh at each use and may be null.
 */
#include "screens/VideoCountPanel.h"

#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Text.h"
#include "host/AdUtility.h"
#include "host/AndroidCallBack.h"
#include "screens/CashTexts.h"
#include "screens/TiXianPanel.h"
#include "views/GameService.h"

namespace {
constexpr const char* kNoVideoTip = "no ad";
constexpr const char* kFailedVideoTip = "视频未播放完成";
}  // namespace

void VideoCountPanel::Awake() {
    Bind("Panel/Btn", &VideoCountPanel::BtnClick);
    Bind("Panel/Close", &VideoCountPanel::Close);
    video_.Listen([this](VideoOutcome outcome) { VideoDone(outcome); });
}

void VideoCountPanel::SetText(const char* path, const std::string& text) {
    if (auto* label = Part<engine::Text>(path)) label->text = text;
}

void VideoCountPanel::ShowText(int number, int money) {
    const engine::StringTable& strings = GetServices().Strings();
    // Negative counts open the gate as well: 5 videos needed and 6 watched gives -1. BtnClick
    // relies on this value until the next ShowText.
    ready_ = number <= 0;
    if (engine::Node* success = Part(kSuccessPath)) success->SetActive(ready_);
    for (const char* path : {kExplainPath, kCountPath}) {
        if (engine::Node* node = Part(path)) node->SetActive(!ready_);
    }
    const TiXianPanel* screen = TiXianPanel::Made();
    const int videos = screen ? screen->videoCount : 0;
    SetText(kExplainPath, engine::WithValues(strings.Get("gate.explain"), {std::to_string(videos)}));
    SetText(kCountPath, engine::WithValues(strings.Get("gate.count"), {std::to_string(number),
                                                                       HundredthsText(money),
                                                                       AndroidCallBack::MoneyType()}));
    SetText(kButtonLabelPath, strings.Get(ready_ ? "gate.withdraw" : "gate.watch"));
}

void VideoCountPanel::BtnClick() {
    if (guard_) return;
    if (!ready_) {
        // One video at a time: a second press while one plays would restart the flow's timeout.
        if (video_.Awaiting()) return;
        if (!video_.Request() && AndroidCallBack::Instance) GameService::ShowTip(kNoVideoTip);
        return;
    }
    // Set before the call, so a repeated press returns at the top. Nothing in this class resets
    // it; the button stays inert until ClearGuard is called.
    guard_ = true;
    if (TiXianPanel* screen = TiXianPanel::Made()) screen->NoLowTiXian();
}

void VideoCountPanel::VideoDone(VideoOutcome outcome) {
    if (outcome == VideoOutcome::Watched) {
        if (TiXianPanel* screen = TiXianPanel::Made()) screen->AddGateVideo();
    } else if (AndroidCallBack::Instance) {
        GameService::ShowTip(outcome == VideoOutcome::NoVideo ? kNoVideoTip : kFailedVideoTip);
    }
}
