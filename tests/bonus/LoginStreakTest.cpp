// The login streak on a running game: a day counted when the game starts on it
// (the server's whole date, so the same day of another month counts; a day
// gone back counts nothing), its rows by count, its entrance in cash mode, and
// the host's start-up call that offers no claim.
#include <gtest/gtest.h>

#include <string>

#include "../TestAssets.h"
#include "BonusRun.h"
#include "app/Options.h"
#include "bonus/NewSignPanel.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/text/StringTable.h"
#include "host/AndroidCallBack.h"
#include "host/LoginStreakBonus.h"
#include "hostapp/DesktopHost.h"
#include "hostapp/HostAccount.h"

namespace {

using json = nlohmann::json;

constexpr const char* kBoard = "GameRoot/Canvas/StarGameMainView_English/";
const std::string kPanel = std::string(kBoard) + "NewSignPanel/Panel/";
const std::string kEntry = std::string(kBoard) + "NewSignBtn";

// Starts a cash-mode game at noon on 2027-01-04 and returns once that start has been counted.
// Tests therefore see the count after today's login: a stored 3 from an earlier day already reads
// 4 when the constructor is done.
struct StreakRun : BonusRun {
    explicit StreakRun(const std::string& prefs = {}, const std::string& host = "sim")
        : BonusRun(1, [host](Options& o) {
              o.host = host;
              // The clock is given in microseconds. The LL suffix makes the multiplication 64-bit;
              // the seconds alone would fit an int, but the product would not.
              o.localTime = 1799064000LL * 1000000;  // 2027-01-04T12:00:00
          }) {
        // The stored count and day go in first, because the server's answer is compared with them.
        // Each setpref in the text must end with its own line break, since the wait is appended
        // directly.
        Run(prefs + "wait 2\n");
        FramesUntilAnswered(*this);  // the server's day, which counts the start
        Run("frames 2\ncalls\n");
    }
};

}  // namespace

