// The level targets played on the board: a real pass makes its milestone
// claimable, a claim pays through the plain envelope dialog and marks the
// milestone with the payment, and the 300 milestone closes the feature.
#include <gtest/gtest.h>

#include <string>

#include "../board/BoardScript.h"
#include "BonusRun.h"
#include "bonus/TargetMilestones.h"
#include "engine/prefs/PrefStore.h"
#include "host/AndroidCallBack.h"
#include "host/EnvelopeBalance.h"
#include "hostapp/DesktopHost.h"
#include "hostapp/HostAccount.h"

namespace {

const std::string kBoard = "GameRoot/Canvas/StarGameMainView_English/";
const std::string kEntry = kBoard + "BonusHub/BonusHubPanel/Main/Slots/Slot9/TargetRewardBtn";
const std::string kRows = kBoard + "TargetReward/Main/Rows/";
const std::string kEnvelope = "GameRoot/Canvas/GiveHBPanel/";

// Writes the list in the JSON form that the preference is read back from, one object per milestone
// in array order. The index test puts a comma before each entry but the first, so {1, 0, ...}
// becomes {"targetItems":[{"state":1},{"state":0},...]}. The text holds no line break, which
// matters because it is pasted into a single setpref line of a script.
std::string StoredStates(const TargetMilestones::States& states) {
    std::string list = R"({"targetItems":[)";
    for (std::size_t i = 0; i < states.size(); ++i) list += (i ? "," : "") + std::string(R"({"state":)") + std::to_string(states[i]) + "}";
    return list + "]}";
}

// A cash-mode run whose stored list is `states`, with the level targets open.
void OpenTargets(BonusRun& run, const TargetMilestones::States& states) {
    // The list is stored before either click, so the hub and the target list open on the states
    // the test chose.
    run.Run("setpref TargetReward string " + StoredStates(states) + "\nwait 2\nclick " + kBoard +
            "BonusHub/HubBtn\nwait 0.5\nclick " + kEntry + "\nwait 0.6\n");
}

// Presses a row's button and claims the envelope it opens after its countdown.
void ClaimRow(BonusRun& run, int target) {
    // The 3.5 seconds have to outlast the envelope's countdown before CloseBtn is pressed. The
    // payment test below splits the same time into 0.5 and 3 so that it can look at the unpaid
    // envelope in between.
    run.Run("click " + kRows + "Target" + std::to_string(target) + "/ReceiveBtn\nwait 3.5\nclick " + kEnvelope +
            "Panel/CloseBtn\nwait 0.6\n");
}

}  // namespace

