/*
 * Runs the lucky wheel from the video request to the stop. A watched video or the host's success
 * by name leads to OnStartClick, which draws an end angle and prepares the spin; OnFrame then
 * steps it until it stops, and Stopped puts the panel back in its resting state. The flag
 * isnowStartTurn covers that whole time and blocks a second video, a second spin and closing.
 */
#include "bonus/LuckyTurntable.h"

#include <array>
#include <span>

#include "bonus/VideoTips.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/AdUtility.h"
#include "host/AndroidCallBack.h"
#include "views/GameService.h"

namespace {

// End angles of the three tables; every spin asks for the small one.
constexpr std::array littles{0, 90, 180, 270};
constexpr std::array meiddle{45, 25};
constexpr std::array lotof{135, 320};

void ShowBubble(bool shown) {
    // The bubble belongs to the Android callback object, so both that object and its node may be
    // missing.
    engine::Node* bubble = AndroidCallBack::Instance ? AndroidCallBack::Instance->Bubble().Bubble() : nullptr;
    if (bubble) bubble->SetActive(shown);
}

}  // namespace

LuckyTurntable::~LuckyTurntable() {
    if (Instance == this) Instance = nullptr;
}

void LuckyTurntable::Awake() {
    SetCurState(State::None);
    StopLight();
    Bind("HbView/Claim", &LuckyTurntable::RewardEvent);
    Bind(kStartPath, &LuckyTurntable::ShowVideoStart);
    Bind("Main/Back", &LuckyTurntable::CloseAnimator);
    Subscribe("VideoCallback", [this](const HostCallbacks::Args& args) { VideoCallback(args[0]); });
    video_.Listen([this](VideoOutcome outcome) { VideoDone(outcome); });
}

void LuckyTurntable::OnOpened() {
    AdUtility::Report("turntable_click", false);
    ShowBubble(false);
}

void LuckyTurntable::SetCurState(State state) {
    spin.state = state;
    // The start button works only at rest, so each state change must go through here or the button
    // would fall out of step.
    if (auto* start = Part<engine::Button>(kStartPath)) start->SetEnabled(state == State::None);
}

void LuckyTurntable::ShowVideoStart() {
    // One video at a time: a second request would restart the flow's timeout.
    if (isnowStartTurn || video_.Awaiting()) return;
    AdUtility::Report("turntable_lottery_click", false);
    AndroidCallBack::modularType = kRewardKind;
    AdUtility::Report("rewardad_play", "type", "lottery");
    video_.Request("lottery");
}

void LuckyTurntable::VideoDone(VideoOutcome outcome) {
    VideoTips::ReportResult("lottery", outcome);
    // 100 is not above either threshold in OnStartClick, so a video's spin uses the small table.
    if (outcome == VideoOutcome::Watched) OnStartClick(100);
}

void LuckyTurntable::VideoCallback(const std::string& status) {
    if (status != "suss") return;
    // A success by name counts only for the video this panel asked for, and only once.
    if (isnowStartTurn || !video_.Awaiting()) {
        engine::Log::Warning("turntable: a video success without a video of its own to spin for is dropped");
        return;
    }
    // The request is given up before the spin starts, so that this one video is not left waiting
    // for a second answer.
    video_.Withdraw();
    OnStartClick(100);
}

void LuckyTurntable::OnStartClick(int coinNum) {
    if (isnowStartTurn) {
        engine::Log::Warning("turntable: a spin is running; another start is dropped");
        return;
    }
    // Set before anything else changes, so that a start arriving during the spin is dropped by the
    // check above.
    isnowStartTurn = true;
    // A wait of the last spin's light turns nothing of this one's.
    if (lightTimer_ != 0) StopCoroutine(std::exchange(lightTimer_, 0));
    if (auto* lamp = Part<engine::Image>(kLampPath)) lamp->SetSprite(kLitLamp);
    if (engine::Animator* light = Light()) light->SetEnabled(true);
    SetLightDown(false);
    // The number of coins picks both the table and the reward range: up to 100 the small table and
    // type 0, 101 to 200 the middle one and type 1, above 200 the large one and type 2.
    std::span<const int> table = littles;
    rewardtype = 0;
    if (coinNum > 200) {
        table = lotof;
        rewardtype = 2;
    } else if (coinNum > 100) {
        table = meiddle;
        rewardtype = 1;
    }
    // The upper bound is left out, so the size itself can be passed and the pick is always a valid
    // index.
    const int pick = GetServices().Rng().Range(0, static_cast<int>(table.size()));
    spin.Begin(static_cast<float>(table[static_cast<std::size_t>(pick)]));
    SetCurState(State::Prepared);
}

