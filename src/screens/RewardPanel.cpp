/*
 * Shows an amount the host credited, lets the player take it or double it through a rewarded
 * video, and then moves the game on. OnOpened must run before ShowRewardPanel, which reads the
 * first-showing flag and the visibility of the threshold part set there. ShowRewardPanel counts
 * the amounts up from the totals held in AndroidCallBack and then saves the new ones; with
 * isDouble set it adds the held claim to the new one. OK flies the coins and ends in EndShowing,
 * while a failed double video reaches the same end without a flight.
 */
#include "screens/RewardPanel.h"

#include <cmath>
#include <utility>

#include "engine/Services.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "host/AdUtility.h"
#include "host/AndroidCallBack.h"
#include "host/CallbackText.h"
#include "host/PrefKeys.h"
#include "host/T.h"
#include "screens/RewardTexts.h"
#include "views/GameService.h"

namespace {

constexpr double kCountSeconds = 1.0;
constexpr const char* kSound = "Resources://Music/coin";
constexpr const char* kWaitTip = "gameOver.waitTip";

// The amount while it counts (the host's number pattern) and at rest (plain).
std::string Counting(double value) { return FormatWithPattern(value, AndroidCallBack::NumCount()); }
std::string AtRest(double value) { return AmountText(value); }
std::string AtRest(float value) { return AmountText(value); }

}  // namespace

void RewardPanel::Awake() {
    Bind("Panel/TxPart/Withdraw", &RewardPanel::OpenWithdrawal);
    Bind("Panel/OK", &RewardPanel::OkBtnClick);
    Bind("Panel/Enter", &RewardPanel::OkBtnClick);
    Bind("Panel/Double", &RewardPanel::PressDouble);
    double_.Listen([this](VideoOutcome outcome) { DoubleResult(outcome); });
}

void RewardPanel::OpenWithdrawal() { AdUtility::OpenTXPanel(1); }

void RewardPanel::PressDouble() {
    // One video at a time: a press soon after another would send a second request.
    if (!double_.TakePress(GetServices().Strings().Get(kWaitTip))) return;
    AdUtility::Report("ad_double_click");
    DoubleClick();
}

void RewardPanel::OnOpened() {
    AndroidCallBack* receiver = AndroidCallBack::Instance;
    // A player who has completed a withdrawal has no first threshold left to reach, so the part is
    // hidden, and ShowThreshold then leaves it alone.
    SetShownPart("Panel/TxPart", !(receiver && receiver->haveTxCompleted()));
    const bool aed = AndroidCallBack::MoneyType() == "AED";
    const std::string& coin = aed ? art_.aedCoin : art_.rpCoin;
    for (const char* path : {"Panel/Main/CoinImg", "Panel/FirstMain/CoinImg"}) {
        if (auto* image = Part<engine::Image>(path)) image->SetSprite(coin);
    }
    if (auto* box = Part<engine::Image>("Panel/Savings/BoxImg")) box->SetSprite(aed ? art_.aedBox : art_.rpBox);
    engine::PrefStore& prefs = GetServices().Prefs();
    // Kept in a member because the stored flag is overwritten on the next line, while
    // ShowRewardPanel still needs to know that this is the first showing.
    firstShowing_ = prefs.GetString(PrefKey::HaveShowRewardPanel) != "true";
    if (firstShowing_) prefs.SetString(PrefKey::HaveShowRewardPanel, "true");
    // The first showing marks what is new; later ones show the usual parts.
    SetShownPart("Panel/FirstMain", firstShowing_);
    SetShownPart("Panel/Main", !firstShowing_);
}

