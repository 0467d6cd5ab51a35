// The rapid-tap envelope on a running game with the desktop host app: the
// bonus view once a bar between taps 2 and 7, ten full bars a server day,
// nothing credited from 99 on, and every credit the balance, the store and
// the host's envelope wallet at once, also when the game is killed.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "BonusRun.h"
#include "bonus/LianDianHB.h"
#include "engine/ui/Image.h"
#include "host/AdUtility.h"
#include "host/AndroidCallBack.h"
#include "host/EnvelopeBalance.h"
#include "host/T.h"

namespace {

const std::string kBoard = "GameRoot/Canvas/StarGameMainView_English/";
const std::string kPanel = kBoard + "LianDianHB/Panel/";
const std::string kHub = kBoard + "BonusHub/";
constexpr const char* kLimitTip = "Too many rapid taps today, try again tomorrow";
// Credits are counted in ten-thousandths of a yuan because one bar pays less than the smallest
// unit of the balance: 15 of them, where a hundredth of a yuan is 100.
constexpr int kTenThousandthsPerBar = 15;   // reward_1, 0.0015
constexpr int kTenThousandthsPerBonus = 30;  // reward_2, 0.003
constexpr int kBars = 10;                    // limittimes

// The time is in microseconds. The LL makes the product 64 bits wide, since it would not fit an
// int.
void At2027January5(Options& o) { o.localTime = 1799150400LL * 1000000; /* 2027-01-05T12:00:00 */ }

// A cash-mode game with the rapid-tap envelope open; `prefs`: setpref lines before the board.
struct TapRun : BonusRun {
    // Waits for the server twice. The board asks first, and the envelope asks for the day again
    // when it opens, which may set the count of bars to 0. Taps made before that second answer
    // could be counted for the wrong day. The extra frame after each answer lets the game act on
    // it.
    explicit TapRun(const std::string& prefs = {}, std::uint64_t seed = 1, const std::string& dataDir = {})
        : BonusRun(seed, [dataDir](Options& o) {
              // Fixes the server day for all these runs. The data directory is replaced just when
              // a test names one, as the kill test does to read it afterwards.
              At2027January5(o);
              if (!dataDir.empty()) o.dataDir = dataDir;
          }) {
        Run(prefs + "wait 1\n");
        FramesUntilAnswered(*this);
        Run("frames 1\n");
        Run("click " + kHub + "HubBtn\nwait 0.5\nclick " + kHub + "BonusHubPanel/Main/Slots/Slot5/LianDianHBBtn/Button\n"
            "wait 0.5\n");
        FramesUntilAnswered(*this);  // the new-day test of the envelope's opening
        Run("frames 1\n");
    }
    LianDianHB& Envelope() { return *LianDianHB::Instance; }
    void Tap() { Run("click " + kPanel + "Envelope\nframes 1\n"); }
    bool ViewShown() { return Shown(kPanel + "LianDianRewardView"); }
    void TakeBonus() { Run("click " + kPanel + "LianDianRewardView/Btn\nframes 1\n"); }
    float Fill() { return At(kPanel + "Bar/Fill")->GetComponent<engine::Image>()->fillAmount; }
    // The tap of each bar after which the bonus view first showed (0: never), taking it each time.
    std::vector<int> FirstShowings(int bars) {
        std::vector<int> first;
        for (int bar = 0; bar < bars; ++bar) {
            int at = 0;
            for (int tap = 1; tap <= LianDianHB::kTapsPerBar; ++tap) {
                Tap();
                if (ViewShown()) {
                    EXPECT_EQ(at, 0) << "once a bar";
                    EXPECT_EQ(Text(kPanel + "LianDianRewardView/Txt"), "Bonus: 0.003 yuan") << "what it credits";
                    at = tap;
                    TakeBonus();
                }
            }
            first.push_back(at);
        }
        return first;
    }
};

}  // namespace

TEST(RapidTapEnvelope, TheBonusViewShowsOnceABarBetweenTaps2And7AndNeverOn1Or8) {
    int early = 0;
    // Four seeds with ten bars each give 40 bars, so the limits are tested on many random draws
    // while the result stays repeatable.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        TapRun run({}, seed);
        for (int at : run.FirstShowings(kBars)) {
            EXPECT_GE(at, 2) << "seed " << seed;
            EXPECT_LE(at, 7) << "seed " << seed;
            // Counts the bars whose view came before the forced showing on tap 7. If there were
            // none, the limits above would hold without the random draw ever having worked.
            early += at < 7 ? 1 : 0;
        }
    }
    EXPECT_GT(early, 0) << "the 3-in-10 draw shows it before tap 7 too";
    struct Case {
        float chance;
        int at;
    };
    // The two ends of the chance: at 0 the draw never hits and tap 7 shows the view anyway, while
    // at 1 the first tap that may draw, tap 2, shows it.
    for (const Case c : {Case{0.0f, 7}, Case{1.0f, 2}}) {
        TapRun run;
        run.Envelope().chance = c.chance;
        EXPECT_EQ(run.FirstShowings(2), std::vector<int>({c.at, c.at})) << "chance " << c.chance;
    }
}

