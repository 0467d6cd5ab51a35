// The yuan withdrawal screen, reached from the board's envelope balance in
// cash mode: what it asks of the host, and how the host's answers change the
// balance (once, by the tier requested) whenever they come.
#include <gtest/gtest.h>

#include <csignal>

#include "../app/DriverFixture.h"
#include "../host/WithdrawalRequestText.h"
#include "OpenDialogs.h"
#include "app/StarfoldGame.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/AndroidCallBack.h"
#include "host/EnvelopeBalance.h"
#include "host/T.h"
#include "hostapp/DesktopHost.h"
#include "screens/GiveHBDoubleView.h"
#include "screens/WithdrawalPanel.h"
#include "views/WorldUnits.h"

namespace {

using json = nlohmann::json;

constexpr const char* kBoard = "GameRoot/Canvas/StarGameMainView_English/";
constexpr const char* kScreen = "GameRoot/Canvas/WithdrawalPanel/Panel/";

std::string Text(DriverRun& run, const std::string& path) { return run.One("text " + path + "\n")["text"]; }
// Find gives null for a path that isn't there, so a caller that may meet a missing node has to
// check before using it.
engine::Node* At(DriverRun& run, const std::string& path) { return run.driver.Game().GetScene().Root().Find(path); }
// Only builds a line of script. Nothing is pressed until the text goes to Run, which lets a test
// join several clicks and waits into one call.
std::string Click(const std::string& part) { return "click " + std::string(kScreen) + part + "\n"; }
// The frame after the host's message lets the answer reach the game before the next check reads
// the balance or the labels.
std::string Answer(const std::string& text) { return "host WithdrawalPanel onTXCallBack " + text + "\nframes 1\n"; }
// Whole hundredths of a yuan, so 12.34 yuan is 1234 and the 100 yuan tier takes 10000. Counting in
// integers lets the tests compare exactly.
int Balance() { return EnvelopeBalance::Hundredths(); }
// The "wxtx" requests sent since the last look at the calls, without their ids.
std::vector<json> Requests(DriverRun& run) {
    std::vector<json> requests;
    // Each request is kept as an array of its first argument alone, the shape the expected values
    // are written in. The id is dropped because a test can't know it beforehand.
    for (const json& args : run.CallsTo("wxtx")) requests.push_back(json::array({WithoutRequestId(args[0])}));
    return requests;
}
std::string FloatingTip(DriverRun& run) {
    engine::Node* tip = At(run, "GameRoot/Canvas/WithdrawalPanel/Adtip/Text");
    // The label exists only for about a second after a refused press, so a missing node reads as
    // no tip rather than as an error.
    return tip ? tip->GetComponent<engine::Text>()->text : "";
}
// True only when the button both accepts clicks and shows its enabled picture. A false result can
// come from either one, so EXPECT_FALSE does not prove that both changed.
bool WithdrawUsable(DriverRun& run) {
    engine::Node* button = At(run, std::string(kScreen) + "WithdrawBtn");
    return button->GetComponent<engine::Button>()->interactable &&
           button->GetComponent<engine::Image>()->sprite == WithdrawalPanel::kTrueSprite;
}

// A host that answers only what the test says, in cash mode, with the yuan
// screen opened from the board at a balance of `yuan`.
struct YuanRun : DriverRun {
    // The test's own adjustment runs after the host is set to "script", so it can add to the
    // options, such as a data folder, or replace them.
    explicit YuanRun(const std::string& yuan, const std::function<void(Options&)>& adjust = {})
        : DriverRun(1, [&](Options& o) {
              o.host = "script";
              if (adjust) adjust(o);
          }) {
        // The cash mode answer and the stored balance are given before the first wait, so the
        // board comes up with both. The closing "calls" counts as a look at the calls, so requests
        // read later are those the test itself caused.
        Run("answer isIBU true\nsetpref playerYuE float " + yuan + "\nwait 1\nclick " + kBoard + "YuE\nwait 0.5\ncalls\n");
    }
};

}  // namespace