TEST(LoginStreak, EachCountShowsItsRow) {
    engine::StringTable strings = engine::StringTable::LoadFolder(std::string(STARFOLD_ASSET_DIR) + "/Strings");
    struct Case {
        const char* language;
        int count;
        const char* today;
        const char* goal;
    };
    // The counts sit on both sides of each step: 2 and 3 earn 5%, 4 and 6 earn 10%, and 7 and up
    // earn 15%. The goal line names the next step, so 3 points to 4 days. At 7 the goal still
    // names 7 days, and only 8 switches to the line for a full bonus.
    const Case cases[] = {
        {"en", 1, "", "Log in on 2 days and get a 5% bonus"},
        {"en", 2, "5% bonus today", "Log in on 4 days and get a 10% bonus"},
        {"en", 3, "5% bonus today", "Log in on 4 days and get a 10% bonus"},
        {"en", 4, "10% bonus today", "Log in on 7 days and get a 15% bonus"},
        {"en", 6, "10% bonus today", "Log in on 7 days and get a 15% bonus"},
        {"en", 7, "15% bonus today", "Log in on 7 days and get a 15% bonus"},
        {"en", 8, "15% bonus today", "Logged in on more than 7 days: the bonus is full"},
        {"id", 3, "Bonus 5% hari ini", "Login selama 4 hari dan dapatkan bonus 10%"},
        {"id", 8, "Bonus 15% hari ini", "Sudah login lebih dari 7 hari, bonusnya penuh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.count));
        strings.SetLanguage(c.language);
        const NewSignPanel::Lines lines = NewSignPanel::LinesFor(strings, c.count, true);
        EXPECT_EQ(lines.today, c.today);
        EXPECT_EQ(lines.goal, c.goal);
        // A host that adds no bonus: neither line promises one.
        const NewSignPanel::Lines unpaid = NewSignPanel::LinesFor(strings, c.count, false);
        EXPECT_EQ(unpaid.today, "");
        EXPECT_EQ(unpaid.goal, "");
    }
}

TEST(LoginStreak, NoTableSaysConsecutive) {
    engine::StringTable strings = engine::StringTable::LoadFolder(std::string(STARFOLD_ASSET_DIR) + "/Strings");
    for (const char* language : {"en", "id"}) {
        strings.SetLanguage(language);
        // A missed day does not break the count, so no goal may ask for days in a row. Counts 1, 3
        // and 6 lead to the goals of 2, 4 and 7 days, 7 keeps the 7-day line and 8 reads the full
        // one, which covers each goal text.
        for (int count : {1, 3, 6, 7, 8}) {
            const NewSignPanel::Lines lines = NewSignPanel::LinesFor(strings, count, true);
            // The search is for substrings, so "berturut" also catches longer Indonesian forms
            // such as "berturut-turut".
            for (const char* word : {"consecutive", "berturut", "in a row"}) {
                EXPECT_EQ(lines.goal.find(word), std::string::npos) << language << " " << count;
            }
        }
    }
}

TEST(LoginStreak, EachStartOnALaterServerDayCountsOneDay) {
    struct Start {
        const char* at;
        bool cash;
        int count;
        const char* day;
    };
    // The rows depend on their order, since each start continues from the count and day that the
    // one before left in the shared folder. When the server goes back to January 2, the stored day
    // stays at 20270103; storing the earlier day would let January 3 be counted twice.
    const Start starts[] = {
        {"2026-12-30T09:00:00", true, 1, "20261230"},   // the first start
        {"2026-12-30T22:00:00", true, 1, "20261230"},   // a second start the same day
        {"2026-12-31T23:59:00", false, 2, "20261231"},  // in plain mode too
        {"2027-01-01T00:00:30", true, 3, "20270101"},   // over the year's end
        {"2027-01-03T12:00:00", true, 4, "20270103"},   // a missed day does not break the streak
        {"2027-01-02T12:00:00", true, 4, "20270103"},   // a server day gone back counts nothing
        {"2027-01-31T20:00:00", true, 5, "20270131"},
        {"2027-02-01T08:00:00", true, 6, "20270201"},   // over the month's end
        {"2027-03-01T08:00:00", true, 7, "20270301"},   // the 1st of another month
    };
    TempDir data;
    for (const Start& start : starts) {
        SCOPED_TRACE(start.at);
        // Each round is a fresh game on the same data folder, and it ends with the round, so the
        // next row is a real restart and not a second look at a running game.
        BonusRun run(1, [&](Options& o) {
            o.dataDir = data.Path().string();
            o.cash = start.cash;
            o.localTime = ParseLocalTime(start.at);
        });
        run.Run("wait 1\n");
        // The day comes from the server, so nothing can be checked before its answer has arrived.
        ASSERT_TRUE(FramesUntilAnswered(run));
        run.Run("frames 2\n");
        EXPECT_EQ(run.Pref("NewSignCount"), std::to_string(start.count));
        EXPECT_EQ(run.Pref("NewSignPanel"), start.day);
        EXPECT_FALSE(run.Shown(std::string(kBoard) + "NewSignPanel")) << "counted without the panel";
    }
}

TEST(LoginStreak, TheEntranceShowsTheCountOfTheDaysTheGameStartedOn) {
    struct Case {
        const char* name;
        const char* prefs;
        int count;
    };
    // Today is 20270104 in each case. Only an equal whole date keeps the stored 3; any other turns
    // it into 4. The last two cases share the day number 4 with today, one through December 4 and
    // one through a bare 4, and both must still count as another day.
    const Case cases[] = {
        {"the first showing", "", 1},
        {"counted today", "setpref NewSignCount int 3\nsetpref NewSignPanel string 20270104\n", 3},
        {"counted yesterday", "setpref NewSignCount int 3\nsetpref NewSignPanel string 20270103\n", 4},
        {"the same day of last month", "setpref NewSignCount int 3\nsetpref NewSignPanel string 20261204\n", 4},
        {"a day of the month stored alone", "setpref NewSignCount int 3\nsetpref NewSignPanel int 4\n", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StreakRun run(c.prefs);
        ASSERT_TRUE(run.Shown(kEntry)) << "the entrance shows in cash mode";
        run.Run("click " + kEntry + "\nwait 0.5\n");
        EXPECT_EQ(run.One("state\n")["dialog"], "NewSignPanel");
        EXPECT_EQ(run.Pref("NewSignCount"), std::to_string(c.count));
        EXPECT_EQ(run.Pref("NewSignPanel"), "20270104");
        EXPECT_EQ(run.Text(kPanel + "Badge/todeyText2"), std::to_string(c.count));
        // A second showing the same day counts nothing more.
        run.Run("click " + kPanel + "btns/GetReward\nwait 0.5\nclick " + kEntry + "\nwait 0.5\n");
        EXPECT_EQ(run.Pref("NewSignCount"), std::to_string(c.count));
        // The line stays hidden at a count of 1, the one count without a bonus, and shows from 2
        // on.
        EXPECT_EQ(run.Shown(kPanel + "numberText"), c.count > 1);
    }
}

TEST(LoginStreak, TheOkButtonPaysNothing) {
    // A stored 5 from yesterday becomes 6 at the start, which is in the 10% range. A bonus is thus
    // in force while the button is pressed, and the balance must still not move.
    StreakRun run("setpref NewSignCount int 5\nsetpref NewSignPanel string 20270103\n");
    // The balance is read before the panel opens, so a payment made on opening would be noticed as
    // well as one made by the button.
    const json before = run.One("state\n");
    run.Run("click " + kEntry + "\nwait 0.5\nclick " + kPanel + "btns/GetReward\nwait 0.5\n");
    EXPECT_FALSE(run.Shown(std::string(kBoard) + "NewSignPanel"));
    EXPECT_EQ(run.One("state\n")["balance"], before["balance"]);
}

TEST(LoginStreak, TheHostsStartUpCallOffersNoClaimAndShowsNothing) {
    StreakRun run({}, "sim");
    run.Run("wait 3\n");
    EXPECT_FALSE(run.Shown(std::string(kBoard) + "NewSignPanel"));
    EXPECT_EQ(run.Pref("NewSignCount"), "1") << "the start counted, and the panel stayed closed";
    // Neither a "true" with an amount nor a first value that is no truth value at all may open the
    // panel. The two frames give the call time to take effect before the check.
    for (const char* call : {"host NewSignPanel onSplashClose [\"true\",\"12.5\"]\n",
                             "host NewSignPanel onSplashClose [\"maybe\",\"1\"]\n"}) {
        run.Run(std::string(call) + "frames 2\n");
        EXPECT_FALSE(run.Shown(std::string(kBoard) + "NewSignPanel")) << call;
    }
}

TEST(LoginStreak, ADayCountedAtStartReachesTheHostWhenItsBonusChanges) {
    struct Case {
        int stored;
        bool told;  // the new count is told to the host
    };
    // The host is told only when the new count reaches a bonus step: 1 to 2 brings 5%, 3 to 4
    // brings 10% and 6 to 7 brings 15%. Going from 0 to 1, 2 to 3 or 7 to 8 leaves the percentage
    // as it was.
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{2, false}, Case{3, true}, Case{6, true}, Case{7, false}}) {
        SCOPED_TRACE(c.stored);
        StreakRun run("setpref NewSignCount int " + std::to_string(c.stored) + "\nsetpref NewSignPanel string 20270103\n");
        const int count = c.stored + 1;
        EXPECT_EQ(run.Pref("NewSignCount"), std::to_string(count));
        // The cast is to a reference, so it throws if the run uses a host other than the desktop
        // one.
        const int told = dynamic_cast<DesktopHost&>(run.driver.Game().Host().Host()).Account().LoginCount();
        EXPECT_EQ(told, c.told ? count : c.stored);
        // The host's count may lag behind without harm as long as both fall in the same range:
        // with 2 at the host and 3 in the game, both give 5%.
        EXPECT_EQ(RewardTexts::BonusPercent(told), RewardTexts::BonusPercent(count)) << "the host pays today's bonus";
        EXPECT_EQ(AndroidCallBack::loginCount, count) << "the reward dialog's count is today's";
    }
}