void LuckyTurntable::OnFrame(float dt) {
    engine::Node* wheel = Part(kWheelPath);
    if (!wheel) return;
    // The state is kept from before the step so that entering End is noticed once. Without it the
    // light's timer would start again on every frame spent in End.
    const State before = spin.state;
    const bool stopped = spin.Step(dt, wheel->rotation);
    if (before != State::End && spin.state == State::End) lightTimer_ = StartCoroutine(LightDownLater());
    // Comes last because Stopped sets the state back to None, which would hide the change tested
    // above.
    if (stopped) Stopped();
}

engine::Animator* LuckyTurntable::Light() { return Part<engine::Animator>(kLampPath); }

void LuckyTurntable::SetLightDown(bool isDown) {
    isDown_ = isDown;
    if (engine::Animator* light = Light()) light->SetTrigger(isDown ? "Down" : "Spinning");
}

engine::Task LuckyTurntable::LightDownLater() {
    co_await engine::WaitSeconds(kLightDownAfter);
    // The handle is cleared once the wait is over, so the next spin does not try to stop a timer
    // that has already run.
    lightTimer_ = 0;
    SetLightDown(true);
}

void LuckyTurntable::StopLight() {
    // The animator goes off before the alpha and sprite are set, since a running one could write
    // over them.
    if (engine::Animator* light = Light()) light->SetEnabled(false);
    if (auto* group = Part<engine::CanvasGroup>(kLampPath)) group->alpha = 1.0f;
    if (auto* lamp = Part<engine::Image>(kLampPath)) lamp->SetSprite(kNoLight);
}

void LuckyTurntable::Stopped() {
    SetCurState(State::None);
    StopLight();
    AdUtility::ShowCardAd(0);
    // The reward dialog shows the coins the host credited for the spin's video.
    AndroidCallBack::routes.ShowCoinReward();
    AndroidCallBack::modularType = 0;
    // Cleared before the handlers run, so a handler may start the next spin or close the panel.
    isnowStartTurn = false;
    // The list is emptied before the calls: each handler runs once, and one that registers another
    // adds it for the next spin.
    for (OnFinishCallback& handler : std::exchange(OnFinish, {})) handler();
}

int LuckyTurntable::GiveReward() {
    // Hundredths by reward type, the upper bound left out: type 0 pays 11 to 19, or 0.11 to 0.19.
    // There must be one range for each type OnStartClick can set.
    constexpr std::array<std::array<int, 2>, 3> kRanges{{{11, 20}, {21, 50}, {101, 200}}};
    const auto& range = kRanges[static_cast<std::size_t>(rewardtype)];
    const int hundredths = GetServices().Rng().Range(range[0], range[1]);
    // The amount shown is the amount credited, saved at once and told to the host.
    GameService::CreditEnvelope(GetServices().Prefs(), hundredths);
    SetShownPart(kEnvelopePath, true);
    if (auto* amount = Part<engine::Text>("HbView/Amount")) {
        amount->text = engine::WithValues(GetServices().Strings().Get("envelope.yuan"), {HundredthsText(hundredths)});
    }
    return hundredths;
}

void LuckyTurntable::RewardEvent() { SetShownPart(kEnvelopePath, false); }

void LuckyTurntable::CloseAnimator() {
    if (isnowStartTurn) return;
    // The bubble hidden on opening comes back through the close callback, not before.
    ClosePanel([] { ShowBubble(true); });
}
