/*
 * Each test boots a scripted game, creates a coin flight under its canvas or has the host's reward
 * message start one, then steps time through script lines and reads the scene. The outcome depends
 * on the time elapsed since creation, so the waits are placed between known moments: coins
 * leaving, coins landing, the end action, the node's removal. Much of the input is static state
 * (AndroidCallBack, GetLanguage, T), set after the startup wait and before the flight is made.
 * Flights remove themselves, so a NodeRef is checked before anything they own is read.
 */
#include <gtest/gtest.h>

#include "../app/DriverFixture.h"
#include "app/StarfoldGame.h"
#include "board/StarGameMainView.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Text.h"
#include "host/AndroidCallBack.h"
#include "host/GetLanguage.h"
#include "host/T.h"
#include "screens/CoinAniControll.h"

namespace {

using json = nlohmann::json;

// Dereferences the lookup unchecked, so the scene must already hold GameRoot/Canvas; the tests run
// "wait 1" before calling this.
engine::Node& Canvas(DriverRun& run) { return *run.driver.Game().GetScene().Root().Find("GameRoot/Canvas"); }

// A flight made as the reward dialog's OK makes one, under the canvas.
CoinAniControll* Fly(DriverRun& run, float from, float to, const std::string& endText = {}) {
    // Create may return null, hence the tests' ASSERT_TRUE. The amounts are filled in after it
    // returns, which works because no frame runs until the test asks for one.
    CoinAniControll* flight = CoinAniControll::Create(Canvas(run), false);
    if (flight) {
        flight->startCoinValue = from;
        flight->endCoinValue = to;
        flight->endMoneyStr = endText;
    }
    return flight;
}

// Active coins first, inactive second, among direct children only. A coin that has been removed is
// in neither number, which is how landed coins are told from coins that never flew.
std::pair<int, int> ShownAndHiddenCoins(const engine::Node& flight) {
    int shown = 0, hidden = 0;
    for (std::size_t i = 0; i < flight.ChildCount(); ++i) {
        const engine::Node& child = *flight.Child(i);
        if (child.Name() != "Coin") continue;
        (child.ActiveSelf() ? shown : hidden) += 1;
    }
    return {shown, hidden};
}

// Runs frame by frame until the flight is gone: the count's last text and for how many frames it showed.
struct LastCount {
    std::string text;
    int frames = 0;
};
// Steps single frames so that no text change is missed. Texts 26, 27, 27 followed by the node's
// removal give {"27", 2}.
LastCount RunToTheEnd(DriverRun& run, CoinAniControll& flight) {
    engine::NodeRef node = flight.GetNode().Ref();
    // A raw pointer into the flight, to be read only while the node reference still resolves.
    const engine::Text* label = flight.MoneyLabel();
    LastCount last;
    // A bound for a flight that never goes; at the 30 frames per half second used below, it is ten
    // seconds.
    for (int frame = 0; frame < 600; ++frame) {
        run.Run("frames 1\n");
        if (!node.Get()) break;
        if (label->text == last.text) {
            ++last.frames;
        } else {
            // A new text restarts the run at 1, so the result covers only the final unbroken
            // stretch.
            last = {label->text, 1};
        }
    }
    EXPECT_FALSE(node.Get()) << "the flight goes by itself";
    return last;
}

}  // namespace

TEST(CoinFlight, NineCoinsFlyAndTheSavingsElevenOnlyWhenTheDialogShowedSavings) {
    for (bool savings : {false, true}) {
        SCOPED_TRACE(savings ? "savings" : "no savings");
        DriverRun run(1, "script");
        run.Run("wait 1\n");
        // Static, so it is written for both cases rather than left at whatever the previous pass
        // set.
        AndroidCallBack::isBack = savings;
        CoinAniControll* flight = Fly(run, 1000, 1100);
        ASSERT_TRUE(flight);
        engine::Node& node = flight->GetNode();
        // Half a second falls between the last of the nine leaving (0.45 s) and the first landing
        // (0.71 s), so every coin that flies is still counted.
        run.Run("wait 0.5\n");
        EXPECT_EQ(ShownAndHiddenCoins(node), (savings ? std::pair{20, 0} : std::pair{9, 11}));
        EXPECT_EQ(node.Find("SavingsTarget")->ActiveSelf(), savings);
        run.Run("wait 0.6\n");
        // The nine drop out of both counts, while the eleven unused coins remain as inactive
        // children.
        EXPECT_EQ(ShownAndHiddenCoins(node), (savings ? std::pair{0, 0} : std::pair{0, 11})) << "landed coins go";
    }
}

TEST(CoinFlight, TheCountEndsOnTheHostsEndTextInTheLanguagesFormat) {
    struct Case {
        const char* culture;
        const char* endText;
        const char* shown;
    };
    // "10.50" lies outside the 90 to 100 count, so seeing 10.5 proves that the end text replaced
    // the counted value. It is also reformatted: the trailing zero goes, and id-ID uses a decimal
    // comma.
    for (const Case& c : {Case{"en", "10.50", "10.5"}, Case{"en", "100", "100"}, Case{"id-ID", "10.50", "10,5"},
                          Case{"en", "", "100"}}) {
        SCOPED_TRACE(std::string(c.culture) + " '" + c.endText + "'");
        DriverRun run(1, "script");
        run.Run("wait 1\n");
        GetLanguage::nfi = engine::NumberFormat::ForCulture(c.culture);
        CoinAniControll* flight = Fly(run, 90, 100, c.endText);
        ASSERT_TRUE(flight);
        // No coin has landed after one frame, so the label still holds the start value.
        run.Run("frames 1\n");
        EXPECT_EQ(flight->MoneyLabel()->text, "90") << "whole coins, no currency symbol: coins are not cash";
        EXPECT_EQ(RunToTheEnd(run, *flight).text, c.shown) << "an empty end text keeps the last counted value";
    }
}

