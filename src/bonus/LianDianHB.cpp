/*
 * Turns taps into full bars and full bars into small credits. OnClickBtn runs the whole path: it
 * animates the tap, may offer the bonus, and on the last tap of a bar stores the day's count and
 * calls HBFlay, which credits first and then flies the envelopes. AddYuE keeps the part of a
 * credit below a hundredth in the store, because the balance takes whole hundredths only. The
 * day's count comes from the store at once and is reset later if the server reports a new day.
 */
#include "bonus/LianDianHB.h"

#include <cmath>
#include <string>

#include "effects/BurstEffect.h"
#include "effects/ObjectPool.h"
#include "engine/Services.h"
#include "engine/core/Random.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tween.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/AdUtility.h"
#include "host/EnvelopeBalance.h"
#include "host/T.h"
#include "host/TavikUtility.h"
#include "views/GameService.h"

namespace {

constexpr const char* kRewardHbCounts = "RewardHbCounts";
constexpr const char* kFirstOnClick = "FirstOnClickLianDianHB";
constexpr const char* kRest = "LianDianHBRest";
constexpr const char* kServerName = "NowLianDianHB";
constexpr int kPooledCoins = 10;
constexpr double kCoinLife = 2.0;
constexpr int kFlyingEnvelopes = 5;
constexpr double kFlyStep = 0.1;
constexpr double kFlySeconds = 0.5;

}  // namespace

LianDianHB::~LianDianHB() {
    // Only the current instance clears the pointer, so an old panel destroyed late does not wipe
    // out a newer one.
    if (Instance == this) Instance = nullptr;
}

void LianDianHB::Awake() {
    Instance = this;
    Bind(kTapPath, &LianDianHB::OnClickBtn, Click::Silent);  // each tap plays its own sound
    Bind(kClosePath, &LianDianHB::Close);
    if (auto* bar = Part<engine::Image>(kBarPath)) bar->fillAmount = 0.0f;
    if (ObjectPool::me) ObjectPool::me->Preload(kCoinParticle, kPooledCoins);
}

void LianDianHB::OnOpened() {
    JudgeNowDay();
    ShowBalance();
    ShowLeft();
}

void LianDianHB::JudgeNowDay() {
    engine::PrefStore& prefs = GetServices().Prefs();
    rewardHbCounts = prefs.GetInt(kRewardHbCounts);
    // The answer may come after the panel is gone. The node's reference is therefore checked
    // before any member is touched, while the store is written either way.
    TavikUtility::GetServerTime(prefs, kServerName, [self = GetNode().Ref(), this, &prefs](bool newDay) {
        if (!newDay) return;  // the same day, or no answer: the stored count stands
        // The new day is stored now, so its count starts now, whether or not the panel is still there.
        prefs.SetInt(kRewardHbCounts, 0);
        if (!self.Get()) return;
        rewardHbCounts = 0;
        ShowLeft();
    });
}

void LianDianHB::OnClickBtn() {
    // The limit is tested before anything else, so a refused tap moves no bar and plays no tap
    // sound.
    if (rewardHbCounts >= limittimes) {
        GameService::ShowTip("今日连点次数太多，明天再来试试吧");
        return;
    }
    HBDongXiao();
    ++onclickNum;
    if (auto* bar = Part<engine::Image>(kBarPath)) {
        // Three taps fill 3/8, or 0.375, of the bar.
        bar->fillAmount = static_cast<float>(onclickNum) / static_cast<float>(kTapsPerBar);
    }
    // The clip is named by the tap's number in the bar, 1 to 8, so the count must be raised before
    // this line.
    T::PlaySound(GetServices().Sound(), "Resources://Music/Liandian/" + std::to_string(onclickNum));
    const int a = GetServices().Rng().Range(1, 11);
    // The draw is 1 to 10, the upper bound being left out. With chance 0.3 the draws 1, 2 and 3
    // pass, so each of taps 2 to 7 has three chances in ten, and tap 7 shows the view regardless.
    // Later hits in the same bar are dropped by ShowRewardView.
    if ((chance * 10.0f >= static_cast<float>(a) && onclickNum >= 2 && onclickNum <= 7) || onclickNum == 7) {
        ShowRewardView();
    }
    engine::PrefStore& prefs = GetServices().Prefs();
    if (prefs.GetString(kFirstOnClick, "0") == "0") prefs.SetString(kFirstOnClick, "1");
    if (onclickNum < kTapsPerBar) return;
    onclickNum = 0;
    // Lets the next bar offer its bonus again.
    isRewardViewShow = false;
    if (auto* bar = Part<engine::Image>(kBarPath)) bar->fillAmount = 0.0f;
    Particle();
    engine::PrefStore::Batch batch(prefs);  // the bar's count and its credit: both or neither
    prefs.SetInt(kRewardHbCounts, ++rewardHbCounts);
    ShowLeft();
    engine::Node* tap = Part(kTapPath);
    // From the limit on the value is 0: nothing is credited, but the bar still counts and the
    // envelopes still fly.
    HBFlay(T::playerYuE < kNoCreditFrom ? reward_1 : 0.0f, tap ? tap->WorldPosition() : engine::Vec2{});
}

