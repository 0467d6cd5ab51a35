/*
 * Plays levels to their end through driver scripts and checks what follows: the bonus for pieces
 * left, the pass or fail decision, the values stored for the next start, and the ad or reward
 * dialog asked of the host. A typical test runs the start-up wait, lays out a small board, sets
 * the score, presses the last pair and reads the state, the prefs or the recorded host calls. The
 * kill tests first measure the frames that matter in an undisturbed run, then repeat the script in
 * a child process that dies at a chosen frame, and judge the files it leaves.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <map>

#include "../TestAssets.h"
#include "../app/DriverFixture.h"
#include "BoardScript.h"
#include "app/StarfoldGame.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Text.h"
#include "host/AndroidCallBack.h"
#include "host/T.h"
#include "hostapp/DesktopHost.h"
#include "hostapp/HostAccount.h"
#include "views/GameRoot.h"

namespace {

using json = nlohmann::json;

// Keeps the two copies of the running total equal, the one in the view's context and T::score. The
// board view must already exist, so callers have the start-up wait behind them.
void SetScore(int score) {
    StarGameMainView::Instance->Context()->score = score;
    T::score = score;
}

// Adds one for each recorded call of this method, so an empty list gives 0. The driver's `calls`
// line hands over the calls made since the one before it, which is why tests run it once ahead of
// the press to drop what start-up recorded.
int CountCalls(const json& calls, const std::string& method) {
    int n = 0;
    for (const auto& c : calls) n += c["method"] == method;
    return n;
}

// Passes the level with a pair (its score set first), then runs frame by
// frame until the host's reward dialog is asked for (at most 10 s).
bool PassUntilTheRewardDialog(DriverRun& run, int score) {
    run.Run(BoardLine({"00........"}));
    SetScore(score);
    run.Run("calls\ntap 0 9\n");
    // Going one frame at a time makes the return fall on the very frame of the request, so a
    // caller can measure the 60 s wait for the host from here to a tenth of a second.
    for (int frame = 0; frame < 600; ++frame) {
        if (CountCalls(run.One("frames 1\ncalls\n")["calls"], "showRewardDialog")) return true;
    }
    return false;
}

// Ends level one with `left` pieces after the pair is pressed; returns the run's state 8 s later.
json EndWith(DriverRun& run, int left, int scoreBefore) {
    run.Run("wait 1\n" + PairBesideSingles(left));
    // Set after the board is laid and before the press, so that just the pair's points and the
    // bonus come on top of it.
    SetScore(scoreBefore);
    return run.One("tap 8 9\nwait 8\nstate\n");
}

}  // namespace

TEST(LevelEnd, TheBonusShrinksWithThePiecesLeft) {
    // The bonus is 2000 less 100 for each piece left and stops at 0: 7 pieces give 2000 - 700 =
    // 1300, 19 give 100, and 20 and 30 both give nothing. The pair adds 20 points, so 7 pieces
    // left end at 1320.
    for (auto [left, bonus] : {std::pair{0, 2000}, {1, 1900}, {7, 1300}, {19, 100}, {20, 0}, {30, 0}}) {
        DriverRun run(1, "script");
        auto state = EndWith(run, left, 0);
        EXPECT_EQ(state["score"], 20 + bonus) << left;
        EXPECT_EQ(run.One("pref Score\n")["value"], 20 + bonus) << left;
        engine::Node& view = StarGameMainView::Instance->GetNode();
        for (const char* text : {"Bonus/Jiangli", "Bonus/Dixiao", "Bonus/JiangliEnd"}) {
            EXPECT_FALSE(view.Find(text)->ActiveSelf()) << text << " is hidden after the count";
        }
    }
}

TEST(LevelEnd, TheBonusTextsCountDown) {
    DriverRun run(1, "script");
    run.Run("wait 1\n" + PairBesideSingles(3));
    engine::Node& view = StarGameMainView::Instance->GetNode();
    auto text = [&](const char* path) { return view.Find(path)->GetComponent<engine::Text>()->text; };
    // The level ends 0.36 s after the press; the countdown starts 1 s + 0.05 s a piece later, at 1.51 s.
    run.Run("tap 8 9\nwait 1.5\n");
    // 1.5 s are 90 frames, just short of 1.51 s, so the text is still the old one. The next frame
    // comes at about 1.517 s and starts the count.
    EXPECT_EQ(text("Bonus/Dixiao"), "0 left") << "not yet";
    run.Run("frames 1\n");
    EXPECT_EQ(text("Bonus/Jiangli"), "Prize 2000");
    EXPECT_EQ(text("Bonus/Dixiao"), "3 left");
    // Three pieces take three steps of 100, so the count ends at 1700. Two frames, about 0.033 s,
    // are long enough for three steps of 0.01 s.
    run.Run("frames 2\n");
    EXPECT_EQ(text("Bonus/Jiangli"), "Prize  1700") << "a step each 0.01 s";
}

TEST(LevelEnd, TheDecisionIsMadeWithoutTheBonus) {
    struct Case { int before; bool passes; };
    // 20 points from the pair: 960 + 20 falls short of 1000 however big the bonus, 980 + 20 reaches it.
    for (Case c : {Case{960, false}, {980, true}}) {
        DriverRun run(1, "script");
        run.Run("wait 1\n" + PairBesideSingles(0));
        SetScore(c.before);
        run.Run("calls\ntap 8 9\nwait 2\n");
        auto calls = run.One("calls\n")["calls"];
        json bundle;
        // A later reportBundle overwrites an earlier one, so the bundle checked is the last one
        // sent within 2 s of the press.
        for (const auto& call : calls) {
            if (call["method"] == "reportBundle") bundle = call["args"];
        }
        ASSERT_FALSE(bundle.is_null());
        EXPECT_EQ(bundle[0], "game_over");
        // Both sides are parsed, so key order and spacing of the text don't matter. `score` holds
        // the 20 points of the press alone, while `allscore` is the total at the decision, 980 or
        // 1000, without the bonus.
        EXPECT_EQ(json::parse(bundle[1].get<std::string>()),
                  json::parse("{\"level\":1,\"score\":20,\"allscore\":" + std::to_string(c.before + 20) +
                              ",\"pass\":" + (c.passes ? "1" : "0") + "}"));
        auto visible = run.One("visible\n")["visible"];
        EXPECT_EQ(visible.size(), c.passes ? 0u : 1u) << visible.dump();
        auto state = run.One("wait 3\nstate\n");
        // The failing case ends at 960 + 20 + 2000 = 2980, far above the target of 1000, and still
        // stays on level 1.
        EXPECT_EQ(state["score"], c.before + 20 + 2000) << "the bonus lands after the decision";
        EXPECT_EQ(state["level"], c.passes ? 2 : 1);
    }
}

TEST(LevelEnd, PassingLevel24GivesLevel25) {
    DriverRun run(1, "script");
    // The prefs go in ahead of the start-up wait because the game reads them while it starts. The
    // IsOneShowContineue mark belongs to a game started earlier, and with it the saved level is
    // resumed.
    run.Run("setpref Level int 24\nsetpref Reportlevel int 30\nsetpref Score int 26990\nsetpref IsOneShowContineue string true\n"
            "wait 1\n");
    auto state = run.One("state\n");
    ASSERT_EQ(state["level"], 24) << "the saved game continued";
    run.Run(PairBesideSingles(5));
    // The decision sees 26990 + 20 = 27010; the 1500 for five pieces left is added afterwards.
    state = run.One("tap 8 9\nwait 5\nstate\n");
    EXPECT_EQ(state["level"], 25);
    EXPECT_EQ(state["target"], 28200);
    EXPECT_EQ(state["taps"], true);
    EXPECT_EQ(run.One("pref Level\n")["value"], 25);
    // Reportlevel moves on from its own stored value, 30 to 31, and isn't taken from the level
    // number.
    EXPECT_EQ(run.One("pref Reportlevel\n")["value"], 31);
    EXPECT_EQ(run.One("pref MaxLevel\n")["value"], 25);
}

TEST(LevelEnd, PlainModeShowsAnInterstitialFromTheThirdPassWhenOneIsReady) {
    struct Case { bool readyOnThird; std::vector<int> shownAt; std::vector<int> askedAt; };
    // An ad is due at the third pass after the last one shown. If it is ready at pass 3, it shows
    // there and again at 6. If not, the count isn't started again: pass 3 asks in vain, pass 4
    // asks and shows, and the next is due at 7.
    for (const Case& c : {Case{true, {3, 6}, {3, 6}}, Case{false, {4, 7}, {3, 4, 7}}}) {
        DriverRun run(1, "script");
        run.Run(std::string("answer isInsertReady ") + (c.readyOnThird ? "true" : "false") + "\nwait 1\ncalls\n");
        std::vector<int> shown, asked;
        for (int pass = 1; pass <= 7; ++pass) {
            // From here on the host is ready in both cases, so the second case meets exactly one
            // refusal.
            if (pass == 4) run.Run("answer isInsertReady true\n");
            run.Run(BoardLine({"00........"}));
            // Far above the targets of the levels played here, so that each round passes whatever
            // its level.
            SetScore(1000000);
            auto calls = run.One("tap 0 9\nwait 4\ncalls\n")["calls"];
            if (CountCalls(calls, "showInsertAd")) shown.push_back(pass);
            if (CountCalls(calls, "isInsertReady")) asked.push_back(pass);
            ASSERT_EQ(run.One("state\n")["level"], pass + 1);
        }
        EXPECT_EQ(shown, c.shownAt);
        EXPECT_EQ(asked, c.askedAt);
    }
}

TEST(LevelEnd, CashModeWaitsForTheHostBeforeTheNextLevel) {
    DriverRun run(1, "script");
    // The answer must be in place before the start-up wait, since the mode is settled while the
    // game starts.
    run.Run("answer isIBU true\nwait 1\n");
    ASSERT_TRUE(AndroidCallBack::isIbu) << "the host's isIBU answer puts the game in cash mode";
    run.Run(BoardLine({"00........"}) + "calls\n");
    SetScore(5000);
    auto calls = run.One("tap 0 9\nwait 10\ncalls\n")["calls"];
    EXPECT_EQ(CountCalls(calls, "showRewardDialog"), 1);
    EXPECT_EQ(CountCalls(calls, "showInsertAd"), 0);
    auto state = run.One("state\n");
    EXPECT_EQ(state["grid"][9], "..........") << "no next board until the host answers";
    EXPECT_EQ(state["taps"], false);
    run.Run("host AndroidCallBack OnReward 500,1500\n");
    state = run.One("wait 0.5\nstate\n");
    EXPECT_EQ(state["level"], 2);
    EXPECT_EQ(state["target"], 2000);
    EXPECT_EQ(state["taps"], true);
    run.Run("host AndroidCallBack OnReward 500,2000\n");
    EXPECT_EQ(run.One("frames 1\nstate\n")["grid"], state["grid"]) << "a second answer loads nothing";
}

TEST(LevelEnd, AKillBeforeThePassedLevelsBonusLandsKeepsItWithTheLevel) {
    // Level one passes with a cleared board: its decision stores level 2, and
    // the 2000 bonus lands on the screen 2 s later. A kill in between keeps both.
    for (const bool cash : {false, true}) {
        SCOPED_TRACE(cash ? "cash mode" : "plain mode");
        // With no piece left over, 980 + 20 = 1000 just reaches the first target and the bonus is
        // the full 2000, which makes 3000 in the end.
        const std::string setup = std::string(cash ? "answer isIBU true\n" : "") + "wait 1\n" + PairBesideSingles(0);
        auto start = [&](DriverRun& run) {
            run.Run(setup);
            SetScore(980);
            run.Run("tap 8 9\n");
        };
        auto stored = [](const engine::PrefStore& prefs) { return std::pair{prefs.GetInt("Level"), prefs.GetInt("Score")}; };
        int decided = 0, landed = 0;  // frames after the press
        {
            DriverRun reference(1, "script");
            start(reference);
            // Watches the store and the shown score after each frame to find both moments, so the
            // kill points below follow the game's timing and needn't be changed with it.
            for (int frame = 1; frame < 600 && !landed; ++frame) {
                reference.Run("frames 1\n");
                if (!decided && reference.driver.Game().Prefs().GetInt("Level") == 2) decided = frame;
                if (reference.One("state\n")["score"] == 3000) landed = frame;
            }
        }
        ASSERT_GT(decided, 0);
        ASSERT_GT(landed, decided + 60) << "the bonus lands well after the decision";
        // The kills fall on both sides of each moment. From `decided` on, the store must hold the
        // full 3000, although the screen doesn't show it before `landed`.
        for (int frames : {decided - 1, decided, decided + 1, decided + 60, landed - 1, landed}) {
            SCOPED_TRACE(frames);
            // Made in the parent process, so the folder is still there to be read after the child
            // is killed.
            TempDir data;
            // EXPECT_EXIT runs the block in a child process. SIGKILL can't be caught, so no
            // destructor or quit handling gets a chance to save, and only what was written by then
            // counts.
            EXPECT_EXIT(
                {
                    DriverRun run(1, [&](Options& o) {
                        o.host = "script";
                        o.dataDir = data.Path().string();
                    });
                    start(run);
                    run.Run("frames " + std::to_string(frames) + "\n");
                    std::raise(SIGKILL);
                },
                ::testing::KilledBySignal(SIGKILL), "");
            // Before the decision the pair's points are stored, 980 + 20, but neither the next
            // level nor the bonus is.
            const auto expected = frames < decided ? std::pair{1, 1000} : std::pair{2, 3000};
            EXPECT_EQ(stored(*engine::PrefStore::Open(data.Path() / "prefs.db")), expected);
        }
    }
}

TEST(LevelEnd, CashModeStartsTheNextLevelWhenTheHostNeverAnswersItsDialog) {
    DriverRun run(1, "script");
    run.Run("answer isIBU true\nwait 1\n");
    ASSERT_TRUE(PassUntilTheRewardDialog(run, 5000));
    // The helper stopped on the frame of the request, so this point is 0.1 s short of the 60 s
    // limit, and the wait further down reaches it.
    auto state = run.One("wait 59.9\nstate\n");
    EXPECT_EQ(state["over"], true) << "the host's own flow may take a while";
    EXPECT_EQ(state["taps"], false);
    EXPECT_EQ(state["grid"][9], "..........");
    state = run.One("wait 0.1\nstate\n");
    EXPECT_EQ(state["level"], 2);
    EXPECT_EQ(state["over"], false);
    EXPECT_NE(state["grid"][9], "..........") << "the next level, without a reward";
    state = run.One("wait 0.5\nstate\n");
    EXPECT_EQ(state["taps"], true);
    EXPECT_EQ(run.One("pref LevelRewardRequest\n")["value"], 0) << "the wait gave the request up";
    run.Run("host AndroidCallBack OnReward 500,1500\n");
    auto late = run.One("frames 1\nstate\n");
    EXPECT_EQ(late["grid"], state["grid"]) << "a late answer starts no second level";
    EXPECT_EQ(late["level"], 2);
}

TEST(LevelEnd, AnAnsweredDialogsWaitNeverCutsTheNextOneShort) {
    DriverRun run(1, "script");
    run.Run("answer isIBU true\nwait 1\n");
    ASSERT_TRUE(PassUntilTheRewardDialog(run, 5000));
    // The second dialog comes at least 2 s after the first. A wait left running from the first
    // would end no later than 58 s into the second, and the check at 59.9 s would show it.
    run.Run("wait 1\nhost AndroidCallBack OnReward 500,1500\nwait 1\n");
    ASSERT_EQ(run.One("state\n")["level"], 2);
    ASSERT_TRUE(PassUntilTheRewardDialog(run, 10000));
    // Well past the first dialog's 60 s, not yet the second's.
    auto state = run.One("wait 59.9\nstate\n");
    EXPECT_EQ(state["over"], true) << "still waiting for the host's answer to the second dialog";
    EXPECT_EQ(state["grid"][9], "..........");
    state = run.One("wait 0.1\nstate\n");
    EXPECT_EQ(state["level"], 3);
    EXPECT_EQ(state["over"], false);
}

TEST(LevelEnd, ACupLevelAwardsItsCupOnce) {
    DriverRun run(1, "script");
    run.Run("setpref CupJson string true\n"
            "setpref CupJsonData string {\"isReward\":[{\"level\":1,\"isReward\":false},{\"level\":2,\"isReward\":false}]}\n"
            "wait 1\n");
    AndroidCallBack::isIbu = true;
    GameRoot::Instance->cupLevel = {1, 2};
    // Round 0 passes level 1, which earns the cup and turns the level's isReward mark to true.
    // Round 1 sets the level back to 1 and passes it again, when that mark must prevent a second
    // cup. Level 2 isn't passed at all, so its mark stays false.
    for (int round = 0; round < 2; ++round) {
        if (round == 1) {  // the same level passed again
            StarGameMainView::Instance->Context()->level = 1;
        }
        run.Run(BoardLine({"00........"}));
        SetScore(100000);
        // Cash mode holds the next level back until the host answers, so each round includes an
        // answer; without it the second round would have no running level to play.
        run.Run("tap 0 9\nwait 6\nhost AndroidCallBack OnReward 100,100\nwait 0.5\n");
    }
    EXPECT_EQ(run.One("pref Cup\n")["value"], 1);
    EXPECT_EQ(run.One("pref CupJsonData\n")["value"],
              R"({"isReward":[{"level":1,"isReward":true},{"level":2,"isReward":false}]})");
}

TEST(LevelEnd, AKillFromThePassToTheHostsAnswerLosesNoRewardAndPaysNoneTwice) {
    // The desktop host app pays inside "showRewardDialog" and answers at the next
    // frame; the scripted host answers half a second after it is asked.
    struct Host { const char* name; int answerDelay; };
    // The delay is counted in frames: 1 is the next frame, 30 are half a second at 60 frames a
    // second.
    for (const Host host : {Host{"sim", 1}, Host{"script", 30}}) {
        SCOPED_TRACE(host.name);
        const bool sim = std::string(host.name) == "sim";
        const std::string mode = sim ? "" : "answer isIBU true\n";
        const std::string answer = "host AndroidCallBack OnReward 500,1500\n";
        auto start = [&](DriverRun& run) {
            run.Run(mode + "wait 1\n" + BoardLine({"00........"}));
            SetScore(5000);
            run.Run("calls\ntap 0 9\n");
        };
        // Frames after the tap: the script of the first `frames` of them (the
        // scripted host's answer in its place).
        int asked = 0;
        // The scripted answer goes in front of the frame it is delivered with: if the host were
        // asked at frame 100, it would stand before frame 130. Nothing is inserted while `asked`
        // is still 0, nor for the desktop host, which answers by itself.
        auto frames = [&](int count) {
            std::string script;
            for (int frame = 1; frame <= count; ++frame) {
                if (!sim && asked && frame == asked + host.answerDelay) script += answer;
                script += "frames 1\n";
            }
            return script;
        };
        {
            DriverRun reference(1, host.name);
            start(reference);
            for (int frame = 1; frame < 600 && !asked; ++frame) {
                reference.Run("frames 1\n");
                if (!reference.CallsTo("showRewardDialog").empty()) asked = frame;
            }
        }
        ASSERT_GT(asked, 60) << "the pass is decided well before the host is asked";
        const int answered = asked + host.answerDelay;
        // A restart is decided by the files the kill left: kills that left the
        // same bytes share one. Most frames write nothing; the desktop host
        // app's account journal, though, differs at every kill (its salt).
        struct Restart {
            // Holds what one restart showed, so that kills which left equal files are judged by it
            // without starting the game again.
            std::size_t askedAgain = 0;
            json state;
            int rewardRequest = 0;
            int coins = 0;
            std::string coinsShown;
        };
        std::map<std::string, Restart> restarts;
        // Tries each frame from the first after the tap to one past the answer, so that no gap
        // between deciding, asking and answering is left out.
        for (int kill = 1; kill <= answered + 1; ++kill) {
            SCOPED_TRACE("killed " + std::to_string(kill) + " frames after the tap");
            TempDir data;
            auto options = [&](Options& o) {
                o.host = host.name;
                o.dataDir = data.Path().string();
            };
            EXPECT_EXIT(
                {
                    DriverRun run(1, options);
                    start(run);
                    const int coins = sim ? run.driver.Game().Desktop()->Account().Coins() : 0;
                    run.Run(frames(kill));
                    std::ofstream(data.Path() / "before-the-kill") << run.CallsTo("showRewardDialog").size() << ' ' << coins;
                    std::raise(SIGKILL);
                },
                ::testing::KilledBySignal(SIGKILL), "");
            std::size_t requests = 0;
            int coinsBefore = 0;
            std::ifstream(data.Path() / "before-the-kill") >> requests >> coinsBefore;
            // The stored level tells on which side of the decision the kill fell: 1 is before it,
            // 2 is after it.
            const int level = engine::PrefStore::Open(data.Path() / "prefs.db")->GetInt("Level");
            ASSERT_TRUE(level == 1 || level == 2) << level;
            const bool passed = level == 2;

            // Read before a restart can change the files, and sorted by name because a directory
            // is listed in no fixed order. The before-the-kill file is included, so kills share a
            // restart only if their request counts and coins were equal too.
            std::map<std::string, std::string> left;
            for (const auto& file : std::filesystem::directory_iterator(data.Path())) {
                left[file.path().filename().string()] = FileText(file.path());
            }
            std::string files;
            // The zero bytes keep names and contents apart in the joined key.
            for (const auto& [name, bytes] : left) files += name + '\0' + bytes + '\0';
            auto [known, isNew] = restarts.try_emplace(files);
            Restart& after = known->second;
            if (isNew) {
                DriverRun restart(1, options);
                restart.Run(mode + "wait 2\n");
                after.askedAgain = restart.CallsTo("showRewardDialog").size();
                if (after.askedAgain) {
                    // The re-asked dialog's answer, as the player takes it.
                    restart.Run(sim ? "wait 0.5\nclick GameRoot/Canvas/RewardPanel/Panel/OK\nwait 3\n" : answer + "wait 1\n");
                }
                after.state = restart.One("state\n");
                after.rewardRequest = restart.driver.Game().Prefs().GetInt("LevelRewardRequest");
                if (sim) {
                    after.coins = restart.driver.Game().Desktop()->Account().Coins();
                    after.coinsShown =
                        restart.One("text GameRoot/Canvas/StarGameMainView_English/Coins/Value\n")["text"];
                }
            }
            // If the killed run had already asked, the restart must not ask again; if the pass was
            // stored but not yet asked for, the restart asks. The sum is 1 either way, and 0 when
            // the kill came before the decision.
            EXPECT_EQ(requests + after.askedAgain, passed ? 1u : 0u) << "one request per pass";
            EXPECT_EQ(after.state["level"], level) << "the answer starts no second level";
            EXPECT_EQ(after.state["taps"], true);
            EXPECT_EQ(after.rewardRequest, 0) << "the request is settled";
            if (sim) {
                // The payment may have come from the killed run or from the restart; measured
                // against the balance before the pass, both look the same.
                EXPECT_EQ(after.coins > coinsBefore, passed) << "the host paid the pass, and only a pass";
                EXPECT_EQ(after.coinsShown, std::to_string(after.coins)) << "the game shows the host's coins";
            }
        }
    }
}

TEST(LevelEnd, ARewardLeftByAnEarlierRunIsAskedOnceInCashModeAndGivenUpAfterAMinute) {
    // An earlier run passed level 1 and stopped before asking the host.
    const std::string earlierRun =
        "setpref Level int 2\nsetpref Score int 1200\nsetpref IsOneShowContineue string true\n"
        "setpref LevelRewardRequest int 1\n";
    struct Case { bool cash; std::size_t asked; int leftAfterAMinute; };
    for (const Case c : {Case{true, 1, 0}, Case{false, 0, 1}}) {
        SCOPED_TRACE(c.cash ? "cash mode" : "plain mode");
        DriverRun run(1, "script");
        run.Run(earlierRun + (c.cash ? "answer isIBU true\n" : "") + "wait 2\n");
        auto state = run.One("state\n");
        ASSERT_EQ(state["level"], 2);
        ASSERT_EQ(state["taps"], true) << "asked once the board is up";
        EXPECT_EQ(run.CallsTo("showRewardDialog").size(), c.asked);
        // The request went out during the first 2 s, so 60 s more are certain to reach its limit.
        auto later = run.One("wait 60\nstate\n");
        EXPECT_EQ(later["level"], 2) << "no level is started for it";
        EXPECT_EQ(later["grid"], state["grid"]);
        EXPECT_EQ(run.One("pref LevelRewardRequest\n")["value"], c.leftAfterAMinute)
            << "a cash start gives it up unanswered; a plain one keeps it for a cash start";
        // The earlier CallsTo took the first request out of the record, so anything found here
        // would be a second one.
        EXPECT_TRUE(run.CallsTo("showRewardDialog").empty());
    }
}