void RewardPanel::ShowRewardPanel(double coins, double money, double tomorrow, float price) {
    AndroidCallBack* receiver = AndroidCallBack::Instance;
    const Language flavour = AndroidCallBack::language;
    const engine::StringTable& strings = GetServices().Strings();
    const std::string symbol = AndroidCallBack::MoneyType();
    // The refresh for a doubled claim can arrive while the last counts still run; left alive, they
    // would go on writing old amounts into the same labels.
    for (engine::TweenHandle& count : counts_) count.Kill();
    counts_.clear();

    // Reading isLottery also clears it, so it covers one showing, which then brings up neither the
    // card ad nor the coin sound.
    soundOn_ = !std::exchange(isLottery, false);
    if (soundOn_) {
        AdUtility::ShowCardAd(0);
        PlaySound();
    }
    const float myMoney = AdUtility::GetCoinATranCash();
    if (receiver) receiver->SetMyMoney(myMoney);
    ShowThreshold(symbol, myMoney);

    // With b at 100 and 50 new coins, coins becomes 150: the labels count from 100 to 150, and
    // SaveReward below is given 150.
    if (AndroidCallBack::isDouble) {
        // The doubled claim shows both credits together.
        money += AndroidCallBack::a;
        coins += AndroidCallBack::b;
        tomorrow += AndroidCallBack::c;
    }
    shownCoins_ = coins;

    // The first showing leaves the savings part out even when tomorrow is positive.
    const bool savings = tomorrow > 0.0 && !firstShowing_;
    SetShownPart("Panel/Savings", savings);
    AndroidCallBack::isBack = savings;
    if (savings) {
        // The d_2 label keeps this final amount, while the Coins and Money labels are overwritten
        // at once by the counts started further down.
        SetTexts({"Panel/Savings/Coins", "Panel/Savings/d_2"}, RewardTexts::CoinLine(flavour, AtRest(tomorrow)));
        SetTexts({"Panel/Savings/Money"}, RewardTexts::MoneyLine(flavour, symbol, "0"));
    }

    // The video's revenue figure is for the developers' builds only.
    const bool release = !receiver || receiver->GetSettings().isRelease;
    // With no receiver the build counts as a release and the figure stays hidden; the event below
    // reports it either way.
    SetShownPart("Panel/Price", !release);
    if (!release) SetTexts({"Panel/Price"}, "广告价值" + AmountText(price));
    AdUtility::Report("ad_result_show", "ecpm", AmountText(price));

    ShowLoginBonus();

    // The cash label is worked out from the coins, including a doubled claim. The money argument
    // only goes on to SaveReward.
    coinA = CashInPattern(CoinsToCash(coins));
    CountTo({"Panel/Main/a", "Panel/FirstMain/a_2"}, AndroidCallBack::a, coinA, AtRest(coinA),
            [flavour, symbol](const std::string& amount) { return RewardTexts::MoneyLine(flavour, symbol, amount); });
    const int bonus = RewardTexts::BonusPercent(AndroidCallBack::loginCount);
    CountTo({"Panel/Main/b", "Panel/FirstMain/b_2"}, AndroidCallBack::b, coins, AtRest(coins),
            [flavour, bonus](const std::string& amount) { return RewardTexts::CoinLine(flavour, amount, bonus); });
    SetTexts({"Panel/Main/c", "Panel/FirstMain/c_2"}, RewardTexts::BalanceLine(strings, symbol, AtRest(myMoney)));

    if (tomorrow > 0.0) {
        CountTo({"Panel/Savings/Coins"}, AndroidCallBack::c, tomorrow, AtRest(tomorrow),
                [flavour](const std::string& amount) { return RewardTexts::CoinLine(flavour, amount); });
        const std::string moneyAtRest = TrimMoneyText(FormatWithPattern(CoinsToCash(tomorrow), AndroidCallBack::NumCount()));
        CountTo({"Panel/Savings/Money"}, CoinsToCash(AndroidCallBack::c), CoinsToCash(tomorrow), moneyAtRest,
                [flavour, symbol](const std::string& amount) { return RewardTexts::MoneyLine(flavour, symbol, amount); });
    }

    // The host has answered the level's reward: the player's OK starts the next level.
    if (GameService* game = GameService::Current()) game->LevelRewardAnswered();
    // This comes last because the counts above take a, b and c as their starting values.
    AndroidCallBack::SaveReward(money, coins, tomorrow);
}