TEST(YuanWithdrawal, TheBoardsEnvelopeBalanceOpensTheScreenAndTheBackKeyClosesIt) {
    YuanRun run("12.34");
    EXPECT_EQ(Text(run, std::string(kBoard) + "YuE/Value"), "12.34");
    EXPECT_EQ(run.One("state\n")["dialog"], "WithdrawalPanel");
    EXPECT_EQ(T::panelManger, BoardDialogs::kBackKeyWithdrawal);
    EXPECT_EQ(Text(run, std::string(kScreen) + "Balance"), "Balance: 12.34 yuan");
    const char* tiers[] = {"100 yuan", "150 yuan", "200 yuan", "300 yuan"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Text(run, std::string(kScreen) + "Tiers/Tier" + std::to_string(i + 1) + "/Label"), tiers[i]);
    // The first back press is taken by the open dialog, which gives up its marker as it closes.
    // With the marker at -1, the second press below finds no dialog to close.
    run.Run("host StarGameMainView_English onBackPressed 1\nwait 0.5\n");
    EXPECT_EQ(run.One("state\n")["dialog"], nullptr);
    EXPECT_EQ(T::panelManger, -1);
    run.Run("host StarGameMainView_English onBackPressed 1\nwait 0.5\n");
    EXPECT_EQ(run.One("state\n")["view"], "StarGameMainView_English") << "then the key goes to the scene root again";
}

TEST(YuanWithdrawal, ThePlainBoardHasNoEnvelopeBalance) {
    DriverRun run(1, "script");
    run.Run("wait 1\n");
    engine::Node* balance = At(run, std::string(kBoard) + "YuE");
    ASSERT_TRUE(balance);
    EXPECT_FALSE(balance->ActiveInHierarchy());
}

// Each case gets a fresh game. The first tier is the one chosen at opening, so a case with an
// empty choice asks for 100 yuan.
TEST(YuanWithdrawal, WithdrawAsksTheHostOnlyForATierTheBalanceCovers) {
    struct Case {
        const char* balance;
        std::string choice;  // lines before the press
        json request;        // the "wxtx" call, or null
        std::string tip;
    };
    const std::string low = "Your balance is too low for this amount";
    // The limits are tested from both sides: 99.99 is one hundredth short of 100 and is refused,
    // while a balance equal to the tier is enough. The amount in the request is in hundredths, so
    // 150 yuan is sent as 15000.
    const Case cases[] = {
        {"99.99", "", nullptr, low},
        {"100", "", json::array({"WithdrawalPanel,10000,6"}), ""},
        {"120", Click("Tiers/Tier2"), nullptr, low},
        {"150", Click("Tiers/Tier2"), json::array({"WithdrawalPanel,15000,6"}), ""},
        {"300", Click("Tiers/Tier4"), json::array({"WithdrawalPanel,30000,6"}), ""},
        {"300", Click("Agree"), nullptr, ""},  // the agreement is off: the button does nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.balance) + " " + c.choice);
        YuanRun run(c.balance);
        run.Run(c.choice + Click("WithdrawBtn") + "frames 1\n");
        const std::vector<json> requests = Requests(run);
        // A null request means that no call at all may be made, so it becomes an empty list rather
        // than a list holding a null.
        EXPECT_EQ(requests, c.request.is_null() ? std::vector<json>{} : std::vector<json>{c.request});
        EXPECT_EQ(FloatingTip(run), c.tip);
        // The button stays usable after a refusal for low balance, since nothing is pending. It is
        // shut in two cases: a request was sent, or the agreement was switched off.
        EXPECT_EQ(WithdrawUsable(run), c.request.is_null() && c.choice != Click("Agree")) << "shut while it waits";
    }
}

