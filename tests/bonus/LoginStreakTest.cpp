// The login streak on a running game: counted once a local date (whole dates,
// so the same day of another month counts), its rows by count, its entrance
// in cash mode, and the host's start-up call that offers no claim.
#include <gtest/gtest.h>

#include <string>

#include "BonusRun.h"
#include "bonus/NewSignPanel.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/text/StringTable.h"
#include "host/AndroidCallBack.h"

namespace {

using json = nlohmann::json;

constexpr const char* kBoard = "GameRoot/Canvas/StarGameMainView_English/";
const std::string kPanel = std::string(kBoard) + "NewSignPanel/Panel/";
const std::string kEntry = std::string(kBoard) + "NewSignBtn";

struct StreakRun : BonusRun {
    explicit StreakRun(const std::string& prefs = {}, const std::string& host = "sim")
        : BonusRun(1, [host](Options& o) {
              o.host = host;
              o.localTime = 1799064000LL * 1000000;  // 2027-01-04T12:00:00
          }) {
        Run(prefs + "wait 2\ncalls\n");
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
        for (int count : {1, 3, 6, 7, 8}) {
            const NewSignPanel::Lines lines = NewSignPanel::LinesFor(strings, count, true);
            for (const char* word : {"consecutive", "berturut", "in a row"}) {
                EXPECT_EQ(lines.goal.find(word), std::string::npos) << language << " " << count;
            }
        }
    }
}

TEST(LoginStreak, TheEntranceShowsThePanelAndCountsOnceADate) {
    struct Case {
        const char* name;
        const char* prefs;
        int count;
    };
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
        EXPECT_EQ(run.Shown(kPanel + "numberText"), c.count > 1);
    }
}

TEST(LoginStreak, TheOkButtonPaysNothing) {
    StreakRun run("setpref NewSignCount int 5\nsetpref NewSignPanel string 20270103\n");
    const json before = run.One("state\n");
    run.Run("click " + kEntry + "\nwait 0.5\nclick " + kPanel + "btns/GetReward\nwait 0.5\n");
    EXPECT_FALSE(run.Shown(std::string(kBoard) + "NewSignPanel"));
    EXPECT_EQ(run.One("state\n")["balance"], before["balance"]);
}

TEST(LoginStreak, TheHostsStartUpCallOffersNoClaimAndShowsNothing) {
    StreakRun run({}, "sim");
    run.Run("wait 3\n");
    EXPECT_FALSE(run.Shown(std::string(kBoard) + "NewSignPanel"));
    EXPECT_EQ(run.Pref("NewSignCount"), "");
    for (const char* call : {"host NewSignPanel onSplashClose [\"true\",\"12.5\"]\n",
                             "host NewSignPanel onSplashClose [\"maybe\",\"1\"]\n"}) {
        run.Run(std::string(call) + "frames 2\n");
        EXPECT_FALSE(run.Shown(std::string(kBoard) + "NewSignPanel")) << call;
    }
}