// The labels at `paths` count from `from` to `to` in one second, then show
// `atRest`; `form` puts the amount into the line.
void RewardPanel::CountTo(std::initializer_list<const char*> paths, double from, double to, std::string atRest,
                          std::function<std::string(const std::string&)> form) {
    std::vector<engine::Text*> labels;
    for (const char* path : paths) {
        if (auto* label = Part<engine::Text>(path)) labels.push_back(label);
    }
    // Missing labels are skipped, and with none found no tween is started.
    if (labels.empty()) return;
    auto show = [labels, form = std::move(form)](const std::string& amount) {
        for (engine::Text* label : labels) label->text = form(amount);
    };
    show(Counting(from));
    // The tween runs in float, which turns 16777217 into 16777216, and it uses the counting
    // pattern. The resting text is therefore made by the caller and written separately at the end.
    counts_.push_back(engine::DoValue(GetNode(), static_cast<float>(from), static_cast<float>(to), kCountSeconds,
                                      [show](float value) { show(Counting(value)); })
                          .OnComplete([show, atRest = std::move(atRest)] { show(atRest); }));
}

void RewardPanel::ShowThreshold(const std::string& symbol, double money) {
    AndroidCallBack* receiver = AndroidCallBack::Instance;
    const std::string threshold = receiver ? receiver->withdrawlNum() : std::string();
    std::optional<double> goal = ParseCallbackNumber(threshold);
    engine::Node* part = Part("Panel/TxPart");
    // Hidden by OnOpened, or by an earlier unreadable threshold: the part then stays hidden
    // through refreshes until the dialog opens again.
    if (!part || !part->ActiveSelf()) return;
    if (!goal || *goal < 0.0) {
        // No threshold to measure against: no progress is shown rather than a made-up one.
        engine::Log::Info("reward dialog: first-withdrawal threshold '" + ShortenedForLog(threshold) +
                          "' is not a number; its progress stays hidden");
        part->SetActive(false);
        return;
    }
    const bool arab = AndroidCallBack::language == Language::Arabic;
    // Both labels are filled and one is shown. For "Rp" and 50000 that is Threshold2 with
    // "Rp50000"; other currencies use the first label, with the symbol in front only in Arabic.
    SetTexts({"Panel/TxPart/Threshold"}, arab ? symbol + threshold : threshold + symbol);
    SetTexts({"Panel/TxPart/Threshold2"}, symbol + threshold);
    const bool rupiah = symbol == "Rp";
    SetShownPart("Panel/TxPart/Threshold", !rupiah);
    SetShownPart("Panel/TxPart/Threshold2", rupiah);

    // A goal of 0 is reached by a balance of 0 or more, so the division below is not run for it.
    const bool reached = money >= *goal;
    SetShownPart("Panel/TxPart/Bar", !reached);
    SetShownPart("Panel/TxPart/Withdraw", reached);
    if (!reached) {
        // Below the threshold r < 1, and the bar reaches its end exactly at it.
        const double r = money / *goal;
        if (auto* fill = Part<engine::Image>("Panel/TxPart/Bar/Fill")) {
            // The curve rises fastest at the start: a quarter of the goal fills 0.4375 of the bar,
            // and half of it fills 0.75.
            fill->fillAmount = static_cast<float>(2.0 * r - r * r);
        }
    }
}

// Gives the bar's fill only while the bar can be seen, so there is no value once the threshold is
// reached or its part is hidden.
std::optional<float> RewardPanel::WithdrawalFill() {
    engine::Node* bar = Part("Panel/TxPart/Bar");
    auto* fill = Part<engine::Image>("Panel/TxPart/Bar/Fill");
    if (!bar || !fill || !bar->ActiveInHierarchy()) return std::nullopt;
    return fill->fillAmount;
}

void RewardPanel::ShowLoginBonus() {
    // The count is set only by a host that adds the streak's bonus: without one the line would promise nothing paid.
    const bool paid = AndroidCallBack::loginCount > 0;
    SetShownPart("Panel/LoginBonus", paid);
    if (!paid) return;
    // When there is no text for this language and count, the label keeps the words it has.
    if (auto text = RewardTexts::LoginBonus(GetServices().Strings(), AndroidCallBack::language,
                                            AndroidCallBack::loginCount)) {
        SetTexts({"Panel/LoginBonus"}, *text);
    }
}

