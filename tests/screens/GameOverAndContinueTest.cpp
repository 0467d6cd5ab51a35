/*
 * Scripted runs lose a level on purpose, then press the game-over dialog's buttons or send it the
 * host's video results, and read the outcome from the game state, the preferences and the tips. A
 * loss leads either to a new game at level 1 or to the lost level again with its score kept, while
 * a missing video leaves the dialog up. The last test instead writes preferences before the first
 * frame and checks what startup makes of them. Lose needs a board that is already up, so each test
 * that calls it runs "wait 1" first.
 */
#include <gtest/gtest.h>

#include "../app/DriverFixture.h"
#include "../board/BoardScript.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "app/StarfoldGame.h"
#include "host/T.h"
#include "host/AndroidCallBack.h"
#include "OpenDialogs.h"
#include "screens/GameOverView.h"

namespace {

using json = nlohmann::json;

// Loses level `level` with a pair on an empty board; the game-over dialog is up afterwards.
void Lose(DriverRun& run, int level) {
    StarGameMainView::Instance->Context()->level = level;
    // Far above anything the single pair and the cleared-board bonus can give, so clearing the
    // board still loses the level.
    StarGameMainView::Instance->SetTargetScore(1000000.0f);
    // The tap removes the only pair, leaving no move; the two seconds give the dialog time to
    // appear.
    run.Run(BoardLine({"00........"}) + "tap 0 9\nwait 2\n");
}

// Counts direct children named "Adtip", adding each comparison as 0 or 1; with no dialog in the
// scene the loop does not start and the result is 0.
int FloatingTips(DriverRun& run) {
    engine::Node* dialog = run.driver.Game().GetScene().Root().Find("GameRoot/Canvas/GameOverView");
    int n = 0;
    for (std::size_t i = 0; dialog && i < dialog->ChildCount(); ++i) n += dialog->Child(i)->Name() == "Adtip";
    return n;
}


}  // namespace

TEST(GameOver, StartOverBeginsANewGameAtLevelOne) {
    DriverRun run(1, "script");
    run.Run("wait 1\n");
    // Level 7 makes the reset to 1 visible in both the state and the preferences.
    Lose(run, 7);
    EXPECT_EQ(run.One("visible\n")["visible"], json::array({"GameOverView"}));
    EXPECT_EQ(run.One("state\n")["over"], true);
    run.Run("click GameRoot/Canvas/GameOverView/Panel/CXKSBtn\nwait 0.5\n");
    auto state = run.One("state\n");
    EXPECT_EQ(run.One("visible\n")["visible"], json::array());
    EXPECT_EQ(state["level"], 1);
    EXPECT_EQ(state["score"], 0);
    EXPECT_EQ(state["taps"], true);
    EXPECT_EQ(state["over"], false);
    for (const char* key : {"Level", "Reportlevel"}) EXPECT_EQ(run.One(std::string("pref ") + key + "\n")["value"], 1) << key;
    // The lost game's bonus (2000 for a cleared board) does not land on the new one.
    EXPECT_EQ(run.One("wait 3\npref Score\n")["value"], 0);
    // A second loss shows the same dialog again.
    Lose(run, 1);
    EXPECT_EQ(run.One("visible\n")["visible"], json::array({"GameOverView"}));
    engine::Node* canvas = run.driver.Game().GetScene().Root().Find("GameRoot/Canvas");
    int dialogs = 0;
    for (std::size_t i = 0; i < canvas->ChildCount(); ++i) dialogs += canvas->Child(i)->Name() == "GameOverView";
    // The dialog is reused or replaced, never stacked: a second node would also make lookups by
    // path ambiguous.
    EXPECT_EQ(dialogs, 1);
}