TEST(CoinFlight, TheCoinSoundPlaysOnceOnlyWithSoundsOn) {
    for (bool soundsOn : {true, false}) {
        DriverRun run(1, "script");
        // Reads the sounds of the startup second here, so that the later reading covers the flight
        // alone.
        run.Run("wait 1\nsounds\n");
        T::soundsOn = soundsOn;
        ASSERT_TRUE(Fly(run, 0, 50));
        auto sounds = run.One("wait 2\nsounds\n")["sounds"];
        // Nine coins fly, yet the sound is expected once per flight and not once per coin.
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Resources://Music/coin"), soundsOn ? 1 : 0) << soundsOn;
    }
}

TEST(CoinFlight, ItEndsAndGoes0_7SecondsAfterTheLastCoinLeft) {
    DriverRun run(1, "script");
    run.Run("answer getMoneyUnit \"$\"\nwait 1\n");
    StarGameMainView& board = *StarGameMainView::Instance;
    // The board's money texts and its second cash-mode object, as the board's layout gives them.
    engine::Node& coins = board.GetNode().AddChild(std::make_unique<engine::Node>("Coins"));
    engine::Node& money = board.GetNode().AddChild(std::make_unique<engine::Node>("Money"));
    engine::Node& cashObject = board.GetNode().AddChild(std::make_unique<engine::Node>("CashObject"));
    // Kept so the board can be given its own parts back at the end.
    const BoardHud::Parts found = board.HudParts();
    BoardHud::Parts parts;
    parts.goldTxt = &coins.AddComponent<engine::Text>();
    parts.goldTxt2 = &money.AddComponent<engine::Text>();
    // The first slot is left null on purpose: only the second object is under test.
    parts.IbuObject = {nullptr, &cashObject};
    board.UseHudParts(parts);
    // Starts hidden, so that being active later can only come from the flight's end.
    cashObject.SetActive(false);
    AndroidCallBack::newGoldTxt = "1100";
    AndroidCallBack::newGoldTxt2 = "$ 1.1";

    int ended = 0;
    CoinAniControll* flight = Fly(run, 1000, 1100);
    ASSERT_TRUE(flight);
    flight->action = [&] { ++ended; };
    engine::NodeRef node = flight->GetNode().Ref();
    // Shown 0.02 s apart and sent 0.03 s apart: the last of the nine leaves at 0.45 s.
    run.Run("frames 1\nwait 1.12\n");
    ASSERT_TRUE(node.Get()) << "still there 0.67 s after the last coin left";
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(flight->doing) << "counting since the first coin landed";
    EXPECT_FALSE(cashObject.ActiveSelf());
    run.Run("wait 0.06\n");
    // The end action and the board's texts come at this moment, well before the node goes; code
    // run by the action must not assume the flight has been removed.
    EXPECT_EQ(ended, 1) << "done 0.7 s after it";
    EXPECT_EQ(parts.goldTxt->text, "1100");
    EXPECT_EQ(parts.goldTxt2->text, "$ 1.1");
    EXPECT_TRUE(cashObject.ActiveSelf());
    ASSERT_TRUE(node.Get()) << "its count, begun when the first coin landed at 0.71 s, runs on for 1 s";
    EXPECT_EQ(ShownAndHiddenCoins(*node.Get()), (std::pair{0, 11})) << "no coin is left flying";
    // Reaches about 1.75 s, past the count's end at 0.71 + 1 = 1.71 s but before the node goes
    // half a second after that.
    run.Run("wait 0.55\n");
    ASSERT_TRUE(node.Get());
    EXPECT_EQ(flight->MoneyLabel()->text, "1100") << "the whole amount, shown half a second";
    run.Run("wait 0.5\n");
    EXPECT_FALSE(node.Get()) << "then the flight goes";
    // Still 1: removing the node does not run the action a second time.
    EXPECT_EQ(ended, 1);
    board.UseHudParts(found);
}

// The count the player watches reaches the credited amount and stays on it,
// whatever the host's end text; no frame shows a balance short of it at the end.
TEST(CoinFlight, TheCountShowsTheWholeAmountBeforeTheFlightGoes) {
    struct Case {
        const char* endText;
        const char* shown;
    };
    for (const Case& c : {Case{"", "27"}, Case{"27", "27"}}) {
        SCOPED_TRACE(std::string("end text '") + c.endText + "'");
        DriverRun run(1, "script");
        run.Run("wait 1\n");
        CoinAniControll* flight = Fly(run, 0, 27, c.endText);
        ASSERT_TRUE(flight);
        int ended = 0;
        flight->action = [&] { ++ended; };
        const LastCount last = RunToTheEnd(run, *flight);
        EXPECT_EQ(last.text, c.shown);
        // Thirty frames of the same final text; a count that reached 27 only on its last frame
        // would give 1.
        EXPECT_GE(last.frames, 30) << "on the screen for half a second";
        EXPECT_EQ(ended, 1);
    }
}

TEST(CoinFlight, TheHostsLevelRewardFliesFromTheOldTotalToTheNew) {
    DriverRun run(1, "script");
    // The message carries the reward and then the new total, so the flight starts from 1500 - 500
    // = 1000. One frame is enough to create it and too short for the count to move.
    run.Run("answer getUserCoin 1500\nwait 1\nhost AndroidCallBack OnReward 500,1500\nframes 1\n");
    engine::Node* label = Canvas(run).Find("CoinAni/Target/Money");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text, "1000");
    EXPECT_EQ(AndroidCallBack::newGoldTxt, "1500") << "the board's coin text after the flight is the host's balance";
}