TEST(YuanWithdrawal, TheInsufficientBalanceLabelRisesAndFadesAtOnceAndGoesAfterASecond) {
    YuanRun run("99.99");
    run.Run(Click("WithdrawBtn") + "frames 1\n");
    engine::Node* label = At(run, "GameRoot/Canvas/WithdrawalPanel/Adtip");
    ASSERT_TRUE(label);
    // The node removes itself, so the plain pointer can't tell whether it still exists. The ref
    // gives null once it is gone, and the label is read only after that check.
    const engine::NodeRef ref = label->Ref();
    const float start = label->rect.anchoredPosition.y;
    run.Run("wait 0.5\n");
    ASSERT_TRUE(ref.Get());
    const float alpha = label->GetComponent<engine::CanvasGroup>()->alpha;
    EXPECT_GT(alpha, 0.1f) << "fading, not gone";
    EXPECT_LT(alpha, 0.9f) << "fading from the start";
    // Positions are in canvas units, so the rise is divided by kWorldUnit to compare it with the 2
    // units of the full path. Halfway through, the limits are wide enough not to depend on the
    // exact easing.
    const float risen = (label->rect.anchoredPosition.y - start) / kWorldUnit;
    EXPECT_GT(risen, 0.2f);
    EXPECT_LT(risen, 1.8f) << "on its way up 2 units";
    // Together with the first frame and the 0.5 s above, this goes just past one second.
    run.Run("wait 0.55\n");
    EXPECT_FALSE(ref.Get()) << "removed after 1 s";
}

TEST(YuanWithdrawal, TheHostsAnswersChangeTheBalanceOnceByTheTierRequested) {
    YuanRun run("150");
    // Pressed twice, then another tier chosen while the request waits.
    run.Run(Click("WithdrawBtn") + "frames 1\n" + Click("WithdrawBtn") + "frames 1\n" + Click("Tiers/Tier2"));
    EXPECT_EQ(run.CallsTo("wxtx").size(), 1u) << "a pending request is not sent again";
    EXPECT_EQ(Text(run, std::string(kScreen) + "Pending"), "Waiting for the answer to your request");
    EXPECT_TRUE(At(run, std::string(kScreen) + "Pending")->ActiveInHierarchy());
    run.Run(Answer("suss"));
    // 15000 less the 10000 requested leaves 5000. Had the tier chosen during the wait counted,
    // 15000 would have been taken and nothing left.
    EXPECT_EQ(Balance(), 5000);
    // The preference holds yuan as a float, while the running balance is in hundredths, so both
    // forms are checked after the deduction.
    EXPECT_EQ(run.One("pref playerYuE\n")["value"], 50.0);
    EXPECT_EQ(Text(run, std::string(kScreen) + "Balance"), "Balance: 50.00 yuan");
    EXPECT_EQ(Text(run, std::string(kBoard) + "YuE/Value"), "50.00");
    EXPECT_EQ(AndroidCallBack::Instance->ShownTip(), "100.00 yuan withdrawn, balance 50.00 yuan");
    EXPECT_TRUE(WithdrawUsable(run));
    EXPECT_FALSE(At(run, std::string(kScreen) + "Pending")->ActiveInHierarchy());
    // The same answer again, or a late one with no request waiting, changes nothing.
    run.Run(Answer("suss") + "wait 1\n" + Answer("suss"));
    EXPECT_EQ(Balance(), 5000);
    EXPECT_TRUE(run.CallsTo("envelopeCredit").empty()) << "a withdrawal is the host's own payment, not a credit";
}