void RewardPanel::SetTexts(std::initializer_list<const char*> paths, const std::string& text) {
    for (const char* path : paths) {
        if (auto* label = Part<engine::Text>(path)) label->text = text;
    }
}

void RewardPanel::PlaySound() {
    if (soundOn_) T::PlaySound(GetServices().Sound(), kSound);
}

void RewardPanel::OkBtnClick() {
    // The flight takes time, and a second press during it would reward the level twice. EndShowing
    // releases the lock.
    if (isClick) return;
    isClick = true;
    const double credited = shownCoins_;
    AndroidCallBack::isDouble = false;
    AndroidCallBack::InitReward();
    AdUtility::DestroyCardAd();
    GameService* game = GameService::Current();
    if (game) game->LevelPassRewarded();

    // The balance counts up by what this showing credited, to the host's balance.
    AndroidCallBack::FreshBalanceTexts();
    const double balance = AdUtility::GetCoin();
    engine::Node* canvas = GetNode().Parent();
    CoinAniControll* flight =
        canvas ? CoinAniControll::Create(*canvas, AndroidCallBack::language == Language::Arabic) : nullptr;
    AdUtility::Report("receive_click");
    if (game) game->ShowSecondMoney(false);
    if (!flight) {
        EndShowing();
        return;
    }
    // A balance of 500 with 120 credited counts from 380 to 500. If the balance is below the
    // credited amount, the count starts at 0 instead of a negative number.
    flight->startCoinValue = static_cast<float>(std::max(0.0, balance - credited));
    flight->endCoinValue = static_cast<float>(balance);
    // The flight may finish after the panel is gone, so the panel is looked up again through the
    // node reference, and nothing happens if it no longer exists.
    flight->action = [self = GetNode().Ref()] {
        if (engine::Node* node = self.Get()) {
            if (auto* panel = node->GetComponent<RewardPanel>()) panel->EndShowing();
        }
    };
}

// The common end of a showing, with or without a flight: it starts the next-level step, unlocks
// the buttons and closes.
void RewardPanel::EndShowing() {
    if (GameService* game = GameService::Current()) game->NextLevelEvent();
    isClick = false;
    soundOn_ = false;
    ClosePanel();
}

void RewardPanel::DoubleClick() {
    // The coins of this claim are already flying.
    if (isClick) return;
    const AndroidCallBack* receiver = AndroidCallBack::Instance;
    AdUtility::DestroyCardAd();
    AdUtility::SetRewardAmount();
    // Set before the request, so that the coin result that follows a watched video is added to the
    // claim already shown.
    AndroidCallBack::isDouble = true;
    soundOn_ = false;
    if (!receiver) {
        engine::Log::Warning("reward dialog: no host receiver to ask for the double video");
        DoubleResult(VideoOutcome::Failed);
        return;
    }
    receiver->Video().isReward.Release();
    AdUtility::Report("rewardad_play", "type", kVideoName);
    // A request that cannot be made is treated as a failed video, so the dialog closes and the
    // game moves on.
    if (!double_.Request(kVideoName)) DoubleResult(VideoOutcome::Failed);
}

void RewardPanel::DoubleResult(VideoOutcome outcome) {
    switch (outcome) {
        // The host's coin result refreshes this dialog with the doubled claim.
        case VideoOutcome::Watched: AdUtility::Report("ad_result_type", "type", kVideoName); break;
        // Only reported: the dialog stays open and the player can still take the single claim with
        // OK.
        case VideoOutcome::NoVideo: AdUtility::Report("click_noad", "type", kVideoName); break;
        case VideoOutcome::Failed:
            AdUtility::Report("click_adError", "type", kVideoName);
            CloseWithoutFlight();
            break;
    }
}

// Unlike OK, this shows no coin flight and does not call LevelPassRewarded.
void RewardPanel::CloseWithoutFlight() {
    AdUtility::DestroyCardAd();
    // Nothing more was credited: the next dialog must not add this one's amounts.
    AndroidCallBack::isDouble = false;
    AndroidCallBack::InitReward();
    EndShowing();
}
