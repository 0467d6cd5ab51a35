/*
 * Checks the countdown that gives back a used-up prop: its text, its one-second steps, its early
 * end and how it goes on after the game was closed. Scripts played through the driver empty a
 * stock and let time pass, then read prefs, texts and state back as JSON. The restart test plays
 * two runs on one data folder, where prefs.db carries the remaining seconds and the LastTime stamp
 * from the first run to the second.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "../app/DriverFixture.h"
#include "BoardScript.h"
#include "app/StarfoldGame.h"
#include "board/OfflineTimeManager.h"
#include "board/Star.h"
#include "board/PropCooldown.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"

namespace {

using json = nlohmann::json;

const std::string kHammerTimePath = "/Props/Hammer/TimeBG/Time";

// A run of the driver on a data folder that outlives it, starting at a local time.
struct RunAt {
    // Declared before the driver, which is constructed with it: members are destroyed in reverse
    // order, so the stream outlives the driver.
    std::ostringstream out;
    Driver driver;
    RunAt(const TempDir& data, const std::string& localTime) : driver(MakeOptions(data, localTime), out) {}
    // Empties the stream first, so the result holds this script's output alone. That text is
    // parsed as one JSON value, so a script should hold at most one printing command. No output
    // gives a null json.
    json One(const std::string& script) {
        out.str("");
        std::istringstream in(script);
        driver.Run(in);
        return out.str().empty() ? json() : json::parse(out.str());
    }
    static Options MakeOptions(const TempDir& data, const std::string& localTime) {
        Options o;
        o.headless = true;
        o.seed = 1;
        o.dataDir = data.Path().string();
        o.localTime = ParseLocalTime(localTime);
        return o;
    }
};

std::string BoardView() { return "GameRoot/Canvas/" + StarGameMainView::Instance->GetNode().Name(); }

// The last hammer is smashed: its stock is empty.
const std::string kLastHammer = "setpref DeleteStarTip int 1\nsetpref DeleteStar int 1\nwait 1\n" +
                                BoardLine({"0123401234", "1234012340"}) + "prop hammer\nframes 1\n";

}  // namespace

TEST(PropCooldown, ShowsMinutesAndTwoDigitSeconds) {
    // Minutes carry no leading zero, seconds do: 61 is 1 * 60 + 1 and reads 1:01.
    for (auto [seconds, text] : {std::pair{600.0f, "10:00"}, {59.0f, "0:59"}, {0.0f, "0:00"}, {61.0f, "1:01"},
                                 {3599.0f, "59:59"}}) {
        EXPECT_EQ(PropCooldown::FormatTime(seconds), text) << seconds;
    }
}

TEST(PropCooldown, AUseThatEmptiesTheStockRefillsItAfterTenMinutes) {
    DriverRun run;
    // This leaves the hammer aimed and the stock still 1. The tap on the aimed piece below makes
    // the smash, so the piece's coordinates are read before it.
    run.Run(kLastHammer);
    engine::Node* aimed = StarGameMainView::Instance->HammerAim().Get();
    ASSERT_NE(aimed, nullptr);
    const Star* piece = aimed->GetComponent<Star>();
    run.Run("tap " + std::to_string(piece->m_x) + " " + std::to_string(piece->m_y) + "\nframes 1\n");
    const std::string time = BoardView() + kHammerTimePath;
    EXPECT_EQ(run.One("text " + time + "\n")["text"], "10:00");
    EXPECT_TRUE(StarGameMainView::Instance->GetNode().Find("Props/Hammer/TimeBG")->ActiveSelf());
    EXPECT_EQ(run.One("state\n")["props"]["deleteStar"], 0);
    // Each whole second shows the time before its step: 600, then 599.
    EXPECT_EQ(run.One("wait 2\ntext " + time + "\n")["text"], "9:59");
    // The pref holds the time after a step, the text the time before it: the second step shows 599
    // as 9:59 and stores 598.
    EXPECT_EQ(run.One("pref DJSGameTimeDelete\n")["value"], 598);
    // With the 2 s above this makes 600.05 s, just past the 600th step, which shows 600 - 599 = 1
    // second. The hammer comes with the step after it.
    auto state = run.One("wait 598.05\nstate\n");
    EXPECT_EQ(state["props"]["deleteStar"], 0) << "at 0:01 it is not over yet";
    EXPECT_EQ(run.One("text " + time + "\n")["text"], "0:01");
    state = run.One("wait 1\nstate\n");
    EXPECT_EQ(state["props"]["deleteStar"], 1);
    EXPECT_FALSE(StarGameMainView::Instance->GetNode().Find("Props/Hammer/TimeBG")->ActiveSelf());
    EXPECT_EQ(run.One("pref DJSGameTimeDelete\n")["value"], 600);
    EXPECT_EQ(run.One("pref DeleteStar\n")["value"], 1);
}

TEST(PropCooldown, ARefillByOtherMeansEndsTheCountdown) {
    DriverRun run;
    run.Run(kLastHammer);
    PropCooldown* cooldown = PropCooldown::Of(PropType::Hammer);
    ASSERT_NE(cooldown, nullptr);
    // Started by hand while the stock is still 1. The grant makes it 2, so a countdown that still
    // ran out within the 302 s would show as 3.
    cooldown->StartTime(300);
    StarGameMainView::Instance->AddDeleteStarNum();
    EXPECT_FALSE(cooldown->isStartTime);
    EXPECT_EQ(run.One("pref DJSGameTimeDelete\n")["value"], 600);
    EXPECT_EQ(run.One("wait 302\nstate\n")["props"]["deleteStar"], 2) << "the ended countdown grants nothing";
}

TEST(PropCooldown, ALongFrameMovesItOneSecondAndAZeroStartGrantsAtTheFirstStep) {
    DriverRun run;
    run.Run("wait 1\n");
    PropCooldown* cooldown = PropCooldown::Of(PropType::Bomb);
    ASSERT_NE(cooldown, nullptr);
    cooldown->StartTime(600);
    // A single frame of 5 s moves the countdown by one step, from 600 to 599; a long frame is not
    // made up for.
    run.driver.Game().Frame(engine::SecondsToMicros(5.0));
    EXPECT_EQ(cooldown->GameTime, 599.0f);
    // The text reads 0:00 at once, and the first step takes the stock from its starting 2 to 3.
    cooldown->StartTime(0);
    EXPECT_EQ(run.One("text " + BoardView() + "/Props/Bomb/TimeBG/Time\n")["text"], "0:00");
    auto state = run.One("wait 1\nstate\n");
    EXPECT_EQ(state["props"]["zdstar"], 3);
    EXPECT_FALSE(cooldown->isStartTime);
}

TEST(PropCooldown, ACountdownThatEndsWhileTheGameIsClosedHasEndedOnRestart) {
    // About 100 s of play after 08:00:00, then closed; restarted after these times.
    for (const char* restart : {"2026-12-25T08:11:41", "2026-12-25T08:02:41", "2026-12-25T08:01:41"}) {
        TempDir data;
        // With about 500 s left at the close near 08:01:40, the restarts come about 601, 61 and 1
        // s later: one countdown has run out, the others go on near 440 and 500.
        int remaining = 0;
        std::int64_t stamp = 0;
        {
            RunAt first(data, "2026-12-25T08:00:00");
            first.One(kLastHammer);
            engine::Node* aimed = StarGameMainView::Instance->HammerAim().Get();
            ASSERT_NE(aimed, nullptr);
            const Star* piece = aimed->GetComponent<Star>();
            first.One("tap " + std::to_string(piece->m_x) + " " + std::to_string(piece->m_y) + "\nwait 99\n");
            remaining = first.One("pref DJSGameTimeDelete\n")["value"];
            ASSERT_LT(remaining, 600);
        }
        {
            // Quitting stamped the time.
            auto prefs = engine::PrefStore::Open(data.Path() / "prefs.db");
            stamp = *OfflineTimeManager::StampMicros(prefs->GetString("LastTime"));
        }
        EXPECT_NEAR(static_cast<double>(stamp - *ParseLocalTime("2026-12-25T08:00:00")), 100e6, 1e6);
        const int offline = static_cast<int>((*ParseLocalTime(restart) - stamp) / 1000000);
        RunAt second(data, restart);
        auto state = second.One("wait 0.5\nstate\n");
        engine::Node* overlay = StarGameMainView::Instance->GetNode().Find("Props/Hammer/TimeBG");
        // Below zero counts as ended. Exactly zero is still a running countdown, as with the zero
        // start above.
        if (remaining - offline < 0) {
            EXPECT_EQ(state["props"]["deleteStar"], 1) << restart;
            EXPECT_FALSE(overlay->ActiveSelf()) << restart;
            EXPECT_EQ(second.One("pref DJSGameTimeDelete\n")["value"], 600) << restart;
        } else {
            EXPECT_EQ(state["props"]["deleteStar"], 0) << restart;
            EXPECT_TRUE(overlay->ActiveSelf()) << restart;
            EXPECT_EQ(second.One("text " + BoardView() + kHammerTimePath + "\n")["text"],
                      PropCooldown::FormatTime(static_cast<float>(remaining - offline)))
                << restart;
        }
    }
}

TEST(PropCooldown, TheOfflineTimeIsZeroWithoutAStampAndCountsFromTheLastPause) {
    DriverRun run;
    run.Run("wait 1\n");
    OfflineTimeManager* offline = OfflineTimeManager::Instance;
    ASSERT_NE(offline, nullptr);
    EXPECT_EQ(offline->GetOfflineTimeToInt(TimeType::Second), 0);
    EXPECT_EQ(offline->GetOfflineTimeToInt(TimeType::Minute), 0);
    run.driver.Game().Pause(true);
    engine::Scene& scene = run.driver.Game().GetScene();
    EXPECT_EQ(run.driver.Game().Prefs().GetString("LastTime"),
              OfflineTimeManager::StampText(scene.GetClock().LocalTime()));
    // Resuming leaves the stamp as it is, so the waits below count from the pause.
    run.driver.Game().Pause(false);
    run.Run("wait 2715\nwait 2715\n");  // 1 h 30 min 30 s
    // Whole units round down: 5430 / 3600 gives 1 and 5430 / 60 gives 90. The cast value 7 is
    // expected to read like Minute.
    for (auto [type, whole] : {std::pair{TimeType::Hour, 1}, {TimeType::Minute, 90}, {TimeType::Second, 5430},
                               {static_cast<TimeType>(7), 90}}) {
        EXPECT_EQ(offline->GetOfflineTimeToInt(type), whole) << static_cast<int>(type);
    }
    EXPECT_NEAR(offline->GetOfflineTimeToDouble(TimeType::Hour), 5430.0 / 3600.0, 1e-6);
    // A stamp that is no time is logged and counts as none.
    run.driver.Game().Prefs().SetString("LastTime", "yesterday");
    EXPECT_EQ(offline->GetOfflineTimeToInt(TimeType::Second), 0);
}