TEST(YuanWithdrawal, AnUnansweredRequestOpensTheButtonAfterAMinuteAndItsLateAnswerCountsOnce) {
    YuanRun run("250");
    run.Run(Click("WithdrawBtn") + "frames 1\n");
    ASSERT_EQ(Requests(run).size(), 1u);
    // With the frame already run, this stops shortly before 60 s, and the 0.3 s that follows
    // crosses it. The two checks therefore pin the limit to a narrow span around one minute.
    run.Run("wait 59.7\n");
    EXPECT_FALSE(WithdrawUsable(run)) << "shut within the minute";
    run.Run("wait 0.3\n");
    EXPECT_TRUE(WithdrawUsable(run));
    EXPECT_EQ(Text(run, std::string(kScreen) + "Pending"), "No answer yet. You can ask again");
    // The 100 a late answer may still take is not offered again: 200 is beyond the 150 left.
    run.Run(Click("Tiers/Tier3") + Click("WithdrawBtn") + "frames 1\n");
    EXPECT_TRUE(Requests(run).empty());
    EXPECT_EQ(FloatingTip(run), "Your balance is too low for this amount");
    // The first 100 is still held back from the 250, which leaves 150. That equals the second
    // tier, so this request goes out while the first is still unanswered.
    run.Run(Click("Tiers/Tier2") + Click("WithdrawBtn") + "frames 1\n");
    EXPECT_EQ(Requests(run), std::vector<json>{json::array({"WithdrawalPanel,15000,6"})});
    // The late answer (a host without ids answers the oldest request), then the second's.
    run.Run(Answer("suss"));
    // The first answer settles the older request: 25000 less 10000 is 15000, not the 10000 that
    // the newer 150 yuan request would have left.
    EXPECT_EQ(Balance(), 15000);
    // The first of these answers takes the remaining 15000. The second finds no request waiting
    // and must not push the balance below zero.
    run.Run(Answer("suss") + Answer("suss"));
    EXPECT_EQ(Balance(), 0) << "each request once";
    EXPECT_TRUE(WithdrawUsable(run));
    EXPECT_FALSE(At(run, std::string(kScreen) + "Pending")->ActiveInHierarchy());
}

TEST(YuanWithdrawal, AnotherAnswerSaysWhatTheHostSaidAndLeavesTheBalance) {
    YuanRun run("120");
    run.Run(Click("WithdrawBtn") + "frames 1\n" + Answer("账户余额不足"));
    EXPECT_EQ(Balance(), 12000);
    EXPECT_EQ(AndroidCallBack::Instance->ShownTip(), "Withdrawal not made: 账户余额不足");
    EXPECT_TRUE(WithdrawUsable(run));
    run.Run(Click("WithdrawBtn") + "frames 1\n");
    // Nothing has looked at the calls since the screen opened, so the count covers both the
    // refused request and the new one.
    EXPECT_EQ(run.CallsTo("wxtx").size(), 2u) << "the player may ask again";
}

// The screen is closed before the host answers, so both the deduction and the tier it uses must
// outlast the visible dialog.
TEST(YuanWithdrawal, AnAnswerAfterTheScreenClosedStillTakesTheRequestedTierOnce) {
    YuanRun run("200");
    run.Run(Click("Tiers/Tier3") + Click("WithdrawBtn") + "frames 1\n" + Click("CloseBtn") + "wait 0.5\n");
    ASSERT_EQ(run.One("state\n")["dialog"], nullptr);
    run.Run(Answer("suss") + Answer("suss"));
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(Text(run, std::string(kBoard) + "YuE/Value"), "0.00");
}