TEST(RapidTapEnvelope, TenFullBarsAServerDayThenTheTipAndTheBarStays) {
    TapRun run;
    // Ten bars of 8 taps use up the day, so the tap below is the first one over the limit.
    run.FirstShowings(kBars);
    EXPECT_EQ(run.Pref("RewardHbCounts"), "10");
    run.Tap();
    EXPECT_EQ(AndroidCallBack::Instance->ShownTip(), kLimitTip);
    // The refused tap leaves the new bar at zero taps, so nothing is begun that could not be
    // finished today.
    EXPECT_EQ(run.Envelope().onclickNum, 0);
    EXPECT_EQ(run.Fill(), 0.0f);
    EXPECT_EQ(run.Text(kPanel + "Left"), "Full bars left today: 0");
}

TEST(RapidTapEnvelope, TheDaysCountIsTheServerDaysAWholeDate) {
    struct Case {
        const char* stored;  // the last server day the envelope saw
        bool limited;
    };
    // The count is stored at its limit of 10 each time and the date decides. 2026-12-05 has the
    // same day of the month as today and must still start a new day, so the whole date has to be
    // compared.
    for (const Case c : {Case{"2027-01-05", true}, Case{"2027-01-04", false}, Case{"2026-12-05", false}}) {
        TapRun run(std::string("setpref RewardHbCounts int 10\nsetpref ServerTimeNowLianDianHB string ") + c.stored + "\n");
        run.Tap();
        // A counted tap shows in onclickNum. On the limited day it stays 0, and on a new day the
        // first tap makes it 1.
        EXPECT_EQ(run.Envelope().onclickNum, c.limited ? 0 : 1) << c.stored;
        EXPECT_EQ(run.Pref("RewardHbCounts"), c.limited ? "10" : "0") << c.stored;
    }
}

TEST(RapidTapEnvelope, FromABalanceOf99BarsFillButCreditNothingAndTheViewNeverShows) {
    // 99 yuan is the first balance at which a bar pays nothing, so this tests the limit itself.
    TapRun run("setpref playerYuE float 99\n");
    EXPECT_EQ(run.Text(kPanel + "Full"), "From 99 yuan on, a full bar pays nothing");
    ASSERT_EQ(EnvelopeBalance::Hundredths(), 9900);
    EXPECT_TRUE(run.Shown(kPanel + "Full")) << "the panel says a bar pays nothing now";
    // Zero for each bar: all 8 taps were made and the bonus view did not come up.
    EXPECT_EQ(run.FirstShowings(2), std::vector<int>({0, 0}));
    EXPECT_EQ(EnvelopeBalance::Hundredths(), 9900);
    // The balance was written straight into the store, so the host's wallet would rise above 0
    // only if a credit had been sent.
    EXPECT_EQ(run.Wallet(), 0);
    // A bar without pay still uses up one of the day's ten.
    EXPECT_EQ(run.Pref("RewardHbCounts"), "2");
}

TEST(RapidTapEnvelope, EveryCreditIsTheBalanceTheStoreAndTheHostWalletAtOnce) {
    // Starts 10 ten-thousandths short of a whole hundredth, so the first bar already moves money
    // into the balance.
    TapRun run("setpref LianDianHBRest int 90\n");
    int paid = 90;  // ten-thousandths
    for (int bar = 0; bar < kBars; ++bar) {
        const int bonuses = run.FirstShowings(1).front() != 0 ? 1 : 0;
        // The whole hundredths go to the balance and what is left waits in LianDianHBRest. The
        // first bar with its bonus makes 90 + 15 + 30 = 135, which is 1 hundredth and a rest of
        // 35.
        paid += kTenThousandthsPerBar + bonuses * kTenThousandthsPerBonus;
        const int hundredths = EnvelopeBalance::Hundredths();
        EXPECT_EQ(hundredths, paid / 100) << "bar " << bar;
        EXPECT_EQ(run.StoredBalance(), hundredths) << "saved at once";
        EXPECT_EQ(run.Wallet(), hundredths) << "told to the host";
        EXPECT_EQ(run.Pref("LianDianHBRest"), std::to_string(paid % 100));
    }
    // The stored values are checked right after each bar, but the texts are read a second later,
    // when the panel has had time to show them.
    run.Run("wait 1\n");
    EXPECT_EQ(run.Text(kPanel + "Balance"), "Balance: " + HundredthsText(EnvelopeBalance::Hundredths()) + " yuan");
    EXPECT_EQ(run.Text(kPanel + "Rest"), "Adding up to 0.01 yuan: " + AmountText((paid % 100) / 10000.0) + " yuan")
        << "what waits below a hundredth is shown too";
    EXPECT_EQ(run.Text(kPanel + "Hint"), "8 taps fill the bar: 0.0015 yuan");
}

