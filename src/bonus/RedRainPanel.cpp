/*
 * Plays one rain as a chain of coroutines: Load runs the lead-in and drops envelopes, OnFrame
 * times the rain and starts EndRain, and that leads to ShowGG and the video. raining_ covers the
 * time up to EndRain and videoAsked_ the wait for the answer; isStart runs the clock and isIns
 * ends the dropping.
 */
#include "bonus/RedRainPanel.h"

#include <utility>

#include "bonus/HbBtn.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/text/StringTable.h"
#include "host/AdUtility.h"
#include "host/T.h"
#include "screens/GiveHBPanel.h"
#include "views/GameService.h"

namespace {
constexpr double kOpeningSeconds = 2.0;
constexpr double kFigureSeconds = 1.0;
constexpr double kGoSeconds = 0.8;
constexpr double kVideoDelay = 0.5;
// The scene's click guard lasts 1 s: a rain's end that finds it held asks again after it.
constexpr double kGuardWait = 1.0;
}  // namespace

RedRainPanel::~RedRainPanel() {
    if (Instance == this) Instance = nullptr;
}

bool RedRainPanel::Raining() { return Instance && Instance->IsOpen() && (Instance->raining_ || Instance->videoAsked_); }

void RedRainPanel::Awake() {
    video_.Listen([this](VideoOutcome outcome) { VideoDone(outcome); });
}

void RedRainPanel::OnOpened() {
    T::OpenRedRainPanel = true;
    AdUtility::Report("redpack_rain_click");
}

void RedRainPanel::OnHidden() {
    T::OpenRedRainPanel = false;
    ClearRain();
    isStart = false;
    videoAsked_ = false;
    // RainCut is called only while raining_ is still set. Once EndRain has cleared it, a close
    // gives no rain back.
    if (std::exchange(raining_, false) && HbBtn::instance) HbBtn::instance->RainCut();
}

void RedRainPanel::StartHbRain() {
    // The panel opens even when a rain is under way; the rain itself is then left as it is.
    OpenPanel();
    if (raining_ || videoAsked_) {
        engine::Log::Info("envelope rain: one is falling already");
        return;
    }
    ClearRain();
    raining_ = true;
    isIns = false;
    isStart = false;
    time = 0.0;
    spawned_ = 0;
    StartCoroutine(Load());
}

engine::Task RedRainPanel::Load() {
    SetShownPart(kStartPath, true);
    co_await engine::WaitSeconds(kOpeningSeconds);
    SetShownPart(kStartPath, false);
    // Indices 2, 1, 0, 3 show "3", "2", "1", "Go!". With the opening that makes 2 + 3 × 1 + 0.8 =
    // 5.8 s before the first envelope.
    for (std::size_t figure : {2u, 1u, 0u, 3u}) {
        SetShownPart(kNumbers[figure], true);
        co_await engine::WaitSeconds(figure == 3 ? kGoSeconds : kFigureSeconds);
        SetShownPart(kNumbers[figure], false);
    }
    // The rain's clock starts only here, so the lead-in takes nothing from its 5 s.
    isStart = true;
    while (!isIns) {
        Spawn();
        co_await engine::WaitSeconds(kSpawnGap);
    }
}

void RedRainPanel::OnFrame(float dt) {
    if (isStart) {
        time += static_cast<double>(dt);
        if (time > kRainSeconds) {
            // Clearing isStart lets this branch run once a rain, so EndRain starts once; isIns
            // ends the loop in Load.
            isStart = false;
            isIns = true;
            time = 0.0;
            StartCoroutine(EndRain());
        }
    }
    // No answer to the video is silence: the panel goes once the offer stops waiting.
    if (videoAsked_ && !video_.Awaiting()) {
        videoAsked_ = false;
        ClosePanel();
    }
}

void RedRainPanel::Spawn() {
    engine::Node* rain = Part(kRainPath);
    engine::Node* item = rain ? GetServices().Layouts().Instantiate(kItemLayout, *rain) : nullptr;
    if (!item) return;
    engine::Random& rng = GetServices().Rng();
    const float x = static_cast<float>(rng.Range(-kSpawnHalfWidth, kSpawnHalfWidth));
    item->SetAnchoredPosition({x, kSpawnY});
    item->rotation = static_cast<float>(rng.Range(0, 360));
    ++spawned_;
}

void RedRainPanel::ClearRain() {
    engine::Node* rain = Part(kRainPath);
    if (!rain) return;
    for (std::size_t i = 0; i < rain->ChildCount(); ++i) GetScene().Destroy(*rain->Child(i));
}

engine::Task RedRainPanel::EndRain() {
    co_await engine::WaitSeconds(kVideoDelay);
    // Cleared before ShowGG, which may close the panel at once: OnHidden would otherwise take that
    // for a cut rain, though the button's countdown has just restarted.
    raining_ = false;
    if (HbBtn::instance) HbBtn::instance->StartTime(HbBtn::kRainWait);
    ShowGG();
}

void RedRainPanel::ShowGG() {
    const engine::StringTable& strings = GetServices().Strings();
    switch (video_.Press(strings.Get("gameOver.waitTip"), "")) {
        case VideoOffer::Ask::Requested: videoAsked_ = true; break;
        // A held guard is no refusal: AskAgain waits and comes back here, as often as it finds the
        // guard held.
        case VideoOffer::Ask::Locked: StartCoroutine(AskAgain()); break;
        case VideoOffer::Ask::Unavailable:
            // No video to open the envelope with: said where it outlasts the panel.
            GameService::ShowTip("广告拉取失败");
            ClosePanel();
            break;
    }
}

engine::Task RedRainPanel::AskAgain() {
    co_await engine::WaitSeconds(kGuardWait);
    ShowGG();
}

void RedRainPanel::VideoDone(VideoOutcome outcome) {
    videoAsked_ = false;
    switch (outcome) {
        case VideoOutcome::Watched: OpenNextPanel(); break;
        case VideoOutcome::Failed:
            // addnoAD counts NoVideo answers; a failed video sets it back to 0 and a watched one
            // leaves it.
            addnoAD = 0;
            GameService::ShowTip("奖励领取失败");
            break;
        case VideoOutcome::NoVideo:
            ++addnoAD;
            GameService::ShowTip("广告拉取失败");
            break;
    }
    ClosePanel();
}

void RedRainPanel::OpenNextPanel() { GiveHBPanel::Open(); }
