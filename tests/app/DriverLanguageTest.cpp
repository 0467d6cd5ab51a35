/*
 * Starts the game under different locales and reads the resulting language, scene and view from
 * the driver's `state` answer. Detection needs frames to have run, so the tests wait 0.1 s before
 * they look, and one test leaves the wait out to see the state before it.
 */
#include <gtest/gtest.h>

#include "DriverFixture.h"

namespace {

// Returned as a temporary, the run is built straight in the caller's variable. That matters
// because its driver is constructed with the run's own `out` member, which must stay where it is.
DriverRun WithLocale(const std::string& locale) {
    return DriverRun(1, [locale](Options& o) { o.locale = locale; });
}

}  // namespace

TEST(DriverLanguage, TheLocaleDecidesTheLanguageTheGameSceneAndItsBoard) {
    struct Case {
        const char* locale;
        const char* language;
        const char* scene;
        const char* board;
    };
    // Matching is case-sensitive: in_id gives Indonesian, while in_ID ends up as English like the
    // unlisted de_DE. Indonesian is also the one language here whose board name has no suffix.
    for (const Case& c : {Case{"en_US", "English", "Game_English", "StarGameMainView_English"},
                          Case{"in_id", "Indonesian", "Game_Indonesia", "StarGameMainView"},
                          Case{"in_ID", "English", "Game_English", "StarGameMainView_English"},
                          Case{"ar_EG", "Arabic", "Game_Arab", "StarGameMainView_Arab"},
                          Case{"pt_PT", "Portuguese", "Game_Portuguese", "StarGameMainView_Portuguese"},
                          Case{"ms_MY", "Malayan", "Game_Malayan", "StarGameMainView_Malayan"},
                          Case{"ru_RU", "Russia", "Game_Russia", "StarGameMainView_Russia"},
                          Case{"zh_TW", "Chinese", "Game_Chinese", "StarGameMainView_Chinese"},
                          Case{"de_DE", "English", "Game_English", "StarGameMainView_English"}}) {
        SCOPED_TRACE(c.locale);
        DriverRun run = WithLocale(c.locale);
        auto state = run.Run("wait 0.1\nstate\n").back();
        EXPECT_EQ(state["language"], c.language);
        EXPECT_EQ(state["scene"], c.scene);
        EXPECT_EQ(state["view"], c.board);
    }
}

TEST(DriverLanguage, BeforeTheFirstFrameNoSceneIsLoaded) {
    DriverRun run = WithLocale("in_id");
    auto state = run.One("state\n");
    EXPECT_TRUE(state["scene"].is_null());
    EXPECT_EQ(state["language"], "English") << "detection runs with the scene";
}

TEST(DriverLanguage, TheDesktopHostAnswersTheLocaleItWasGiven) {
    DriverRun run = WithLocale("th_TH");
    run.Run("wait 0.1\n");
    auto calls = run.One("calls\n")["calls"];
    bool asked = false;
    // One getLanguage among the calls is enough; order and count are left open.
    for (const auto& call : calls) asked = asked || call["method"] == "getLanguage";
    EXPECT_TRUE(asked);
    EXPECT_EQ(run.One("state\n")["language"], "Thai");
}
