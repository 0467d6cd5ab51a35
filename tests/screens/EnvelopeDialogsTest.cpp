// The two envelope dialogs, driven as a player and a host would: what each
// pays and when, the claim-again video, the 3-2-1 close button, and the
// credits the host is told of.
#include <gtest/gtest.h>

#include <functional>

#include "../app/DriverFixture.h"
#include "OpenDialogs.h"
#include "app/StarfoldGame.h"
#include "board/StarGameMainView.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "host/AndroidCallBack.h"
#include "host/EnvelopeBalance.h"
#include "host/T.h"
#include "screens/GiveHBDoubleView.h"
#include "screens/GiveHBPanel.h"

namespace {

using json = nlohmann::json;

// Both prefixes end in a slash so that a child's name can be appended directly.
constexpr const char* kDouble = "GameRoot/Canvas/GiveHBDoubleView/Panel/";
constexpr const char* kPlain = "GameRoot/Canvas/GiveHBPanel/Panel/";

// Null when the path does not exist; callers either test it or have already asserted that the node
// is shown.
engine::Node* At(DriverRun& run, const std::string& path) { return run.driver.Game().GetScene().Root().Find(path); }
// False both for a missing node and for one hidden by itself or by a parent.
bool Shown(DriverRun& run, const std::string& path) {
    engine::Node* node = At(run, path);
    return node && node->ActiveInHierarchy();
}
std::string Text(DriverRun& run, const std::string& path) { return run.One("text " + path + "\n")["text"]; }
// Reading also empties the record: a later call returns only what the host was told since the last
// reading.
std::vector<json> Calls(DriverRun& run, const std::string& method) { return run.CallsTo(method); }
// Whole hundredths, so that balances compare exactly: 91 yuan plus an envelope of 0.10 is 9110.
int Balance() { return EnvelopeBalance::Hundredths(); }
json TopDialog(DriverRun& run) { return run.One("state\n")["dialog"]; }

// The scripted host with a video ready, the board up and the balance at `yuan`.
struct EnvelopeRun : DriverRun {
    explicit EnvelopeRun(float yuan) : DriverRun(1, "script") {
        // The trailing "calls" discards what startup sent to the host, so tests see only the calls
        // they cause.
        Run("answer isRewardAdReady true\nwait 1\ncalls\n");
        T::playerYuE = yuan;
    }
};

}  // namespace

TEST(EnvelopeDialogs, TheClaimAgainDialogPaysAsItOpensAndEachOpeningPaysAgain) {
    EnvelopeRun run(91.0f);
    run.Run("sounds\n");
    ASSERT_TRUE(GiveHBDoubleView::Open());
    run.Run("frames 1\n");
    EXPECT_TRUE(T::isGiveHB);
    EXPECT_EQ(TopDialog(run), "GiveHBDoubleView");
    EXPECT_EQ(Balance(), 9110) << "paid before any button is pressed";
    EXPECT_EQ(Text(run, std::string(kDouble) + "Amount"), "0.10 yuan");
    // Worked out from the balance after payment: 100 - 91.10 = 8.90.
    EXPECT_EQ(Text(run, std::string(kDouble) + "YuE"), "8.90 yuan more to withdraw");
    EXPECT_EQ(Text(run, std::string(kDouble) + "DoubleBtn/Label"), "Claim 0.10 yuan more");
    // The host is told the amount as a string of hundredths, not as yuan.
    EXPECT_EQ(Calls(run, "envelopeCredit"), std::vector<json>{json::array({"10"})});
    run.Run("wait 2.1\n");
    EXPECT_EQ(run.One("sounds\n")["sounds"], json(std::vector<std::string>(15, "Resources://Music/coin")));
    // With the 2.1 s already run, this passes the three-second countdown; before that the close
    // button is hidden.
    run.Run("wait 1\nclick " + std::string(kDouble) + "CloseBtn\nwait 0.5\n");
    EXPECT_EQ(TopDialog(run), nullptr);
    EXPECT_EQ(Balance(), 9110) << "closing pays nothing more";
    GiveHBDoubleView::Open();
    run.Run("frames 1\n");
    EXPECT_EQ(Balance(), 9120) << "the second opening pays its own envelope";
    GiveHBDoubleView::Open();
    // Checked with no frame in between, so the payment happens inside Open itself.
    EXPECT_EQ(Balance(), 9130) << "an envelope while the dialog is up is paid too";
    // Three envelopes were paid in all; the first credit was taken by the earlier reading.
    EXPECT_EQ(Calls(run, "envelopeCredit"), (std::vector<json>{json::array({"10"}), json::array({"10"})}));
}

