/*
 * Checks what surrounds the board: the cash and plain layouts, money texts, flying footballs,
 * progress stars, dialogs and the callbacks from the host. HudGame starts a game on a scripted
 * host and steps it frame by frame, for checks that depend on exact timing or on the host's
 * answers. Tests about clicks and recorded host calls use DriverRun and its text commands. Both
 * reach the live objects through the static instances of StarGameMainView and GameRoot, so those
 * are read only once a game is running. The flags in T are static too, and tests that change them
 * put them back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../LogWatch.h"
#include "../app/DriverFixture.h"
#include "BoardParts.h"
#include "BoardScript.h"
#include "TimedGame.h"
#include "app/StarfoldGame.h"
#include "board/Star.h"
#include "board/StarGameMainView.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Log.h"
#include "engine/Services.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/AndroidCallBack.h"
#include "host/HostCallbacks.h"
#include "host/T.h"
#include "hostapp/RecordingBridge.h"
#include "hostapp/ScriptedHost.h"
#include "host/AdUtility.h"
#include "views/ContextManager.h"
#include "views/Contexts.h"
#include "views/GameRoot.h"
#include "views/Singleton.h"

namespace {

using json = nlohmann::json;

// The English board on a scripted host, in cash mode or not.
struct HudGame : TimedGame, BoardParts {
    // Host is static because it runs before the TimedGame base is built, when HudGame has no
    // usable members yet.
    explicit HudGame(bool cash, const std::string& moneyUnit = "Rp") : TimedGame(Host(cash, moneyUnit)) {}
    static std::unique_ptr<HostBridge> Host(bool cash, const std::string& moneyUnit) {
        auto host = std::make_unique<ScriptedHost>();
        // The answers are set before the game receives the host, so the first layout and the first
        // money texts already use them.
        host->SetAnswer("isIBU", cash);
        host->SetAnswer("getMoneyUnit", moneyUnit);
        host->SetAnswer("getUserCoin", 12000);
        return host;
    }
    // The delta is in microseconds, so Step(1000) advances the game by one millisecond, much finer
    // than Frames.
    void Step(engine::Micros delta) { game->Frame(delta); }
    StarGameMainView& Board() { return *StarGameMainView::Instance; }
    // `n` pieces of colour 0 along the bottom rows and a spare pair, so the level goes on.
    void GroupOf(int n) {
        std::array<std::string, 10> rows;
        rows.fill("..........");
        std::size_t r = 9;
        // Rows fill from the bottom, ten at a time: n = 25 gives ten pieces in row 9, ten in row 8
        // and five in row 7, and leaves r at 6 for the spare pair. n can be at most 90, or no row
        // is left for that pair.
        for (int left = n; left > 0; left -= 10, --r) {
            rows[r] = std::string(static_cast<std::size_t>(std::min(left, 10)), '0') +
                      std::string(10 - static_cast<std::size_t>(std::min(left, 10)), '.');
        }
        rows[r] = "........11";
        // A failed ASSERT leaves only this method, so the calling test carries on with the board
        // it had.
        ASSERT_TRUE(Board().ReplacePieces(rows));
    }
    engine::Node* FootballLayer() { return GameRoot::Instance ? GameRoot::Instance->footballEffCanvas : nullptr; }
    // Returns references rather than raw pointers, because footballs may be destroyed while a test
    // still watches them; Get() is then checked for null. A missing layer gives an empty list.
    std::vector<engine::NodeRef> Footballs() {
        std::vector<engine::NodeRef> out;
        engine::Node* layer = FootballLayer();
        for (std::size_t i = 0; layer && i < layer->ChildCount(); ++i) {
            engine::Node* child = layer->Child(i);
            if (child->Name() == "FootBallImg" && child->ActiveSelf()) out.push_back(child->Ref());
        }
        return out;
    }
    std::size_t ActiveBursts() {
        std::size_t n = 0;
        engine::Node* layer = FootballLayer();
        for (std::size_t i = 0; layer && i < layer->ChildCount(); ++i) {
            // ActiveInHierarchy also leaves out a burst whose parent is hidden, so only bursts
            // that can be on screen are counted.
            if (layer->Child(i)->Name() == "starEffectGreen" && layer->Child(i)->ActiveInHierarchy()) ++n;
        }
        return n;
    }
};

// The paths are relative to the board. These parts must be shown in cash mode and hidden outside
// it, while those in the next list stay in both modes.
const std::vector<std::string> kCashOnly = {"Coins", "Cash", "LevelBadge", "FakePart", "TiXianBtn", "Offer", "CashBar",
                                            "TxPro", "Coin", "YuE"};
const std::vector<std::string> kKeptOutsideCash = {"Progress", "SettingBtn", "Props"};

}  // namespace

TEST(Hud, CashModeShowsItsObjectsAndHidesTheLevelPanelPlainModeTheReverse) {
    for (bool cash : {true, false}) {
        HudGame run(cash);
        for (const std::string& path : kCashOnly) EXPECT_EQ(run.Shown(path), cash) << path << " cash " << cash;
        for (const std::string& path : kKeptOutsideCash) EXPECT_TRUE(run.Shown(path)) << path << " cash " << cash;
        EXPECT_EQ(run.Shown("Level"), !cash) << "the level panel, cash " << cash;
        EXPECT_FALSE(run.Shown("DeleteStarGuild"));
        // The level stays in sight: in cash mode on the badge beside the bar.
        EXPECT_EQ(run.TextOf(cash ? "LevelBadge/Value" : "Level/Value"), "1");
    }
}

TEST(Hud, OutsideCashModeEntriesSevenToNineKeepTheirStateAndTheOthersHide) {
    HudGame run(false);
    // Each part is put in the opposite of its usual plain-mode state before ChangeIbu runs. A part
    // that keeps its state can then be told from one that is set again.
    run.Part("Progress")->SetActive(false);
    run.Part("Coins")->SetActive(true);
    run.Part("DeleteStarGuild")->SetActive(true);
    run.Board().ChangeIbu();
    EXPECT_FALSE(run.Shown("Progress")) << "entry 7 keeps its state";
    EXPECT_TRUE(run.Shown("SettingBtn")) << "entry 8 keeps its state";
    EXPECT_FALSE(run.Shown("Coins")) << "entry 0 is hidden";
    EXPECT_FALSE(run.Shown("DeleteStarGuild")) << "deleteStar is hidden";
}

TEST(Hud, TheHostSwitchingCashModeOnShowsTheCashLayoutAtOnceAndMovesLaunchFootballs) {
    HudGame run(false);
    ASSERT_FALSE(run.Shown("Coins"));
    // The game started in plain mode, so the layout has to change while it runs. The move that
    // follows shows that footballs obey the new mode too: three pieces give three footballs.
    HostCallbacks::Instance()->Post("AndroidCallBack", "ChangeIbu", {"$"});
    run.Frames(1);
    for (const std::string& path : kCashOnly) EXPECT_TRUE(run.Shown(path)) << path;
    EXPECT_FALSE(run.Shown("Level"));
    run.GroupOf(3);
    run.Board().OnClickStar(*run.Board().Pieces()[9][0]);
    run.Frames(20);
    EXPECT_EQ(run.Footballs().size(), 3u);
}

// AED alone has its own coin and box pictures. Each unit needs a new game, since Host() fixes the
// answer before the start.
TEST(Hud, TheCurrencyArtIsTheDirhamsForAEDAndTheDefaultForAnyOtherUnit) {
    for (auto [unit, coin, box] : {std::tuple{"AED", "Image/ui/coin_aed", "Image/ui/box_aed"},
                                   {"Rp", "Image/ui/coin_rp", "Image/ui/box_rp"},
                                   {"$", "Image/ui/coin_rp", "Image/ui/box_rp"},
                                   {"", "Image/ui/coin_rp", "Image/ui/box_rp"}}) {
        HudGame run(true, unit);
        EXPECT_EQ(run.SpriteOf("Coins/Icon"), coin) << unit;
        EXPECT_EQ(run.SpriteOf("Cash/Icon"), box) << unit;
    }
}

TEST(Hud, TheMoneyTextsShowTheHostsBalanceFromTheFirstStartAndFollowItsBalanceCallbacks) {
    HudGame run(true, "Rp");
    // 12000 coins at the scene's rate of 1000 coins to one unit.
    EXPECT_EQ(run.TextOf("Coins/Value"), "12000");
    EXPECT_EQ(run.TextOf("Cash/Value"), "Rp 12");
    const BoardHud::Parts& hud = run.Board().HudParts();
    // These compare pointers, so they prove that the HUD writes to the very nodes whose texts are
    // read here, not to others with the same content.
    ASSERT_EQ(hud.goldTxt, run.Part("Coins/Value")->GetComponent<engine::Text>());
    ASSERT_EQ(hud.goldTxt2, run.Part("Cash/Value")->GetComponent<engine::Text>());
    ASSERT_EQ(hud.IbuObject.at(1), run.Part("Cash")) << "entry 1 is the second money display";
    // The game talks to a RecordingBridge that wraps the scripted host, so two casts are needed to
    // reach the host and change its answer.
    auto* recording = dynamic_cast<RecordingBridge*>(AdUtility::Bridge());
    ASSERT_NE(recording, nullptr);
    auto* host = dynamic_cast<ScriptedHost*>(&recording->Host());
    ASSERT_NE(host, nullptr);
    // The new balance must be in place before the callback is posted, because the texts are
    // refreshed from the host's answer. 13500 coins at 1000 to one unit show as 13.5.
    host->SetAnswer("getUserCoin", 13500);
    HostCallbacks::Instance()->Post("AndroidCallBack", "FreshMoneyTxt", {""});
    run.Frames(1);
    EXPECT_EQ(run.TextOf("Coins/Value"), "13500");
    EXPECT_EQ(run.TextOf("Cash/Value"), "Rp 13.5");
}

TEST(Hud, TheCashButtonsOpenTheirHostDialogsAndTheFirstWithdrawalSwapsThem) {
    DriverRun run;
    const std::string board = "GameRoot/Canvas/StarGameMainView_English/";
    // Each "calls" command answers with the calls made since the previous one. The first takes
    // away those of the start, the second covers the two clicks before the withdrawal, and the
    // third covers the click after it.
    auto answers = run.Run("wait 1\ncalls\nclick " + board + "Offer/ShowTi\nclick " + board +
                           "TiXianBtn\ncalls\nhost AndroidCallBack HaveCompletedTX\nwait 0.1\nclick " + board +
                           "Offer/DaiLiang\ncalls\n");
    ASSERT_EQ(answers.size(), 3u);
    auto methods = [](const json& calls) {
        std::vector<std::string> out;
        for (const auto& call : calls["calls"]) {
            // Reports are left out so that only the dialogs and launches are compared. dump()
            // writes object keys in alphabetical order, which is why "args" stands before "method"
            // in the expected strings.
            if (call["method"] != "report" && call["method"] != "reportData") out.push_back(call.dump());
        }
        return out;
    };
    EXPECT_EQ(methods(answers[1]), (std::vector<std::string>{R"({"args":[1],"method":"showDialog"})",
                                                             R"({"args":[],"method":"launchCash"})"}));
    EXPECT_EQ(methods(answers[2]), (std::vector<std::string>{R"({"args":[0],"method":"showDialog"})"}));
    StarGameMainView& view = *StarGameMainView::Instance;
    EXPECT_FALSE(view.GetNode().Find("Offer/ShowTi")->ActiveSelf());
    EXPECT_TRUE(view.GetNode().Find("Offer/DaiLiang")->ActiveSelf());
}

TEST(Hud, AFirstWithdrawalDoneInAnEarlierRunKeepsItsButtonAway) {
    DriverRun run;
    // The preference is set before the first wait, so the board finds it when it starts and no
    // callback is needed.
    run.Run("setpref shoutiHaveTxCompleted int 1\nwait 1\n");
    StarGameMainView& view = *StarGameMainView::Instance;
    EXPECT_FALSE(view.GetNode().Find("Offer/ShowTi")->ActiveSelf());
    EXPECT_TRUE(view.GetNode().Find("Offer/DaiLiang")->ActiveSelf());
}

// The expected intervals are in microseconds: 25 footballs leave 16 ms apart, 12 leave 20 ms apart
// and 30 leave 8 ms apart. For 25 that spreads the launches over 24 gaps, or 384 ms.
TEST(Hud, FootballsOfAMoveLaunchAtTheIntervalOfTheirNumberAndCountAsTheyArrive) {
    for (auto [n, interval] : {std::pair{25, 16000}, {12, 20000}, {30, 8000}}) {
        HudGame run(true);
        GameRoot* root = GameRoot::Instance;
        ASSERT_NE(root, nullptr);
        ASSERT_EQ(root->FootBall(), 0);
        run.GroupOf(n);
        run.Board().OnClickStar(*run.Board().Pieces()[9][0]);
        run.Frames(30);  // every piece has popped, the flight has not begun
        std::vector<engine::NodeRef> footballs = run.Footballs();
        ASSERT_EQ(footballs.size(), static_cast<std::size_t>(n));
        std::vector<engine::Vec2> rest;
        // A launch is recognised by the first change from this resting position, so the positions
        // must be read before any football moves.
        for (auto& f : footballs) rest.push_back(f.Get()->WorldPosition());
        // -1 means not launched yet; clock times are never negative, so the two can't be confused.
        std::vector<engine::Micros> launched(footballs.size(), -1);
        std::size_t arrived = 0;
        // Millisecond frames: each launch is seen within a millisecond.
        for (int ms = 0; ms < 2000 && arrived < footballs.size(); ++ms) {
            run.Step(1000);
            arrived = 0;
            for (std::size_t i = 0; i < footballs.size(); ++i) {
                engine::Node* f = footballs[i].Get();
                // A football counts as arrived once it is destroyed, being destroyed or switched
                // off. If its movement was never seen, this moment also serves as its launch time.
                if (!f || f->IsDestroying() || !f->ActiveSelf()) {
                    ++arrived;
                    if (launched[i] < 0) launched[i] = run.scene->GetClock().Now();
                    continue;
                }
                const engine::Vec2 at = f->WorldPosition();
                if (launched[i] < 0 && (at.x != rest[i].x || at.y != rest[i].y)) launched[i] = run.scene->GetClock().Now();
            }
            // The counter is compared after each millisecond step, so adding the whole move at
            // once, at the start or at the end, would fail.
            EXPECT_EQ(root->FootBall(), static_cast<int>(arrived)) << "each football counts as it arrives";
        }
        // The loop gives up after 2000 steps, so this tells a finished flight from a timeout
        // before the launch times are compared.
        ASSERT_EQ(arrived, footballs.size()) << n;
        for (std::size_t i = 1; i < launched.size(); ++i) {
            // The tolerance is one step of 1000 microseconds, the precision with which a launch
            // can be seen.
            EXPECT_NEAR(static_cast<double>(launched[i] - launched[i - 1]), interval, 1000.0) << n << " football " << i;
        }
        EXPECT_EQ(run.game->GetServices().Prefs().GetInt("UserFootBallCount", 0), n);
        EXPECT_EQ(run.TextOf("FakePart/FakeBtn/FootballCountTxt"), std::to_string(n));
        EXPECT_GT(run.ActiveBursts(), 0u) << "the last arrivals' bursts are still showing";
        run.Frames(30);  // 0.4 s after the last launch
        EXPECT_EQ(run.ActiveBursts(), 0u) << n;
    }
}

TEST(Hud, PlainModeLaunchesNoFootballs) {
    HudGame run(false);
    run.GroupOf(25);
    run.Board().OnClickStar(*run.Board().Pieces()[9][0]);
    // 120 frames are two seconds, long enough for a flight to have begun if plain mode had started
    // one.
    run.Frames(120);
    EXPECT_TRUE(run.Footballs().empty());
    EXPECT_EQ(GameRoot::Instance->FootBall(), 0);
}

// Sounds are timed from the call: three coins are due at 0, 130000 and 260000 microseconds. A
// count of 0 or sounds switched off gives none.
TEST(Hud, RefreshYuEPlaysItsCoinSoundsApartOnlyWhileSoundsAreOn) {
    for (auto [count, soundsOn, expected] : {std::tuple{3, true, 3}, {3, false, 0}, {1, true, 1}, {0, true, 0}}) {
        HudGame run(true);
        T::soundsOn = soundsOn;
        // Sounds played while the game was starting are dropped, so only those of RefreshYuE are
        // counted.
        run.sounds.clear();
        const engine::Micros start = run.scene->GetClock().Now();
        run.Board().RefreshYuE(0.0, 1.0, 1.0, count);
        run.Frames(60);
        std::vector<engine::Micros> coins = run.Sounds("coin");
        for (engine::Micros& at : coins) at -= start;
        ASSERT_EQ(coins.size(), static_cast<std::size_t>(expected)) << count << " sounds " << soundsOn;
        for (std::size_t i = 0; i < coins.size(); ++i) EXPECT_EQ(coins[i], static_cast<engine::Micros>(i) * 130000);
        // soundsOn is static and outlives this game, so it is switched back on for whatever runs
        // next.
        T::soundsOn = true;
    }
}

TEST(Hud, TheStarsShowOncePerLevelTheCrownPlaysWhenTheBarIsFullAndALevelBuildResetsThem) {
    HudGame run(true);
    auto* crown = run.Part("Progress/Crown")->GetComponent<engine::Animator>();
    ASSERT_NE(crown, nullptr);
    EXPECT_FALSE(crown->Enabled());
    run.GroupOf(2);
    run.Board().OnClickStar(*run.Board().Pieces()[9][0]);
    // The first score lands 0.5 s after the press; the bar fills to 0.4 (star 1), 0.7 (star 2), 1 (the crown).
    run.Frames(30 + 25);
    EXPECT_TRUE(run.Shown("Progress/Star1"));
    EXPECT_FALSE(run.Shown("Progress/Star2"));
    EXPECT_FALSE(crown->Enabled());
    // At 60 frames a second the bar has been filling for 25 frames at the first check, 43 at this
    // one and 63 at the last. Over a one-second fill that is about 0.42, 0.72 and full, each just
    // past its mark.
    run.Frames(18);
    EXPECT_TRUE(run.Shown("Progress/Star2"));
    run.Frames(20);
    EXPECT_TRUE(crown->Enabled()) << "the bar is full";
    EXPECT_TRUE(crown->IsPlaying());
    // ResetShowStar hides the stars and stops the crown, but it does not let them show again in
    // the same level; SelectReset does that.
    run.Board().ResetShowStar();
    EXPECT_FALSE(run.Shown("Progress/Star1"));
    EXPECT_FALSE(crown->Enabled());
    // A second move of the same level fills nothing again.
    run.GroupOf(2);
    run.Board().OnClickStar(*run.Board().Pieces()[9][0]);
    run.Frames(120);
    EXPECT_FALSE(run.Shown("Progress/Star1")) << "once per level";
    // A level build starts them over, the crown at rest.
    run.Board().SelectReset();
    EXPECT_FALSE(crown->Enabled());
    // Disabling an animator can leave a node in the middle of its movement, so scale and rotation
    // are checked as well as the enabled state.
    EXPECT_EQ(crown->GetNode().scale.x, 1.0f);
    EXPECT_EQ(crown->GetNode().rotation, 0.0f);
}

TEST(Hud, OpeningADialogThatIsNotInTheGameYetIsLoggedAndNothingBreaks) {
    HudGame run(true);
    // The first four are valid entries whose dialog is absent, and -1 and 15 lie outside the list.
    // Both kinds must return null and log a line that names the dialog or the index.
    for (auto [index, name] : {std::pair{0, "BoxPanelView"}, {7, "GuoGuangHBView"}, {8, "LingQuDaoJuView"},
                               {11, "StartGiveHBView"}, {-1, "index -1"}, {15, "index 15"}}) {
        LogWatch log(name);
        EXPECT_EQ(run.Board().LoadGameView(index), nullptr) << index;
        EXPECT_FALSE(log.seen.empty()) << "a clear line names " << name;
        run.Frames(1);
    }
    // A failed opening must not leave the board locked, as if a dialog were covering it.
    EXPECT_TRUE(run.Board().isCanClick()) << "the board goes on";
}

TEST(Hud, TheCoinPoolReportsAndShowsTheYesterdayPanelOnlyWhenTheSceneHasOne) {
    DriverRun run;
    run.Run("wait 1\ncalls\n");
    {
        LogWatch log("yesterday panel");
        // With no panel in the scene the call logs one line and still reports the click to the
        // host; the report is checked just below.
        StarGameMainView::Instance->OpenYesterday();
        EXPECT_EQ(log.seen.size(), 1u);
    }
    auto calls = run.One("calls\n")["calls"];
    EXPECT_EQ(calls, json::parse(R"([{"method": "report", "args": ["coinpool_click"]}])"));
    engine::Node& panel = GameRoot::Instance->GetNode().CreateChild("YesterdayPanel");
    panel.SetActive(false);
    // The panel is created hidden and handed to GameRoot, so that the same call now has something
    // to show.
    GameRoot::Instance->yesterdayPanel = &panel;
    StarGameMainView::Instance->OpenYesterday();
    EXPECT_TRUE(panel.ActiveSelf());
    // The pointer is cleared again so that GameRoot does not keep hold of a panel that belongs to
    // this test.
    GameRoot::Instance->yesterdayPanel = nullptr;
}

TEST(Hud, TheScreensHostCallbacksCloseWhatIsOpenOrHandTheKeyOnAndExitPopsTheBoard) {
    DriverRun run;
    run.Run("wait 1\n");
    // No result is compared for these values; the point is that the back key gets through with
    // each of them and the game still runs for the steps below.
    for (int panel : {-1, 11, 12}) {
        T::panelManger = panel;
        run.Run("host StarGameMainView_English onBackPressed 0\nwait 0.1\n");
    }
    T::panelManger = -1;
    T::OpenRedRainPanel = true;
    run.Run("host StarGameMainView_English onPause\nwait 0.1\n");
    T::OpenRedRainPanel = false;
    ContextManager* stack = Singleton<ContextManager>::Instance();
    ASSERT_NE(stack, nullptr);
    // The board's context must be on top before the exit, or finding the main menu there
    // afterwards would prove nothing.
    ASSERT_NE(dynamic_cast<StarGameMainContext*>(stack->PeekOrNull()), nullptr);
    run.Run("host StarGameMainView_English ExitGameCallBack\nwait 0.5\n");
    EXPECT_NE(dynamic_cast<StarMainMenuContext*>(stack->PeekOrNull()), nullptr) << "back at the main menu";
}

TEST(Hud, TheSpecialLevelPanelsButtonHidesIt) {
    DriverRun run;
    run.Run("wait 1\n");
    engine::Node* panel = StarGameMainView::Instance->GetNode().Find("SpecelLevelView");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->ActiveSelf()) << "no code of the game shows it";
    // The panel is shown by hand so that its button can be clicked.
    panel->SetActive(true);
    run.Run("click GameRoot/Canvas/StarGameMainView_English/SpecelLevelView/btn\nwait 0.1\n");
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST(Hud, TheCupToastGrowsItsCupInAndHidesTwoSecondsLater) {
    HudGame run(true);
    engine::Node* toast = run.Part("FakePart/FakeToastPanel");
    ASSERT_NE(toast, nullptr);
    EXPECT_FALSE(toast->ActiveSelf());
    toast->SetActive(true);  // as a won cup shows it
    engine::Node* cup = toast->Find("CupIconImg");
    run.Frames(1);
    EXPECT_LT(cup->scale.x, 0.1f);
    run.Frames(30);
    EXPECT_FLOAT_EQ(cup->scale.x, 1.0f);
    // By now 1 + 30 + 88 = 119 frames have passed, about 1.98 s, and the toast is still up. Two
    // more make 121, just over two seconds, and it is gone.
    run.Frames(88);
    EXPECT_TRUE(toast->ActiveSelf());
    run.Frames(2);
    EXPECT_FALSE(toast->ActiveSelf()) << "2 s after it showed";
}