TEST(RapidTapEnvelope, AGameKilledAtAnyFrameOfABarsCreditKeepsItWholeOrNotAtAll) {
    // The frame counts spread the kill over the time after the last tap. The expected result is
    // the same for each of them, so the credit cannot depend on a later frame.
    for (int frames : {0, 1, 5, 12, 30, 40, 70}) {
        TempDir data;
        // With a chance of 0 the bonus view waits until tap 7, and the bonus is not taken here.
        // The last click therefore credits the bar's 15 alone: 90 + 15 = 105, one hundredth and a
        // rest of 5.
        EXPECT_EXIT(
            {
                TapRun run("setpref LianDianHBRest int 90\n", 1, data.Path().string());
                run.Envelope().chance = 0.0f;
                for (int tap = 1; tap < LianDianHB::kTapsPerBar; ++tap) run.Tap();
                run.Run("click " + kPanel + "Envelope\n" + (frames > 0 ? "frames " + std::to_string(frames) + "\n" : ""));
                std::raise(SIGKILL);
            },
            ::testing::KilledBySignal(SIGKILL), "");
        // Reads what is on disk without starting the game again, so no settling at a restart can
        // hide a difference between balance and wallet.
        const LeftAfterKill left(data.Path());
        EXPECT_EQ(left.balance, left.wallet) << "killed " << frames << " frames after the bar";
        EXPECT_EQ(left.balance, 1) << "the bar's credit is kept: 90 + 15 ten-thousandths";
        EXPECT_EQ(left.prefs->GetInt("LianDianHBRest"), 5);
        // The bar is counted along with its credit, so a kill does not give the player another try
        // at the same bar.
        EXPECT_EQ(left.prefs->GetInt("RewardHbCounts"), 1);
    }
}

TEST(RapidTapEnvelope, StateNamesTheOpenPanelAndEachTapPlaysItsStep) {
    TapRun run;
    EXPECT_EQ(run.One("state\n")["dialog"], LianDianHB::kName);
    // Reads the sounds played up to here, those of opening the panel, so that the next reading
    // starts with the taps.
    run.One("sounds\n");
    run.Envelope().chance = 0.0f;
    for (int tap = 1; tap <= 3; ++tap) run.Tap();
    nlohmann::json sounds = nlohmann::json::array();
    // Kept in a variable of its own: looping straight over a member of the temporary that One
    // returns would leave the loop with a reference to a destroyed object.
    const nlohmann::json played = run.One("sounds\n")["sounds"];
    for (const auto& sound : played) {
        // Other sounds may play with a tap; the check is about the numbered steps and their order.
        if (sound.get<std::string>().starts_with("Resources://Music/Liandian/")) sounds.push_back(sound);
    }
    EXPECT_EQ(sounds, nlohmann::json::array({"Resources://Music/Liandian/1", "Resources://Music/Liandian/2",
                                             "Resources://Music/Liandian/3"}));
    run.Run("click " + kPanel + "CloseBtn\nwait 0.5\n");
    EXPECT_EQ(run.One("state\n")["dialog"], nullptr);
}

TEST(RapidTapEnvelope, ANewDaysAnswerAfterThePanelWentStillStartsTheDaysCount) {
    // Uses BonusRun itself, because TapRun waits for the envelope's answer and this test has to
    // remove the panel before it comes.
    BonusRun run(1, [](Options& o) { At2027January5(o); });
    run.Run("setpref RewardHbCounts int 10\nsetpref ServerTimeNowLianDianHB string 2027-01-04\nwait 1\n");
    // Lets the board's own question be answered first, so that the one still out later is the
    // envelope's.
    ASSERT_TRUE(FramesUntilAnswered(run));
    // There is no wait after the last click, which leaves the envelope's question for the day
    // unanswered.
    run.Run("click " + kHub + "HubBtn\nwait 0.5\nclick " + kHub + "BonusHubPanel/Main/Slots/Slot5/LianDianHBBtn/Button\n");
    engine::Node* panel = run.At(kBoard + "LianDianHB");
    ASSERT_NE(panel, nullptr);
    run.driver.Game().GetScene().Destroy(*panel);  // gone before the server answers
    // One frame lets the removal take effect before the answer is waited for.
    run.Run("frames 1\n");
    ASSERT_TRUE(FramesUntilAnswered(run));
    run.Run("frames 1\n");
    EXPECT_EQ(run.Pref("ServerTimeNowLianDianHB"), "2027-01-05");
    EXPECT_EQ(run.Pref("RewardHbCounts"), "0") << "the new day is stored, so its count must start with it";
}