void LianDianHB::HBDongXiao() {
    engine::Node* envelope = Part(kEnvelopePath);
    if (!envelope) return;
    // A quick tap can land in the middle of the last squash, so the size is set back before the
    // new one starts.
    envelope->scale = {1.0f, 1.0f};
    engine::DoScale(*envelope, engine::Vec2{1.0f, 0.6f}, 0.15).OnComplete([self = envelope->Ref(), this] {
        engine::Node* node = self.Get();
        if (!node) return;
        engine::DoScale(*node, engine::Vec2{1.0f, 1.0f}, 0.05).OnComplete([this] { Particle(); });
    });
}

void LianDianHB::Particle() {
    engine::Node* origin = Part(kEnvelopePath);
    if (!ObjectPool::me || !origin) return;
    if (engine::Node* coin = ObjectPool::me->GetObjectUnder(kCoinParticle, *origin->Parent(), origin->WorldPosition())) {
        if (auto* burst = coin->GetComponent<BurstEffect>()) burst->Play();
        ObjectPool::me->PutObject(*coin, kCoinLife);
    }
}

void LianDianHB::ShowRewardView() {
    // Stopping here at the limit keeps the view from offering an amount AddYuE would refuse.
    if (isRewardViewShow || T::playerYuE >= kNoCreditFrom) return;
    isRewardViewShow = true;
    SetShownPart(kRewardViewPath, true);
    if (auto* words = Part<engine::Text>(kRewardTextPath)) {
        words->text = engine::WithValues(GetServices().Strings().Get("rapidTap.bonus"), {AmountText(reward_2)});
    }
}

void LianDianHB::HBFlay(float value, engine::Vec2 pos) {
    // The credit comes before the flight, so it does not depend on the envelopes ever landing.
    AddYuE(value);
    StartCoroutine(Fly(pos));
}

engine::Task LianDianHB::Fly(engine::Vec2 pos) {
    engine::Node* parent = Part(kEnvelopePath) ? Part(kEnvelopePath)->Parent() : nullptr;
    engine::Node* target = Part(kTargetPath);
    // Envelopes leave 0.1 s apart and each takes 0.5 s, so the loop ends about when the first one
    // lands, and the balance text is renewed then. Without a parent or target nothing flies and
    // the text is renewed at once.
    for (int i = 0; i < kFlyingEnvelopes && parent && target; ++i) {
        if (engine::Node* envelope = GetServices().Layouts().Instantiate(kFlyingEnvelope, *parent)) {
            envelope->SetWorldPosition(pos);
            // Each envelope removes itself on landing. The reference covers one that was already
            // destroyed with its parent.
            engine::DoMove(*envelope, target->WorldPosition(), kFlySeconds).OnComplete([self = envelope->Ref()] {
                if (engine::Node* node = self.Get(); node && node->GetScene()) node->GetScene()->Destroy(*node);
            });
        }
        co_await engine::WaitSeconds(kFlyStep);
    }
    ShowBalance();
}

bool LianDianHB::AddYuE(float value) {
    if (T::playerYuE >= kNoCreditFrom || value <= 0.0f) return false;
    engine::PrefStore& prefs = GetServices().Prefs();
    engine::PrefStore::Batch batch(prefs);
    // Ten-thousandths: 0.0015 is 15 of them, exactly.
    const int total = prefs.GetInt(kRest) + static_cast<int>(std::lround(static_cast<double>(value) * 10000.0));
    // Each bar adds 15: six bars leave a rest of 90, and the seventh makes 105, which credits one
    // hundredth and keeps 5. The rest and the credit share the batch, so neither is stored without
    // the other.
    prefs.SetInt(kRest, total % 100);
    if (total >= 100) GameService::CreditEnvelope(prefs, total / 100);
    return true;
}

void LianDianHB::ShowBalance() {
    engine::StringTable& words = GetServices().Strings();
    if (auto* balance = Part<engine::Text>(kTargetPath)) {
        balance->text = engine::WithValues(words.Get("rapidTap.balance"), {HundredthsText(EnvelopeBalance::Hundredths())});
    }
    // What the bar pays, and what waits below a hundredth: the balance shows whole hundredths only.
    if (auto* hint = Part<engine::Text>(kHintPath)) {
        hint->text = engine::WithValues(words.Get("rapidTap.hint"), {AmountText(reward_1)});
    }
    if (auto* rest = Part<engine::Text>(kRestPath)) {
        // The rest is stored in ten-thousandths, so 90 is shown as the amount 0.009.
        rest->text = engine::WithValues(words.Get("rapidTap.rest"),
                                        {AmountText(GetServices().Prefs().GetInt(kRest) / 10000.0)});
    }
    SetShownPart(kFullPath, T::playerYuE >= kNoCreditFrom);
}

void LianDianHB::ShowLeft() {
    if (auto* left = Part<engine::Text>(kLeftPath)) {
        // Stays at 0 if the stored count is ever above the limit.
        const int remaining = rewardHbCounts < limittimes ? limittimes - rewardHbCounts : 0;
        left->text = engine::WithValues(GetServices().Strings().Get("rapidTap.left"), {std::to_string(remaining)});
    }
}
