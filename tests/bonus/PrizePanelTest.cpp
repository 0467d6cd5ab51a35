// The phone-prize draw played headless through the desktop host app: the
// draws of a server day, the video draws, the light on the paid cell, a full
// cash bar paid as envelope money (also through a kill at any frame) and a
// full phone bar's claim with its address.
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <string>

#include "../LogWatch.h"
#include "BonusRun.h"
#include "bonus/PrizeBars.h"
#include "bonus/PrizeDraw.h"
#include "bonus/PrizePanel.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Text.h"
#include "host/AndroidCallBack.h"
#include "host/EnvelopeBalance.h"
#include "host/T.h"
#include "hostapp/DesktopHost.h"
#include "hostapp/HostAccount.h"

namespace {

using json = nlohmann::json;

// Strings at namespace scope are built in the order they are written in a file, so kBoard must
// stay above the paths made from it.
const std::string kBoard = "GameRoot/Canvas/StarGameMainView_English/";
const std::string kPanel = kBoard + "PrizePanel/";
const std::string kEnvelope = "GameRoot/Canvas/GiveHBPanel/";
const std::string kEntry = kBoard + "BonusHub/BonusHubPanel/Main/Slots/Slot7/PrizeEntry";

// Runs start on this day, so that a test can store today's draws.
constexpr const char* kToday = "2027-01-05";

// Starts the run at ten o'clock on kToday. Without it, the draws stored by Used would belong to
// another day than the server's and would be reset when the panel opens.
void OnToday(Options& o) { o.localTime = ParseLocalTime(std::string(kToday) + "T10:00:00"); }

// A game run with the steps these tests repeat. The steps are sent as script lines through Run, so
// a test presses the same buttons a player does and then reads the panel's state, its texts and
// the stored values.
struct PrizeRun : BonusRun {
    using BonusRun::BonusRun;
    // Today's draws used so far, as a earlier run of the day left them.
    void Used(int draws) {
        // Day and count are stored together, since a count counts for nothing without the day it
        // belongs to: the panel sets it to 0 when the stored day is an earlier one.
        Run(std::string("setpref PrizePanelDay string ") + kToday + "\nsetpref PrizePanelClickCount int " +
            std::to_string(draws) + "\n");
    }
    // The panel's node must exist in the scene, because the result of the lookup is dereferenced
    // at once.
    PrizePanel& Panel() { return *At(kBoard + "PrizePanel")->GetComponent<PrizePanel>(); }
    // Opens the panel from its entry in the bonus hub, and lets its server day come in.
    void Open(const std::string& prefs = {}) {
        // The caller's setpref lines run before the first wait, so the values are stored before
        // the board and the panel read them.
        Run(prefs + "wait 1\nclick " + kBoard + "BonusHub/HubBtn\nwait 0.5\nclick " + kEntry + "\nawait\nwait 0.5\n");
    }
    // A draw from the start button, run until the light has stopped.
    void DrawOnce() {
        Run("click " + kPanel + "Main/Start\n");
        // Runs one frame at a time, so the return is on the frame the light stops. The bound of
        // 600 frames ends the loop for a light that never stops, and the checks that follow then
        // fail instead of the test hanging.
        for (int frame = 0; frame < 600 && Panel().Drawing(); ++frame) Run("frames 1\n");
    }
    std::string Draws() { return Text(kPanel + "Main/Draws"); }
};

}  // namespace

