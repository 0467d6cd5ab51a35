// The rapid-tap envelope: each tap fills the bar by an eighth; a full bar
// credits reward_1 to the envelope balance and flies envelopes to it, ten
// full bars a server day. Once per bar, between taps 2 and 7 (at tap 7 at the
// latest), the bonus view offers reward_2. Nothing is credited from a balance
// of 99 on, and the bonus view does not show then. Credits are whole
// hundredths: what a credit has below a hundredth is kept ("LianDianHBRest",
// in ten-thousandths) until it makes one, so every credit counts in full.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "views/Dialog.h"

class LianDianHB : public Dialog {
public:
    static constexpr const char* kName = "LianDianHB";
    static constexpr const char* kEnvelopePath = "Panel/Envelope";
    static constexpr const char* kBarPath = "Panel/Bar/Fill";
    static constexpr const char* kTapPath = "Panel/Envelope";
    static constexpr const char* kRewardViewPath = "Panel/LianDianRewardView";
    static constexpr const char* kRewardTextPath = "Panel/LianDianRewardView/Txt";
    static constexpr const char* kTargetPath = "Panel/Balance";
    static constexpr const char* kRestPath = "Panel/Rest";
    static constexpr const char* kHintPath = "Panel/Hint";
    static constexpr const char* kLeftPath = "Panel/Left";
    static constexpr const char* kFullPath = "Panel/Full";
    static constexpr const char* kClosePath = "Panel/CloseBtn";
    static constexpr const char* kFlyingEnvelope = "Prefab/Bonus/FlyingEnvelope";
    static constexpr const char* kCoinParticle = "Prefab/Bonus/TapCoin";
    static constexpr int kTapsPerBar = 8;
    static constexpr float kNoCreditFrom = 99.0f;

    static inline LianDianHB* Instance = nullptr;
    LianDianHB() : Dialog("Panel") {}
    ~LianDianHB() override;

    float reward_1 = 0.0015f;
    float reward_2 = 0.003f;
    int limittimes = 10;
    float chance = 0.3f;
    int onclickNum = 0;
    int rewardHbCounts = 0;
    bool isRewardViewShow = false;

    // The tap on the envelope.
    void OnClickBtn();
    // The day's count of full bars: 0 on a new server day, else as stored.
    void JudgeNowDay();
    // Credits `value` at once (stored in the same batch as the caller's), then
    // flies five envelopes from world `pos` to the balance, which shows the credit when they land.
    void HBFlay(float value, engine::Vec2 pos);
    // Adds `value` to the balance below 99; false when nothing could be credited.
    bool AddYuE(float value);

protected:
    void Awake() override;
    void OnOpened() override;

private:
    void HBDongXiao();
    void Particle();
    void ShowRewardView();
    // The balance (when the envelopes land) and the full bars left today (at once).
    void ShowBalance();
    void ShowLeft();
    void Close() { ClosePanel(); }
    engine::Task Fly(engine::Vec2 pos);
};