TEST(EnvelopeDialogs, TheClaimAgainButtonPaysOnceForAWatchedVideoAndSaysWhyOtherwise) {
    struct Case {
        const char* name;
        std::string before, after;  // host lines before and after the press
        int balance;
        bool open;
        std::string tip;       // the host receiver's tip
        std::string floating;  // the dialog's own
    };
    // In the host's reward message the second number decides: "-2,0" pays and closes the dialog,
    // "-2,-1" only shows a tip and leaves it open to try again.
    const Case cases[] = {
        {"watched", "", "host AndroidCallBack OnReward [\"-2,0\",\"\"]\nwait 0.5\n", 9120, false, "", ""},
        {"closed early", "", "host AndroidCallBack OnReward [\"-2,-1\",\"\"]\nframes 2\n", 9110, true,
         "Failed to claim the reward", ""},
        {"no video after all", "", "host AndroidCallBack NoAdCallback\nframes 2\n", 9110, true, "No ad available", ""},
        {"no video ready", "answer isRewardAdReady false\n", "frames 2\n", 9110, true, "", "No video is available right now"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnvelopeRun run(91.0f);
        GiveHBDoubleView::Open();
        // The "before" lines run after the dialog has opened, so the last case loses its video
        // while the offer is already on the screen.
        run.Run("wait 0.5\n" + c.before + "click " + kDouble + "DoubleBtn\nframes 1\n" + c.after);
        EXPECT_EQ(Balance(), c.balance);
        EXPECT_EQ(OpenDialog<GiveHBDoubleView>("GiveHBDoubleView")->IsOpen(), c.open);
        EXPECT_EQ(AndroidCallBack::Instance->ShownTip(), c.tip);
        // The floating tip's node exists only once a tip was raised, so a missing node counts as
        // an empty text.
        engine::Node* floating = At(run, "GameRoot/Canvas/GiveHBDoubleView/Adtip/Text");
        EXPECT_EQ(floating ? floating->GetComponent<engine::Text>()->text : "", c.floating);
        // A repeated success, or one without a request of its own, pays nothing.
        run.Run("host GiveHBDoubleView VideoCallback suss\nframes 2\n");
        EXPECT_EQ(Balance(), c.balance);
        // One credit comes from the opening itself; only the watched video adds a second.
        EXPECT_EQ(Calls(run, "envelopeCredit").size(), c.balance == 9120 ? 2u : 1u);
    }
}

TEST(EnvelopeDialogs, APressWhileTheOfferIsLockedRequestsNothing) {
    EnvelopeRun run(91.0f);
    GiveHBDoubleView::Open();
    // The "calls" after the first press drops that press's own video request; the second press
    // follows about 1.2 s after the first, inside the 3 s lock.
    run.Run("wait 0.5\nclick " + std::string(kDouble) + "DoubleBtn\nframes 1\ncalls\nwait 1.2\n");
    run.Run("click " + std::string(kDouble) + "DoubleBtn\nframes 1\n");
    EXPECT_TRUE(Calls(run, "playRewardedVideo").empty()) << "within 3 s of the last press";
    engine::Node* floating = At(run, "GameRoot/Canvas/GiveHBDoubleView/Adtip/Text");
    ASSERT_TRUE(floating);
    EXPECT_EQ(floating->GetComponent<engine::Text>()->text, "Please wait a moment, then try again");
}

TEST(EnvelopeDialogs, AClaimAgainVideoPaysTheEnvelopeItWasAskedFor) {
    struct Case {
        const char* name;
        std::function<void(EnvelopeRun&)> between;  // after the press, before the host's "watched"
        int balance;
    };
    // Both cases end at 9120 by different sums. After the timeout it is 10 for the opening and 10
    // for the video; with a new envelope it is 10 for each opening and nothing for the old video,
    // which would otherwise make 9130.
    const Case cases[] = {
        // The request's timeout said it failed, but the video played on to its end: paid once more.
        {"watched after the timeout", [](EnvelopeRun& run) { run.Run("wait 10.5\n"); }, 9120},
        // The next envelope (paid as it comes) is on offer now: the old video does not pay it again.
        {"a new envelope meanwhile", [](EnvelopeRun&) { GiveHBDoubleView::Open(); }, 9120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnvelopeRun run(91.0f);
        GiveHBDoubleView::Open();
        run.Run("wait 0.5\nclick " + std::string(kDouble) + "DoubleBtn\nframes 1\n");
        // Must run between the press and the host's answer, since the request has to be
        // outstanding when the timeout or the new envelope arrives.
        c.between(run);
        run.Run("host AndroidCallBack OnReward [\"-2,0\",\"\"]\nwait 0.5\n");
        EXPECT_EQ(Balance(), c.balance);
    }
}

TEST(EnvelopeDialogs, TheCloseButtonFadesInAfterCountingThreeTwoOne) {
    for (const char* panel : {kDouble, kPlain}) {
        SCOPED_TRACE(panel);
        EnvelopeRun run(10.0f);
        // Compares pointers, not text; this works because the loop takes its values from these
        // same two constants.
        if (panel == kDouble) {
            GiveHBDoubleView::Open();
        } else {
            GiveHBPanel::Open();
        }
        const std::string p = panel;
        // One frame brings up the "3"; each further second then lands just after a change of
        // digit.
        run.Run("frames 1\n");
        EXPECT_FALSE(Shown(run, p + "CloseBtn"));
        EXPECT_TRUE(Shown(run, p + "DJS"));
        EXPECT_EQ(Text(run, p + "DJS/Count"), "3");
        run.Run("wait 1\n");
        EXPECT_EQ(Text(run, p + "DJS/Count"), "2");
        run.Run("wait 1\n");
        EXPECT_EQ(Text(run, p + "DJS/Count"), "1");
        EXPECT_FALSE(Shown(run, p + "CloseBtn"));
        run.Run("wait 1\n");
        EXPECT_FALSE(Shown(run, p + "DJS"));
        ASSERT_TRUE(Shown(run, p + "CloseBtn"));
        auto* fade = At(run, p + "CloseBtn")->GetComponent<engine::CanvasGroup>();
        // The button becomes active while nearly transparent, so being shown does not mean being
        // fully visible.
        EXPECT_LT(fade->alpha, 0.1f);
        run.Run("wait 0.5\n");
        EXPECT_NEAR(fade->alpha, 0.5f, 0.05f);
        run.Run("wait 0.6\n");
        // Exact equality holds because 1.1 s is past the one-second fade and alpha stops at 1.
        EXPECT_EQ(fade->alpha, 1.0f);
    }
}

TEST(EnvelopeDialogs, ThePlainDialogPaysWhenEitherButtonClaimsItAndOnlyOnce) {
    for (const char* button : {"CloseBtn", "DoubleBtn"}) {
        SCOPED_TRACE(button);
        EnvelopeRun run(96.0f);
        ASSERT_TRUE(GiveHBPanel::Open());
        run.Run("frames 1\n");
        EXPECT_TRUE(T::isDJSHB);
        EXPECT_EQ(Balance(), 9600) << "shown, not yet paid";
        EXPECT_EQ(Text(run, std::string(kPlain) + "Amount"), "0.01 yuan");
        // Unlike the other dialog, this is 100 - 96.00, without the 0.01 on offer, because nothing
        // has been paid yet.
        EXPECT_EQ(Text(run, std::string(kPlain) + "YuE"), "4.00 yuan more to withdraw");
        const std::string click = "click " + std::string(kPlain) + button + "\n";
        // 3.2 s lets the close button appear. The second click comes one frame after the first,
        // while the dialog may still be closing, and must not claim again.
        run.Run("wait 3.2\n" + click + "frames 1\n" + click + "wait 0.5\n");
        EXPECT_EQ(Balance(), 9601);
        EXPECT_EQ(TopDialog(run), nullptr);
        EXPECT_EQ(Calls(run, "envelopeCredit"), std::vector<json>{json::array({"1"})});
        // The next envelope of the same dialog is drawn anew; one given while it is shown pays the shown one first.
        GiveHBPanel::Open();
        run.Run("frames 1\n");
        // Opening over a shown envelope claims that one (9602); the new one waits for its own
        // button press (9603).
        GiveHBPanel::Open();
        EXPECT_EQ(Balance(), 9602);
        run.Run("wait 3.2\n" + click + "wait 0.5\n");
        EXPECT_EQ(Balance(), 9603);
    }
}

TEST(EnvelopeDialogs, ThePlainDialogEndsAPendingFirstEnvelopeGuideWhenItIsMade) {
    for (bool pending : {true, false}) {
        SCOPED_TRACE(pending);
        EnvelopeRun run(0.0f);
        // Has to be set before Open, because making the dialog is what ends the guide.
        if (pending) StarGameMainView::Instance->AwaitFirstEnvelopeGuide();
        GiveHBPanel::Open();
        run.Run("frames 1\n");
        EXPECT_EQ(T::pfhbshow, pending ? 1 : 0);
        // Null means the preference was never written: without a pending guide the dialog leaves
        // no trace in storage.
        EXPECT_EQ(run.One("pref Pfhbshow\n")["value"], pending ? json(1) : json(nullptr));
        EXPECT_FALSE(StarGameMainView::Instance->TakeFirstEnvelopeGuide()) << "ended, not left pending";
    }
}