// The folder belongs to the parent process, so the store can be opened again after the child that
// wrote it has died.
TEST(YuanWithdrawal, AGameKilledRightAfterADeductionKeepsIt) {
    TempDir data;
    // The game runs in a child process. SIGKILL can't be caught, so no destructor or exit handler
    // gets to save anything: the deduction has to be on disk by the end of the frame that
    // delivered the answer.
    EXPECT_EXIT(
        {
            YuanRun run("150", [&](Options& o) { o.dataDir = data.Path().string(); });
            run.Run(Click("WithdrawBtn") + "frames 1\n" + "host WithdrawalPanel onTXCallBack suss\nframes 1\n");
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    auto prefs = engine::PrefStore::Open(data.Path() / "prefs.db");
    EXPECT_EQ(prefs->GetFloat("playerYuE"), 50.0f);
}

TEST(YuanWithdrawal, EnvelopesFromNothingReachTheWithdrawalLineExactlyAndTheHostKeepsTheSameWallet) {
    DriverRun run;  // the desktop host app, in cash mode
    run.Run("wait 1\n");
    ASSERT_EQ(Balance(), 0);
    int envelopes = 0;
    run.Run("open " + std::to_string(GiveHBDoubleView::kIndex) + "\nframes 1\n");
    // The count starts at 1 because opening the dialog has already given one envelope. The limit
    // of 2000 ends the loop if the balance never reaches the line, and the check below then fails
    // instead of hanging.
    for (envelopes = 1; Balance() < EnvelopeBalance::kWithdrawalLine && envelopes < 2000; ++envelopes) {
        GiveHBDoubleView::Open();  // the next envelope while the dialog is shown
    }
    // The loop stops at the first balance on or over the line, so this also proves that the last
    // envelope lands on exactly 100.00 and doesn't overshoot.
    EXPECT_EQ(Balance(), 10000) << "after " << envelopes << " envelopes";
    EXPECT_EQ(T::playerYuE, 100.0f);
    EXPECT_EQ(run.driver.Game().Desktop()->Account().EnvelopeWallet(), 10000);
    // The envelope dialog is closed before the board's balance is pressed, and "calls" passes over
    // everything recorded during the envelopes, so only the withdrawal is left to compare.
    run.Run("wait 3.2\nclick GameRoot/Canvas/GiveHBDoubleView/Panel/CloseBtn\nwait 0.5\nclick " + std::string(kBoard) +
            "YuE\nwait 0.5\ncalls\n" + Click("WithdrawBtn") + "frames 1\n");
    EXPECT_EQ(Requests(run), std::vector<json>{json::array({"WithdrawalPanel,10000,6"})});
    run.Run("frames 2\n");  // the host's answer
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(run.driver.Game().Desktop()->Account().EnvelopeWallet(), 0) << "the host paid it from the same wallet";
    EXPECT_EQ(AndroidCallBack::Instance->ShownTip(), "100.00 yuan withdrawn, balance 0.00 yuan");
}

TEST(YuanWithdrawal, TheDesktopHostsWalletAgreesWithTheBalanceAfterEnvelopesAndWithdrawals) {
    DriverRun run;  // the desktop host app, in cash mode
    run.Run("wait 1\n");
    DesktopHost& host = *run.driver.Game().Desktop();
    run.Run("open " + std::to_string(GiveHBDoubleView::kIndex) + "\nframes 1\n");
    auto envelopes = [&](int count) {
        for (int i = 0; i < count; ++i) GiveHBDoubleView::Open();
    };
    envelopes(700);  // past 100: about 110 to 95, then 0.01 each
    // Strictly more than 100 yuan, so that something is left after the withdrawal and the final
    // comparisons are not just zero against zero.
    ASSERT_GT(Balance(), 10000);
    const int before = Balance();
    run.Run("wait 3.2\nclick GameRoot/Canvas/GiveHBDoubleView/Panel/CloseBtn\nwait 0.5\nclick " + std::string(kBoard) +
            "YuE\nwait 0.5\n");
    // The host's wallet is compared after every step, so a mismatch is reported at the step that
    // caused it. The extra frames give the desktop host time to answer.
    for (const std::string& step : {Click("WithdrawBtn") + "frames 3\n",                      // 100: paid
                                    Click("Tiers/Tier2") + Click("WithdrawBtn") + "frames 3\n",  // 150: too little left
                                    Click("CloseBtn") + "wait 0.5\n"}) {
        run.Run(step);
        EXPECT_EQ(host.Account().EnvelopeWallet(), Balance()) << step;
    }
    // Exactly one withdrawal went through. The refused 150 and the closing of the screen took
    // nothing.
    EXPECT_EQ(Balance(), before - 10000);
    // This envelope comes after a deduction, so both sides must add it to the lowered amount. A
    // side still working from its old total would differ here.
    GiveHBDoubleView::Open();
    run.Run("frames 1\n");
    EXPECT_EQ(host.Account().EnvelopeWallet(), Balance()) << "another envelope after the withdrawal";
    EXPECT_GT(Balance(), 0);
}