TEST(PrizePanel, FourFreeDrawsThenEachDrawTakesOneWatchedVideoAndNoneAfterTen) {
    // With a fill rate of 1.0 a video is ready at each request, so no draw is lost to a missing
    // ad.
    PrizeRun run(1, [](Options& o) { o.fillRate = 1.0; });
    run.Open();
    EXPECT_EQ(run.One("state\n")["dialog"], "PrizePanel");
    EXPECT_EQ(run.Draws(), "Free draws left today: 4/4");
    // The stored count is read after each draw, so a draw that took two or none would be caught at
    // once and not just in the total.
    for (int draw = 1; draw <= 4; ++draw) {
        run.DrawOnce();
        EXPECT_EQ(run.Pref("PrizePanelClickCount"), std::to_string(draw));
    }
    EXPECT_EQ(run.Draws(), "Draws for a video left today: 6/6");

    // A press starts a video, not a draw; only the watched video draws, once.
    run.Run("click " + kPanel + "Main/Start\nframes 2\n");
    // Two frames after the press the video is showing: nothing is drawn yet, and the count is
    // still the 4 free draws.
    EXPECT_FALSE(run.Panel().Drawing());
    EXPECT_EQ(run.Pref("PrizePanelClickCount"), "4");
    // The video has to run its time before Close counts as watched. Two frames later the draw is
    // under way and already stored as the fifth.
    run.Run("wait 5.2\nclick HostApp/VideoAd/Close\nframes 2\n");
    EXPECT_TRUE(run.Panel().Drawing());
    EXPECT_EQ(run.Pref("PrizePanelClickCount"), "5");
    // Sends the success message by hand although the panel has no video outstanding. The count
    // must stay at 5, so a success is used up by the one draw it pays for.
    run.Run("wait 3\nhost PrizePanel VideoCallback suss\nframes 2\n");
    EXPECT_EQ(run.Pref("PrizePanelClickCount"), "5") << "a repeated success draws nothing";
    EXPECT_EQ(run.Draws(), "Draws for a video left today: 5/6");

    // Draws six to ten. The pauses keep each press clear of the short lock after the previous one,
    // which the next test runs into on purpose by pressing again after one second.
    for (int draw = 6; draw <= 10; ++draw) {
        run.Run("wait 3.1\nclick " + kPanel + "Main/Start\nwait 5.2\nclick HostApp/VideoAd/Close\nwait 3\n");
        EXPECT_EQ(run.Pref("PrizePanelClickCount"), std::to_string(draw));
    }
    EXPECT_EQ(run.Draws(), "No draws left today: come back tomorrow");
    // The calls line stands before the press so that the video requests of the earlier draws are
    // not counted among the calls checked next.
    run.Run("wait 3.1\ncalls\nclick " + kPanel + "Main/Start\nframes 2\n");
    EXPECT_TRUE(run.CallsTo("playRewardedVideo").empty()) << "no video is asked for past ten";
    EXPECT_EQ(run.Pref("PrizePanelClickCount"), "10");
}