TEST(GameOver, ContinueSaysWhyWhenNoVideoCanBePlayedAndLocksFor3Seconds) {
    DriverRun run(1, "script");
    run.Run("wait 1\n");
    Lose(run, 3);
    // "calls" empties the record first, so the check at the end covers just the two presses.
    run.Run("calls\nclick GameRoot/Canvas/GameOverView/Panel/JXYXBtn\nframes 1\n");
    EXPECT_EQ(FloatingTips(run), 1);
    engine::Node* dialog = run.driver.Game().GetScene().Root().Find("GameRoot/Canvas/GameOverView");
    EXPECT_EQ(dialog->Find("Adtip/Text")->GetComponent<engine::Text>()->text, "No video is available right now");
    run.Run("wait 1\nclick GameRoot/Canvas/GameOverView/Panel/JXYXBtn\nframes 1\n");
    EXPECT_EQ(FloatingTips(run), 2) << "pressed again within 3 s";
    EXPECT_EQ(OpenDialog<GameOverView>("GameOverView")->Continue().Locked(), true);
    // About 3.1 s after the first press and 2.1 s after the second. The lock is over, so the
    // refused press did not extend it; the first tip has gone and the second is still up.
    run.Run("wait 2.1\n");
    EXPECT_EQ(OpenDialog<GameOverView>("GameOverView")->Continue().Locked(), false) << "the lock ends 3 s after the press";
    EXPECT_EQ(FloatingTips(run), 1) << "each tip goes 3 s after it came";
    const auto calls = run.One("calls\n")["calls"];
    for (const auto& c : calls) EXPECT_NE(c["method"], "playRewardedVideo");
}

TEST(GameOver, VideoResultsRetryTheLevelOrSayWhyNot) {
    DriverRun run(1, "script");
    run.Run("wait 1\n");
    // The score is held in two places, and both are set so that they agree before the loss.
    T::score = StarGameMainView::Instance->Context()->score = 4000;
    run.Run("setpref Level int 4\nsetpref Reportlevel int 6\n");
    Lose(run, 4);
    for (int i = 0; i < 4; ++i) {
        // "no ad" can be repeated without ending the dialog; each report must raise its tip again.
        run.Run("wait 2.5\nhost GameOverView VideoCallback no ad\nframes 1\n");
        EXPECT_EQ(AndroidCallBack::Instance->ShownTip(), "Failed to load the ad") << "every missing video is told, in English, " << i;
    }
    EXPECT_EQ(run.One("visible\n")["visible"], json::array({"GameOverView"}));
    run.Run("host GameOverView VideoCallback suss\nwait 0.5\n");
    auto state = run.One("state\n");
    EXPECT_EQ(run.One("visible\n")["visible"], json::array());
    EXPECT_EQ(state["level"], 4) << "the lost level again";
    // The retry computes the target afresh for level 4, replacing the million that Lose had set.
    EXPECT_EQ(state["target"], 4200);
    // 4000 plus 20 for the pair; a lower bound, since the cleared-board bonus may come on top.
    EXPECT_GE(state["score"].get<int>(), 4020) << "the score is kept";
    EXPECT_EQ(state["taps"], true);
    // A failed video says so and starts over.
    Lose(run, 4);
    // "false" differs from "no ad": the offer is used up and the game restarts at level 1.
    run.Run("host GameOverView VideoCallback false\nframes 1\n");
    EXPECT_EQ(AndroidCallBack::Instance->ShownTip(), "Failed to claim the reward");
    run.Run("wait 0.5\n");
    EXPECT_EQ(run.One("state\n")["level"], 1);
}

TEST(Continue, ALaterStartResumesTheSavedLevelAndScore) {
    struct Case { bool shownBefore; int score; int level; int target; };
    // A saved score decides whether to resume: 5000 brings back level 6 with target 6600, while 0
    // starts at level 1 with target 1000 although level 6 is stored.
    for (Case c : {Case{true, 5000, 6, 6600}, {true, 0, 1, 1000}, {false, 0, 1, 1000}}) {
        DriverRun run;
        // All preferences go in ahead of "wait 1", because startup reads them.
        run.Run("setpref Score int " + std::to_string(c.score) + "\nsetpref Level int 6\nsetpref Reportlevel int 9\n" +
                (c.shownBefore ? "setpref IsOneShowContineue string true\n" : "") + "wait 1\n");
        auto state = run.One("state\n");
        EXPECT_EQ(state["level"], c.level) << c.score;
        EXPECT_EQ(state["score"], c.score);
        EXPECT_EQ(state["target"], c.target);
        EXPECT_EQ(state["taps"], true);
        EXPECT_EQ(state["grid"][0].get<std::string>().find('.'), std::string::npos) << "a full board";
        EXPECT_EQ(run.One("visible\n")["visible"], json::array()) << "the continue dialog removes itself";
        // Also "true" in the case that never set it, so startup itself records the flag.
        EXPECT_EQ(run.One("pref IsOneShowContineue\n")["value"], "true");
        if (c.score > 0) {
            // Kept apart from the level being played: 9 is restored while play resumes at 6.
            EXPECT_EQ(T::reportlevel, 9);
        }
    }
}
