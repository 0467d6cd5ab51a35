// The lucky turntable: a video with coin reward spins the wheel, which eases
// out onto a sector picked before the spin; the reward dialog then shows the
// coins the host credited for that video (reward kind 2). One spin per video:
// a repeated or late success while the wheel turns starts nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bonus/TurntableSpin.h"
#include "engine/scene/Task.h"
#include "views/Dialog.h"
#include "views/VideoOffer.h"

namespace engine {
class Animator;
}

class LuckyTurntable : public Dialog {
public:
    static constexpr const char* kName = "LuckyTurntable";
    static constexpr const char* kWheelPath = "Main/Wheel";
    static constexpr const char* kStartPath = "Main/Start";
    static constexpr const char* kLampPath = "Main/Lamp";
    static constexpr const char* kEnvelopePath = "HbView";
    static constexpr const char* kLitLamp = "Image/ui/turntable_lamp_on";
    static constexpr const char* kNoLight = "Image/ui/turntable_lamp";
    static constexpr int kRewardKind = 2;
    // The lamp's light: its animation's "isDown" turns true this long after the wheel begins to ease out.
    static constexpr double kLightDownAfter = 4.0;
    static inline LuckyTurntable* Instance = nullptr;

    using OnFinishCallback = std::function<void()>;
    using State = TurntableSpin::State;

    // The spin's speed and times come with the layout ("velocity", "AcceleateTime", "_minTime").
    explicit LuckyTurntable(TurntableSpin motion = {}) : Dialog("Main"), spin(motion) { Instance = this; }
    ~LuckyTurntable() override;

    State CurState() const { return spin.state; }
    void SetCurState(State state);
    float EndAngle() const { return spin.EndAngle(); }
    bool Spinning() const { return isnowStartTurn; }
    int RewardType() const { return rewardtype; }
    // The light animation's bool "isDown": false while the wheel spins up and turns, true from 4 s into the ease.
    bool LightDown() const { return isDown_; }

    void SetOnFinishCallback(OnFinishCallback onFinish) { OnFinish.push_back(std::move(onFinish)); }
    void ShowVideoStart();
    void VideoCallback(const std::string& status);
    void OnStartClick(int coinNum);
    // Shows and credits an envelope of the last spin's table; returns the hundredths credited.
    int GiveReward();
    void RewardEvent();
    void CloseAnimator();

    TurntableSpin spin;

protected:
    void Awake() override;
    void OnOpened() override;
    void OnFrame(float dt) override;

private:
    void VideoDone(VideoOutcome outcome);
    void Stopped();
    engine::Animator* Light();
    void SetLightDown(bool isDown);
    void StopLight();
    engine::Task LightDownLater();

    std::vector<OnFinishCallback> OnFinish;
    bool isnowStartTurn = false;
    int rewardtype = 0;
    bool isDown_ = false;
    engine::CoroutineId lightTimer_ = 0;
    VideoOffer video_{*this, VideoOffer::Flow::Receiver};
};