TEST(PrizePanel, AVideoPressSaysWhatHappenedAndDrawsNothing) {
    // One press for a video and what the host answers to it. The script in after runs one frame
    // after the press, and the message is expected in one of two places: the host receiver's tip
    // or the panel's floating text.
    struct Case {
        const char* name;
        double fill;
        std::string after;
        std::string tip;       // the host receiver's
        std::string floating;  // the panel's own
    };
    const Case cases[] = {
        {"no video ready", 0.0, "frames 2\n", "The ad is not ready, please try again later", ""},
        {"closed early", 1.0, "host AndroidCallBack OnReward [\"-2,-1\",\"\"]\nframes 2\n", "Failed to claim the reward",
         ""},
        {"no video after all", 1.0, "host AndroidCallBack NoAdCallback\nframes 2\n", "Failed to load the ad", ""},
        {"a press inside the lock", 1.0, "wait 1\nclick " + kPanel + "Main/Start\nframes 1\n", "",
         "Please wait a moment, then try again"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrizeRun run(1, [&c](Options& o) {
            o.fillRate = c.fill;
            OnToday(o);
        });
        // Uses up the four free draws first; with one left, the press would draw at once and ask
        // for no video.
        run.Used(4);
        run.Open();
        run.Run("click " + kPanel + "Main/Start\nframes 1\n" + c.after);
        EXPECT_EQ(AndroidCallBack::Instance->ShownTip(), c.tip);
        // The floating text may not be in the scene at all, so a missing node is read as an empty
        // text and matches the rows that expect none.
        engine::Node* floating = run.At(kPanel + "Adtip/Text");
        EXPECT_EQ(floating ? floating->GetComponent<engine::Text>()->text : "", c.floating);
        // A draw is used up by a watched video alone, so after each of these endings the count is
        // the 4 stored before.
        EXPECT_EQ(run.Pref("PrizePanelClickCount"), "4");
        EXPECT_FALSE(run.Panel().Drawing());
    }
}

TEST(PrizePanel, EveryNoAdAnswerIsToldTheFourthToo) {
    PrizeRun run(1, [](Options& o) {
        o.fillRate = 1.0;
        OnToday(o);
    });
    run.Used(4);
    run.Open();
    // Five rounds, so that the tip is seen beyond the fourth answer as well. The four seconds
    // before each press outlast the press lock, and the wait at the end of a round gives its tip
    // time to go, so the next round does not read the old text.
    for (int i = 1; i <= 5; ++i) {
        run.Run("wait 4\nclick " + kPanel + "Main/Start\nframes 1\nhost AndroidCallBack NoAdCallback\nframes 2\n");
        EXPECT_EQ(AndroidCallBack::Instance->ShownTip(), "Failed to load the ad") << i;
        run.Run("wait 2.5\n");
    }
}

TEST(PrizePanel, TheDrawsResetOnAnotherWholeServerDateOnly) {
    std::string today;
    {
        // A first run on its own data learns which date the server gives; the rows below are built
        // from that date instead of a fixed one.
        PrizeRun run;
        run.Open();
        today = run.Pref("PrizePanelDay");
        // The length has to hold before going on, because substr(8) below takes the day of the
        // month from this string.
        ASSERT_EQ(today.size(), 10u) << "the server's whole date, yyyy-MM-dd";
    }
    struct Case {
        const char* name;
        std::string day;
        int stored;
        int count;
        std::string line;
    };
    // The stored date is compared as a whole. The same day number in another month starts a new
    // day, and so does a bare day number. A date after the server's keeps the used count, so a
    // server clock that goes back hands out no second set of draws.
    const Case cases[] = {
        {"the same server day", today, 7, 7, "Draws for a video left today: 3/6"},
        {"the same day, all used", today, 10, 10, "No draws left today: come back tomorrow"},
        {"another date", "2000-01-01", 10, 0, "Free draws left today: 4/4"},
        {"a later date: the server went back", "2999-01-01", 10, 10, "No draws left today: come back tomorrow"},
        {"the same day of another month", "2000-01-" + today.substr(8), 9, 0, "Free draws left today: 4/4"},
        {"a day of the month alone", today.substr(8), 9, 0, "Free draws left today: 4/4"},
        {"no day yet", "", 0, 0, "Free draws left today: 4/4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrizeRun run;
        // Both values are stored before the panel opens, since the day's reset happens on opening.
        run.Run("setpref PrizePanelDay string " + c.day + "\nsetpref PrizePanelClickCount int " +
                std::to_string(c.stored) + "\n");
        run.Open();
        EXPECT_EQ(run.Panel().clickCount, c.count);
        EXPECT_EQ(run.Pref("PrizePanelClickCount"), std::to_string(c.count));
        // Whole dates written yyyy-MM-dd compare as text in the order of time. The stored
        // 2999-01-01 is therefore expected to stay, while 2000-01-01 is replaced by today.
        EXPECT_EQ(run.Pref("PrizePanelDay"), c.day > today ? c.day : today);
        EXPECT_EQ(run.Draws(), c.line);
    }
}

TEST(PrizePanel, TheLightStopsOnThePaidCellAndTheBarShowsWhatItAdded) {
    PrizeRun run(7);
    run.Open();
    // Both bars are fetched once and read before and after each draw, so the test sees what a
    // single draw added.
    auto* hb = run.At(kPanel + "Main/Prize_HbProgress")->GetComponent<Prize_HbProgress>();
    auto* phone = run.At(kPanel + "Main/Prize_PhoneProgress")->GetComponent<Prize_PhoneProgress>();
    for (int draw = 1; draw <= 4; ++draw) {
        SCOPED_TRACE("draw " + std::to_string(draw));
        const int cashBefore = hb->Value();
        const int phoneBefore = phone->Value();
        run.DrawOnce();
        PrizePanel& panel = run.Panel();
        ASSERT_FALSE(panel.Drawing());
        // panel.random is an index into kPrizes, while the light runs over cells. The two
        // numberings are separate, and prize.cell is what links them.
        const PrizeDraw::Prize& prize = PrizeDraw::kPrizes[static_cast<std::size_t>(panel.random)];
        EXPECT_EQ(panel.index, prize.cell) << "the lit cell is the paid prize's";
        EXPECT_EQ(panel.targetIndex, prize.cell);
        // Cash is compared in tenths, as the prize table gives it. The difference equals the
        // prize's amount as long as the bar stays below its goal, where Added would cut the amount
        // short.
        EXPECT_EQ(hb->Value() - cashBefore, prize.bar == PrizeDraw::Bar::Cash ? prize.amount : 0);
        EXPECT_EQ(phone->Value() - phoneBefore, prize.bar == PrizeDraw::Bar::Phone ? prize.amount : 0);
        EXPECT_EQ(run.Text(kPanel + "Main/Prize_HbProgress/Text"), PrizeDraw::CashText(hb->Value()));
        EXPECT_EQ(run.Text(kPanel + "Main/Prize_PhoneProgress/Text"), std::to_string(phone->Value()) + "/100");
        // The Plus sign belongs to the bar that gained something. The other bar must not show one,
        // and a prize for neither bar shows none.
        EXPECT_EQ(run.Shown(kPanel + "Main/Prize_HbProgress/Plus"), prize.bar == PrizeDraw::Bar::Cash);
        EXPECT_EQ(run.Shown(kPanel + "Main/Prize_PhoneProgress/Plus"), prize.bar == PrizeDraw::Bar::Phone);
        // Gives this draw's Plus time to go, because the next round expects one on its own bar
        // alone.
        run.Run("wait 2.1\n");
    }
}

TEST(PrizePanel, APrizeIsStoredWhenDrawnSoAKillDuringTheLightKeepsIt) {
    // Made in the parent process, so the directory outlives the killed child and can be read
    // afterwards.
    TempDir data;
    // The block runs in a child process. SIGKILL cannot be handled, so no destructor and no exit
    // code runs there, and what is found below had already been written when the light was five
    // frames on its way.
    EXPECT_EXIT(
        {
            PrizeRun run(1, [&](Options& o) { o.dataDir = data.Path().string(); });
            run.Open();
            run.Run("click " + kPanel + "Main/Start\nframes 5\n");
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    auto prefs = engine::PrefStore::Open(data.Path() / "prefs.db");
    // Shows that the press was a draw at all; without it, the comparison of the bars below could
    // hold with nothing drawn.
    EXPECT_EQ(prefs->GetInt("PrizePanelClickCount"), 1);
    // Replayed with the same seed: the same prize is the one kept.
    PrizeRun again(1);
    again.Open();
    again.DrawOnce();
    // Both bars are compared, so the test need not know which prize the seed gives or which bar it
    // goes to.
    EXPECT_EQ(prefs->GetFloat("Prize_HbProgressMoney"), again.driver.Game().Prefs().GetFloat("Prize_HbProgressMoney"));
    EXPECT_EQ(prefs->GetFloat("Prize_PhoneProgressphone"),
              again.driver.Game().Prefs().GetFloat("Prize_PhoneProgressphone"));
}

TEST(PrizePanel, BarsThatAreNotFullOnlySayWhatIsMissing) {
    PrizeRun run;
    // Each bar is one smallest step below its goal: 999 of 1000 tenths, and 99 of 100 pieces.
    // Rounding either up would open a claim too early.
    run.Open("setpref Prize_HbProgressMoney float 99.9\nsetpref Prize_PhoneProgressphone float 99\n");
    EXPECT_EQ(run.Text(kPanel + "Main/Prize_HbProgress/Text"), "99.9/100");
    EXPECT_EQ(run.Text(kPanel + "Main/Prize_PhoneProgress/Text"), "99/100");
    run.Run("click " + kPanel + "Main/Prize_HbProgress/Button\nframes 2\n");
    EXPECT_EQ(AndroidCallBack::Instance->ShownTip(), "Withdrawal requirement not met");
    EXPECT_EQ(run.One("state\n")["dialog"], "PrizePanel");
    // The wait lets the first tip go before the other button is pressed, so the two messages
    // cannot be mixed up.
    run.Run("wait 2.5\nclick " + kPanel + "Main/Prize_PhoneProgress/Button\nframes 2\n");
    EXPECT_EQ(AndroidCallBack::Instance->ShownTip(), "Collect all the phone pieces first");
    EXPECT_EQ(run.One("state\n")["dialog"], "PrizePanel");
}

namespace {

// The same money as seen in different places: the balance in memory, the balance in the store and
// the host's envelope wallet, all in hundredths of a yuan. The bar is in tenths, so a full bar
// reads 1000 where its payment reads 10000.
struct Money {
    int balance, stored, wallet, bar;
};

// The store holds floats, which cannot hold most decimal fractions exactly. Rounding to the
// nearest whole number keeps a value that lies just under its hundredth or tenth from being cut
// down by one.
Money MoneyIn(PrizeRun& run) {
    return {EnvelopeBalance::Hundredths(),
            static_cast<int>(std::lround(run.driver.Game().Prefs().GetFloat("playerYuE") * 100.0f)),
            run.driver.Game().Desktop()->Account().EnvelopeWallet(),
            static_cast<int>(std::lround(run.driver.Game().Prefs().GetFloat("Prize_HbProgressMoney") * 10.0f))};
}

// Closing the envelope is the claim itself: the balance is still 0 while the envelope shows and
// 10000 once these lines have run.
const std::string kClaim = "wait 3.2\nclick " + kEnvelope + "Panel/CloseBtn\nframes 2\n";

}  // namespace

TEST(PrizePanel, AFullCashBarPaysItsHundredYuanAsEnvelopeMoneyOnceAndStartsAgain) {
    PrizeRun run;
    // Stores a bar that is already full, so the test needs no draws to reach the payment.
    run.Open("setpref Prize_HbProgressMoney float 100\n");
    EXPECT_EQ(run.Text(kPanel + "Main/Prize_HbProgress/Text"), "100/100");
    run.Run("click " + kPanel + "Main/Prize_HbProgress/Button\nframes 2\n");
    EXPECT_EQ(run.One("state\n")["dialog"], "GiveHBPanel");
    EXPECT_EQ(run.Text(kEnvelope + "Panel/Amount"), "100.00 yuan");
    // The press on the bar opens the envelope and credits nothing yet. That keeps the bar full if
    // the game ends before the claim.
    EXPECT_EQ(MoneyIn(run).balance, 0) << "paid when claimed";
    run.Run(kClaim);
    // Read once after the claim, so the four values compared below come from the same moment.
    const Money after = MoneyIn(run);
    EXPECT_EQ(after.balance, 10000);
    EXPECT_EQ(after.stored, 10000);
    EXPECT_EQ(after.wallet, 10000);
    EXPECT_EQ(after.bar, 0);
    EXPECT_EQ(run.Text(kPanel + "Main/Prize_HbProgress/Text"), "0/100");
    // Empty again: its button only tips, and the cash prizes are back in the table.
    run.Run("wait 0.5\nclick " + kPanel + "Main/Prize_HbProgress/Button\nframes 2\n");
    EXPECT_EQ(run.One("state\n")["dialog"], "PrizePanel");
    // A second payment for the same bar would show here as 20000.
    EXPECT_EQ(MoneyIn(run).balance, 10000);
}

TEST(PrizePanel, AKillAtAnyFrameOfAFullCashBarsCreditKeepsTheBalanceTheStoreAndTheHostsWalletEqual) {
    // Killed this many frames after the bar's press (-1: not pressed) or after the envelope's claim.
    struct Kill {
        int afterPress;
        int afterClaim;
    };
    // The rows lie on both sides of the moment the money moves. The first four end with the
    // envelope opened but not claimed, and the last four end 0 to 30 frames after the claim, when
    // balance, store and wallet must all have changed.
    const Kill kills[] = {{0, -1}, {1, -1}, {2, -1}, {100, -1}, {-1, 0}, {-1, 1}, {-1, 2}, {-1, 30}};
    for (const Kill& kill : kills) {
        SCOPED_TRACE("killed " + std::to_string(kill.afterPress) + " frames after the press, " +
                     std::to_string(kill.afterClaim) + " after the claim");
        TempDir data;
        // The child and the run after it get the same data directory, so the second run is a
        // restart of the killed game.
        auto inData = [&data](Options& o) { o.dataDir = data.Path().string(); };
        EXPECT_EXIT(
            {
                PrizeRun run(1, inData);
                run.Open("setpref Prize_HbProgressMoney float 100\n");
                run.Run("click " + kPanel + "Main/Prize_HbProgress/Button\n");
                if (kill.afterPress >= 0) {
                    run.Run("frames " + std::to_string(kill.afterPress) + "\n");
                } else {
                    run.Run("wait 3.2\nclick " + kEnvelope + "Panel/CloseBtn\nframes " +
                            std::to_string(kill.afterClaim) + "\n");
                }
                std::raise(SIGKILL);
            },
            ::testing::KilledBySignal(SIGKILL), "");
        PrizeRun run(1, inData);
        // Gives the restarted game a second to load its values and settle with the host before the
        // amounts are compared.
        run.Run("wait 1\n");
        const Money restarted = MoneyIn(run);
        EXPECT_EQ(restarted.balance, restarted.stored);
        EXPECT_EQ(restarted.balance, restarted.wallet);
        // Zero frames after the claim counts as paid: the click alone must leave the money in all
        // three places and the bar empty.
        const bool paid = kill.afterClaim >= 0;
        EXPECT_EQ(restarted.balance, paid ? 10000 : 0);
        EXPECT_EQ(restarted.bar, paid ? 0 : 1000) << "the bar is full until it has paid, then empty";
        // What a kill left unpaid is paid on the next claim, once.
        if (!paid) {
            // The bar is still at 1000 here, so the same hundred yuan is offered again and claimed
            // through the normal path.
            run.Open();
            run.Run("click " + kPanel + "Main/Prize_HbProgress/Button\nframes 2\n" + kClaim);
        }
        // Read for all rows, including those paid before the kill. A payment made a second time on
        // restart or on the new claim would give 20000.
        const Money settled = MoneyIn(run);
        EXPECT_EQ(settled.balance, 10000);
        EXPECT_EQ(settled.stored, 10000);
        EXPECT_EQ(settled.wallet, 10000);
        EXPECT_EQ(settled.bar, 0);
    }
}

TEST(PrizePanel, AFullPhoneBarClaimsThePhoneWithTheAddressAndTheHostRecordsItOnce) {
    // This run uses the desktop host, which answers the claim by itself, so the test sends no
    // answer of its own.
    PrizeRun run;
    run.Open("setpref Prize_PhoneProgressphone float 100\n");
    EXPECT_EQ(run.Text(kPanel + "Main/Prize_PhoneProgress/Status"), "");
    // A full phone bar opens the address form instead of an envelope: the claim needs to know
    // where the phone goes.
    run.Run("click " + kPanel + "Main/Prize_PhoneProgress/Button\nframes 2\n");
    EXPECT_EQ(run.One("state\n")["dialog"], "AddressUI");

    // An empty form claims nothing and says why.
    run.Run("click GameRoot/Canvas/AddressUI/Panel/Save\nframes 2\n");
    EXPECT_EQ(AndroidCallBack::Instance->ShownTip(), "Fill in your name, phone number and address first");
    // Nothing is stored for the refused form, so no claim is left over that a later opening would
    // send again.
    EXPECT_EQ(run.Pref("PrizePanelPhoneClaim"), "");

    // Goes back to the bar's button for the form and fills its three fields. The calls line comes
    // right before Save, so the claim found next is the one this press sends.
    run.Run("wait 2.5\nclick " + kPanel + "Main/Prize_PhoneProgress/Button\nwait 0.5\n"
            "type GameRoot/Canvas/AddressUI/Panel/People Ada Lovelace\n"
            "type GameRoot/Canvas/AddressUI/Panel/Phone +44 20 7946 0000\n"
            "type GameRoot/Canvas/AddressUI/Panel/Address 12 St James's Square, London\n"
            "calls\nclick GameRoot/Canvas/AddressUI/Panel/Save\nframes 3\n");
    const std::vector<json> sent = run.CallsTo("claimPhonePrize");
    ASSERT_EQ(sent.size(), 1u);
    // The host gets the claim as one string argument that holds JSON itself, so the argument is
    // parsed a second time.
    const json claim = json::parse(sent[0][0].get<std::string>());
    // Object names the receiver of the host's answer, the same PrizePanel the answers further down
    // are sent to.
    EXPECT_EQ(claim["Object"], "PrizePanel");
    EXPECT_EQ(claim["People"], "Ada Lovelace");
    EXPECT_EQ(claim["Address"], "12 St James's Square, London");
    EXPECT_EQ(run.Text(kPanel + "Main/Prize_PhoneProgress/Status"),
              "Claim received: the phone will be sent to your address");
    // The host keeps its claims as the text of a JSON array. One entry with the Id that was sent
    // shows that the claim was recorded, and recorded once.
    const json recorded = json::parse(run.One("hostpref phonePrizeClaims\n")["value"].get<std::string>());
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0]["Id"], claim["Id"]);
    EXPECT_EQ(recorded[0]["Phone"], "+44 20 7946 0000");

    // Claimed: no second form is offered, and a new opening asks the host nothing more.
    EXPECT_FALSE(run.Shown(kPanel + "Main/Prize_PhoneProgress/Button"));
    // Closes the panel and comes back through the hub, as the opening is the moment when an
    // unanswered claim would be sent again.
    run.Run("click " + kPanel + "Main/Close\nwait 0.5\nclick " + kBoard + "BonusHub/HubBtn\nwait 0.5\nclick " + kEntry +
            "\nwait 0.5\n");
    EXPECT_EQ(run.One("state\n")["dialog"], "PrizePanel");
    EXPECT_TRUE(run.CallsTo("claimPhonePrize").empty());
    // An answer for another claim changes nothing.
    LogWatch log("no claim of this panel");
    // An answer counts for the claim whose Id it carries. This one carries an Id of zeros, so the
    // refusal is logged and the received claim keeps its status.
    run.Run("host PrizePanel onPhonePrizeCallBack [\"refused\",\"0000000000000000\"]\nframes 1\n");
    EXPECT_EQ(log.seen.size(), 1u);
    EXPECT_EQ(run.Text(kPanel + "Main/Prize_PhoneProgress/Status"),
              "Claim received: the phone will be sent to your address");
}

TEST(PrizePanel, AClaimWithoutAnAnswerIsAskedAgainWhenThePanelOpensAndARefusalMayBeClaimedAgain) {
    // The scripted host gives no answer to the claim on its own, which holds it in the waiting
    // state until the test sends one.
    PrizeRun run(1, "script");
    // Stores what an earlier run leaves when it ends between sending and answer: a claim with an
    // Id and an empty Answer, and the three fields of the form.
    run.Run("answer isIBU true\nsetpref Prize_PhoneProgressphone float 100\nsetpref peopleInput string Ada\n"
            "setpref phoneInput string 1\nsetpref addressInput string London\n"
            "setpref PrizePanelPhoneClaim string {\"Id\":\"00000000000000ab\",\"Answer\":\"\"}\n");
    run.Run("calls\n");
    run.Open();
    std::vector<json> sent = run.CallsTo("claimPhonePrize");
    ASSERT_EQ(sent.size(), 1u);
    // The claim goes out again under its stored Id, not a new one, so that the answer still
    // matches it.
    EXPECT_EQ(json::parse(sent[0][0].get<std::string>())["Id"], "00000000000000ab");
    EXPECT_EQ(run.Text(kPanel + "Main/Prize_PhoneProgress/Status"), "Claim sent: waiting for the answer");
    // The answer carries the claim's own Id and is a refusal. It clears the stored claim, and that
    // brings the button back although the bar was never emptied.
    run.Run("host PrizePanel onPhonePrizeCallBack [\"no address\",\"00000000000000ab\"]\nframes 1\n");
    EXPECT_EQ(run.Pref("PrizePanelPhoneClaim"), "");
    EXPECT_EQ(run.Text(kPanel + "Main/Prize_PhoneProgress/Status"), "");
    EXPECT_TRUE(run.Shown(kPanel + "Main/Prize_PhoneProgress/Button")) << "the claim may be made again";
    EXPECT_EQ(AndroidCallBack::Instance->ShownTip(), "Failed to claim the reward");
}

TEST(PrizePanel, DamagedStoredValuesReadWithinTheirRangesWithALogLine) {
    struct Case {
        const char* prefs;
        std::string cash, phone;
        int draws;
    };
    // A value outside its range reads as 0, not as the nearest limit: a phone bar of 250 must not
    // turn into a full one that can be claimed. Inside the range it is rounded to the bar's unit,
    // so 12.34 becomes 12.3 and 7.6 pieces become 8. Counts of 99 and -3 lie outside the ten draws
    // of a day and read as 0.
    const Case cases[] = {
        {"setpref Prize_HbProgressMoney float -5\nsetpref Prize_PhoneProgressphone float 250\n", "0/100", "0/100", 0},
        {"setpref Prize_HbProgressMoney float 12.34\nsetpref Prize_PhoneProgressphone float 7.6\n", "12.3/100", "8/100", 0},
        {"setpref PrizePanelClickCount int 99\n", "0/100", "0/100", 0},
        {"setpref PrizePanelClickCount int -3\n", "0/100", "0/100", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefs);
        PrizeRun run(1, OnToday);
        // Stores today as the day of the draws. Otherwise the opening would reset the count as an
        // old day's, and the rows with a damaged count would pass without testing anything.
        run.Used(0);
        run.Run(c.prefs);
        run.Open();
        EXPECT_EQ(run.Text(kPanel + "Main/Prize_HbProgress/Text"), c.cash);
        EXPECT_EQ(run.Text(kPanel + "Main/Prize_PhoneProgress/Text"), c.phone);
        EXPECT_EQ(run.Panel().clickCount, c.draws);
    }
    // The watch starts after the rows above, so the one line it expects comes from the single
    // damaged bar of this run.
    LogWatch log("outside");
    PrizeRun run;
    run.Open("setpref Prize_HbProgressMoney float 150\n");
    EXPECT_EQ(log.seen.size(), 1u) << "a damaged bar is logged";
    // The corrected value replaces the damaged one in the store, so the next start reads a value
    // within the range.
    EXPECT_EQ(run.Pref("Prize_HbProgressMoney"), "0.0") << "and stored as it reads";
}