TEST(LevelTargets, ARealPassToLevelSixMakesTheFiveMilestoneClaimable) {
    BonusRun run(1, "script");
    // The board holds just two groups: the three 1s in columns 2 to 4 of the last row, and three
    // 0s in columns 0 and 1. One tap on each empties it.
    run.Run("wait 1\n" + BoardLine({"0.........", "00111....."}));
    StarGameMainView::Instance->Context()->level = 5;
    StarGameMainView::Instance->Context()->score = 5000;  // the cleared board passes
    run.Run("tap 2 9\nwait 2\ntap 0 9\nwait 8\n");
    ASSERT_EQ(run.One("state\n")["level"], 6);
    engine::PrefStore& prefs = run.driver.Game().Prefs();
    // Being on level 6 means five levels are passed, so the first entry turns from 0 (open) to 1
    // (claimable) and the later milestones stay at 0.
    EXPECT_EQ(TargetMilestones::Read(prefs), (TargetMilestones::States{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(prefs.GetString("TipsIsOpen"), "True");
}

TEST(LevelTargets, AClaimPaysThePlainEnvelopeAndMarksTheMilestoneWithThePayment) {
    BonusRun run;  // the desktop host app, in cash mode
    OpenTargets(run, {1, 0, 0, 0, 0, 0});
    ASSERT_EQ(run.One("state\n")["dialog"], "TargetReward");
    EXPECT_TRUE(run.Shown(kRows + "Target5/RedImg"));
    run.Run("click " + kRows + "Target5/ReceiveBtn\nwait 0.5\n");
    EXPECT_EQ(run.One("state\n")["dialog"], "GiveHBPanel");
    EXPECT_EQ(run.Pref("LevelTrue5"), "") << "nothing marked before the envelope is paid";
    run.Run("wait 3\nclick " + kEnvelope + "Panel/CloseBtn\nwait 0.6\n");
    // The amount is not fixed by the test, only its floor of 100 hundredths, or 1.00. It is
    // therefore read once and compared with the host's wallet, which shows that the game and the
    // host booked the same payment.
    const int paid = EnvelopeBalance::Hundredths();
    EXPECT_GE(paid, 100);
    EXPECT_EQ(run.driver.Game().Desktop()->Account().EnvelopeWallet(), paid);
    EXPECT_EQ(run.Pref("LevelTrue5"), "1");
    EXPECT_EQ(run.Pref("TipsIsOpen"), "False");
    EXPECT_TRUE(run.Shown(kRows + "Target5/OkImg"));
    EXPECT_TRUE(run.Shown(kRows + "Target5/HaveRe"));
    EXPECT_FALSE(run.Shown(kRows + "Target5/ReceiveBtn"));
    EXPECT_EQ(run.One("state\n")["dialog"], "TargetReward");
}

TEST(LevelTargets, AnOpenRowSaysHowManyLevelsItTakesAndPaysNothing) {
    BonusRun run;
    // MaxLevel is the level reached, not the number completed: 8 stands for 7 finished levels,
    // hence the "7/25" in the row.
    run.Run("setpref MaxLevel int 8\n");
    OpenTargets(run, {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(run.Text(kRows + "Target25/Text"), "Levels completed 7/25");
    EXPECT_EQ(run.Text(kRows + "Target25/ReceiveBtn/Label"), "Not yet");
    run.Run("click " + kRows + "Target25/ReceiveBtn\nwait 0.5\n");
    EXPECT_EQ(AndroidCallBack::Instance->ShownTip(), "Complete 25 levels to claim an envelope");
    EXPECT_EQ(run.One("state\n")["dialog"], "TargetReward");
    EXPECT_EQ(EnvelopeBalance::Hundredths(), 0);
}

TEST(LevelTargets, TheEntryMarksAClaimableMilestone) {
    for (int state : {0, 1, 2}) {
        SCOPED_TRACE(state);
        BonusRun run;
        // The first milestone is already claimed (2) in every round, so only the second can raise
        // the mark. Both 0 and 2 must leave it off.
        run.Run("setpref TargetReward string " + StoredStates({2, state, 0, 0, 0, 0}) + "\nwait 2\nclick " + kBoard +
                "BonusHub/HubBtn\nwait 0.5\n");
        ASSERT_TRUE(run.Shown(kEntry));
        EXPECT_EQ(run.Shown(kEntry + "/Tip"), state == 1);
    }
}

TEST(LevelTargets, ClaimingTheThreeHundredMilestoneClosesTheFeatureAtEveryStart) {
    TempDir data;
    // Both runs use this one folder, so the second start reads what the first one saved. The inner
    // block ends the first run before the second begins.
    const auto options = [&](Options& o) { o.dataDir = data.Path().string(); };
    {
        BonusRun run(1, options);
        // Five milestones are already claimed, which leaves the last as the only one outstanding.
        OpenTargets(run, {2, 2, 2, 2, 2, 1});
        ClaimRow(run, 300);
        EXPECT_EQ(run.Pref("AllResult"), "True");
        EXPECT_FALSE(run.Shown(kBoard + "TargetReward")) << "the list closes";
        run.Run("click " + kBoard + "BonusHub/HubBtn\nwait 0.5\n");
        EXPECT_FALSE(run.Shown(kEntry));
    }
    BonusRun again(2, options);
    again.Run("wait 2\nclick " + kBoard + "BonusHub/HubBtn\nwait 0.5\n");
    // The hub itself must be open here, or the absent entry would prove nothing.
    EXPECT_TRUE(again.Shown(kBoard + "BonusHub/BonusHubPanel"));
    EXPECT_FALSE(again.Shown(kEntry));
}
