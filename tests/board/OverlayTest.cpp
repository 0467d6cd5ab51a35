/*
 * Plays short driver scripts against the English game board and compares what the money overlay
 * shows, and what it asks of the host, with expected values. An OverlayRun starts the game in its
 * constructor; later script lines click, wait or send host callbacks, and the tests then read
 * texts, bar fills and visibility from the node tree. Game state is reached through
 * GameRoot::Instance and StarGameMainNewView::instance, so a run has to be built first. Reading
 * the list of host calls uses it up, which is why several tests read it once and drop the result
 * before the press they examine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../LogWatch.h"
#include "../Pictures.h"
#include "../TestAssets.h"
#include "../app/DriverFixture.h"
#include "BoardParts.h"
#include "board/StarGameMainNewView.h"
#include "board/StarGameMainView.h"
#include "engine/Services.h"
#include "engine/ui/TextWidths.h"
#include "engine/scene/Node.h"
#include "engine/text/ArabicShaper.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "views/GameRoot.h"

namespace {

using json = nlohmann::json;

// Click() appends a node path straight to this, so the trailing slash has to stay.
const std::string kBoard = "GameRoot/Canvas/StarGameMainView_English/";

// The English board in cash mode on the scripted host; `answers` are further "answer" lines.
struct OverlayRun : DriverRun, BoardParts {
    // The lines of `before` run ahead of the first wait, so answers, stored counts and early host
    // calls are in place while the board starts. They are joined without a separator, so the last
    // one must end in a newline.
    explicit OverlayRun(const std::string& before = "") : DriverRun(1, "script") {
        Run("answer isIBU true\n" + before + "wait 1\n");
    }
    // Gives -1 when the node or its Image is missing. No expected fill has that value, so a wrong
    // path fails the comparison instead of dereferencing null.
    float Fill(const std::string& path) {
        engine::Node* node = Part(path);
        auto* image = node ? node->GetComponent<engine::Image>() : nullptr;
        return image ? image->fillAmount : -1.0f;
    }
    // The host calls since the last ask, but its getters; reports left out unless `reports`.
    std::vector<std::string> Calls(bool reports = false) {
        std::vector<std::string> made;
        // One ask takes the whole list, reports and other calls alike. Whichever kind is not
        // returned is lost, so Calls() followed by Calls(true) cannot give both halves of the same
        // press.
        const json answer = One("calls\n");
        for (const json& call : answer.value("calls", json::array())) {
            const bool report = call["method"] == "report" || call["method"] == "reportData";
            if (call["method"].get<std::string>().starts_with("get")) continue;
            // An entry is the method name followed directly by its arguments as compact JSON, for
            // example showRewardDialog[2] or report["fakeBtnClick"]. Expected strings must have no
            // space in between.
            if (report == reports) made.push_back(call["method"].get<std::string>() + call["args"].dump());
        }
        return made;
    }
    void Click(const std::string& path) {
        // A click that works gives no answer, so whatever comes back is recorded as a failure.
        // ADD_FAILURE does not stop the test, so the checks after the click still run.
        for (const json& answer : Run("click " + kBoard + path + "\n")) ADD_FAILURE() << answer.dump();
    }
    std::string LastReport() {
        // Reads through Calls(true), so it also uses up the calls made so far.
        std::vector<std::string> reports = Calls(true);
        return reports.empty() ? "<none>" : reports.back();
    }
    // One text, as a JSON array whose '#' is escaped: in a script '#' starts a comment.
    void Host(const std::string& method, const std::string& text) {
        // Dumping a one-element array adds the quotes and escapes, so commas, spaces and quotes in
        // the text stay inside a single argument.
        std::string arg = json::array({text}).dump();
        for (std::size_t at = arg.find('#'); at != std::string::npos; at = arg.find('#', at)) arg.replace(at, 1, "\\u0023");
        Run("host AndroidCallBack " + method + " " + arg + "\nframes 1\n");
    }
};

// Dereferences the instance without a check, so call it after an OverlayRun has been built.
GameRoot& Root() { return *GameRoot::Instance; }

}  // namespace

TEST(Overlay, TheTargetAmountIsTheHostsAnswerOrOneHundredDollarsWithoutOne) {
    struct Case {
        std::string answer;
        std::string shown;
    };
    // The empty answer stands for a host that was given no getFakeMoney line at all, not for one
    // that answers with an empty text.
    for (const Case& c : {Case{"", "$100"}, Case{"Rp50.000", "Rp50.000"}}) {
        OverlayRun run(c.answer.empty() ? "" : "answer getFakeMoney \"" + c.answer + "\"\n");
        EXPECT_EQ(run.TextOf("FakePart/FakeBtn/MoneyBg/TargetMoneyTxt"), c.shown) << c.answer;
        run.Click("FakePart/FakeBtn");
        // Gives the panel time to open before its visibility and text are read.
        run.Run("wait 0.5\n");
        EXPECT_TRUE(run.Shown("FakePart/FakePanel"));
        EXPECT_EQ(run.TextOf("FakePart/FakePanel/Bg/MoneyTxt"), c.shown) << c.answer;
        EXPECT_EQ(run.LastReport(), R"(report["fakeBtnClick"])");
    }
}

TEST(Overlay, ThePanelShowsTheCountsOverTheirTargetsAndTipsWhatIsMissing) {
    struct Case {
        int footballs, cups;
        std::string footballValue, cupValue;
        float footballBar, cupBar;  // as drawn: full past the goal, never short of it
        std::string tip;
    };
    // The tip names footballs while they fall short, then trophies. With targets 10 and 4, 3
    // footballs leave 10 - 3 = 7; with 10 footballs and 1 cup the football goal is met, so 4 - 1 =
    // 3 trophies are named. 25 footballs draw a full bar, while the text still says 25.
    const std::vector<Case> cases = {
        {3, 0, "<color=red>3</color>/10", "<color=red>0</color>/4", 0.3f, 0.0f,
         "Now you can get $100 for just 7 footballs"},
        {10, 1, "<color=red>10</color>/10", "<color=red>1</color>/4", 1.0f, 0.25f,
         "Now you can get $100 for just 3 trophies"},
        {25, 3, "<color=red>25</color>/10", "<color=red>3</color>/4", 1.0f, 0.75f,
         "Now you can get $100 for just 1 trophies"},
    };
    for (const Case& c : cases) {
        OverlayRun run("setpref UserFootBallCount int " + std::to_string(c.footballs) + "\nsetpref Cup int " +
                       std::to_string(c.cups) + "\n");
        // The targets are set before the click that opens the panel, since its texts and bars are
        // expected to use them.
        Root().footBallTarget = 10;
        Root().cupTarget = 4;
        // The root gives the raw ratio, 25 / 10 = 2.5 in the last case, whereas the bar below is
        // expected at 1.0. The limit therefore belongs to the drawing and not to this value.
        EXPECT_FLOAT_EQ(Root().GetFakeProgress("FootBall"), c.footballs / 10.0f) << "not clamped";
        run.Click("FakePart/FakeBtn");
        run.Run("wait 0.5\n");
        const std::string panel = "FakePart/FakePanel/";
        EXPECT_EQ(run.TextOf(panel + "Bg/FootballUI/ProgressTxt"), c.footballValue);
        EXPECT_EQ(run.TextOf(panel + "Bg/CupUI/ProgressTxt"), c.cupValue);
        EXPECT_FLOAT_EQ(run.Fill(panel + "Bg/FootballUI/SliderBg/SliderImg"), c.footballBar) << c.footballs;
        EXPECT_FLOAT_EQ(run.Fill(panel + "Bg/CupUI/SliderBg/SliderImg"), c.cupBar) << c.cups;
        EXPECT_FALSE(run.Shown(panel + "TipUI"));
        // Drops the calls made while starting and opening the panel, so the empty list expected
        // below speaks for the cash-out press alone.
        run.Calls();
        run.Click(panel + "Bg/CashOutBtn");
        EXPECT_TRUE(run.Shown(panel + "TipUI"));
        EXPECT_EQ(run.TextOf(panel + "TipUI/TipTxt"), c.tip);
        EXPECT_EQ(run.Calls(), std::vector<std::string>{}) << "the host's page waits for the targets";
        run.Click(panel + "Bg/CloseBtn");
        run.Run("wait 0.5\n");
        EXPECT_FALSE(run.Shown(panel));
    }
}

TEST(Overlay, WithBothTargetsReachedTheCashOutAsksTheHostToPayAndOpensItsWithdrawalPageAndTipsNothing) {
    // 12 is past its target of 10 and 4 exactly meets its target, so reaching a goal includes
    // equality.
    OverlayRun run("setpref UserFootBallCount int 12\nsetpref Cup int 4\n");
    Root().footBallTarget = 10;
    Root().cupTarget = 4;
    EXPECT_EQ(Root().GetTips(), std::nullopt) << "no tip of 0 or fewer";
    run.Click("FakePart/FakeBtn");
    run.Run("wait 0.5\n");
    // Drops the report made by opening the panel, which would otherwise head the list compared
    // below.
    run.Calls(true);
    run.Click("FakePart/FakePanel/Bg/CashOutBtn");
    EXPECT_FALSE(run.Shown("FakePart/FakePanel/TipUI"));
    EXPECT_EQ(run.Calls(true), (std::vector<std::string>{R"(report["FakeWithdrawClick"])",
                                                         R"(reportData["cashpage_click","type","reward"])"}));
    // The reading of reports above also used up the other calls of the first press, so a second
    // press is needed to see them. The claim has to come before the page is opened.
    run.Click("FakePart/FakePanel/Bg/CashOutBtn");
    EXPECT_EQ(run.Calls(), (std::vector<std::string>{"claimFootballTarget[]", "launchCash[]"}))
        << "the second press asks again: the host decides whether it pays again";
}

TEST(Overlay, ACashOutPressedTwiceWithinItsTipShowsTheTipOnce) {
    OverlayRun run("setpref UserFootBallCount int 3\n");
    run.Click("FakePart/FakeBtn");
    run.Run("wait 0.5\n");
    const std::string tip = "FakePart/FakePanel/TipUI";
    run.Click("FakePart/FakePanel/Bg/CashOutBtn");
    run.Run("wait 1\n");
    run.Click("FakePart/FakePanel/Bg/CashOutBtn");
    EXPECT_TRUE(run.Shown(tip));
    // 1 s plus 0.5 s ends the tip of the first press. Had the second press restarted the time, the
    // tip would stay until 2.5 s and the next check would fail.
    run.Run("wait 0.5\n");
    EXPECT_FALSE(run.Shown(tip)) << "1.5 s after the first press: the second did not start its own";
    run.Click("FakePart/FakePanel/Bg/CashOutBtn");
    EXPECT_TRUE(run.Shown(tip)) << "after it the tip shows again";
}

TEST(Overlay, TheTipIsInTheBoardsLanguage) {
    struct Case {
        const char* tag;
        int footballs;
        std::string tip;
    };
    // With targets 10 and 4 and no cups won, 3 footballs leave 7 to go, and 10 footballs move the
    // tip on to the 4 missing trophies.
    const std::vector<Case> cases = {
        {"id", 3, "Sekarang Anda bisa mendapatkan $100 hanya dengan 7 bola"},
        {"id", 10, "Sekarang Anda bisa mendapatkan $100 hanya dengan 4 piala"},
        {"pt", 3, "Agora você pode obter $100 por apenas 7 bolas de futebol"},
        {"pt", 10, "Agora você pode obter $100 por apenas 4 troféus"},
        {"ru", 3, "Теперь вы можете получить $100 всего за 7 футбольных мячей"},
        {"ru", 10, "Теперь вы можете получить $100 всего за 4 кубков"},
        {"en", 10, "Now you can get $100 for just 4 trophies"},
    };
    OverlayRun run;
    engine::StringTable& strings = Root().GetServices().Strings();
    Root().footBallTarget = 10;
    Root().cupTarget = 4;
    for (const Case& c : cases) {
        // The language changes on a running board, so the tip has to be put together when
        // GetTips() is called and not kept from the start.
        strings.SetLanguage(c.tag);
        // Sets the count rather than adding to it: going from 10 back to 3 gives 7 missing again.
        Root().SetFootBall(c.footballs);
        // GetTips() returns an optional. An empty one compares unequal to the text, so a missing
        // tip fails here without being dereferenced.
        EXPECT_EQ(Root().GetTips(), c.tip) << c.tag;
    }
    // Arabic, as drawn left to right: the pieces, each shaped, in the order they are joined.
    strings.SetLanguage("ar");
    for (int footballs : {3, 10}) {
        Root().SetFootBall(footballs);
        const std::string shown = engine::DisplayedText(*Root().GetTips());
        // Listed from the left edge of the drawn line, so the phrase that is read first stands
        // last. The words are shaped before the search because the displayed text holds the shaped
        // letters.
        const std::vector<std::string> pieces = {engine::ShapeArabic(footballs < 10 ? "كرة قدم" : "فقط"),
                                                 footballs < 10 ? "7" : "4", engine::ShapeArabic("لمجرد"), "100",
                                                 engine::ShapeArabic("الآن يمكنك الحصول على")};
        std::size_t at = 0;
        for (const std::string& piece : pieces) {
            const std::size_t found = shown.find(piece, at);
            // `at` moves past each match, so the pieces must follow one another in this order,
            // though other characters may stand between them. The assert has to stop the test:
            // adding to npos would wrap round and give a meaningless start for the next search.
            ASSERT_NE(found, std::string::npos) << piece << " after " << at << " in " << shown;
            at = found + piece.size();
        }
    }
}

TEST(Overlay, TheFootballCountAndItsBarFollowTheStoredCount) {
    OverlayRun run;
    Root().footBallTarget = 8;
    // No frame is run between setting the count and reading the nodes, so the text and bar must be
    // updated inside SetFootBall(). 2 of 8 fills 0.25; the later 9 of 8 is 1.125 and is drawn as
    // 1.
    Root().SetFootBall(2);
    EXPECT_EQ(run.TextOf("FakePart/FakeBtn/FootballCountTxt"), "2");
    EXPECT_FLOAT_EQ(run.Fill("FakePart/FakeBtn/SliderBg/Slider"), 0.25f);
    Root().SetFootBall(9);
    EXPECT_FLOAT_EQ(run.Fill("FakePart/FakeBtn/SliderBg/Slider"), 1.0f);
}

TEST(Overlay, TheBalanceShowsWhatIsStillNeededUntilTheProgressReachesOneThenWhatCanBeWithdrawn) {
    struct Case {
        std::string text;
        bool reached;
        std::string remaining, withdrawable;
        float fill;
    };
    const std::string dirham = "د.إ";
    // A message holds the amount still needed, the goal and the progress, split at '@'. The
    // progress alone picks the state: 0.23 shows the remaining amount, 1 and 2.5 show the
    // withdrawable one, and 2.5 is drawn as a full bar. The dirham sign comes before the number in
    // the message but is stored after it.
    const std::vector<Case> cases = {
        {"$0.77@$1@0.23", false, "$0.77", "$1", 0.23f},
        {"$0@$1@1", true, "$0", "$1", 1.0f},
        {"$0@$1@2.5", true, "$0", "$1", 1.0f},
        {dirham + "0.5@" + dirham + "1@0.5", false, "0.5" + dirham, "1" + dirham, 0.5f},
    };
    for (const Case& c : cases) {
        OverlayRun run;
        run.Host("UpdateBalance", c.text);
        // The two pairs of nodes exclude each other: Dis and GoalNum before the goal, Can and
        // GoalReady from it on.
        EXPECT_EQ(run.Shown("TxPro/Dis"), !c.reached) << c.text;
        EXPECT_EQ(run.Shown("TxPro/GoalNum"), !c.reached) << c.text;
        EXPECT_EQ(run.Shown("TxPro/Can"), c.reached) << c.text;
        EXPECT_EQ(run.Shown("TxPro/GoalReady"), c.reached) << c.text;
        EXPECT_EQ(run.TextOf("TxPro/Dis/Num"), c.remaining);
        // The second part goes into both Can/Num and GoalNum whichever of them is showing, so the
        // hidden one is up to date too.
        EXPECT_EQ(run.TextOf("TxPro/Can/Num"), c.withdrawable);
        EXPECT_EQ(run.TextOf("TxPro/GoalNum"), c.withdrawable);
        EXPECT_FLOAT_EQ(run.Fill("TxPro/Bar/Fill"), c.fill) << c.text;
    }
    // The dirham's amount is drawn behind the shaped sign.
    OverlayRun run;
    run.Host("UpdateBalance", dirham + "12.5@" + dirham + "20@0.6");
    engine::Node* shown = run.Part("TxPro/Dis/Num");
    EXPECT_EQ(shown->GetComponent<engine::Text>()->DisplayedText(), engine::ShapeArabic(dirham) + "12.5");
    // A text that is not three parts with a number changes nothing.
    run.Host("UpdateBalance", "2.50");
    // This one has three parts but no number at the end. GoalNum must stay at 20 and not become
    // $2, so the progress has to be checked before the texts are touched.
    run.Host("UpdateBalance", "$1@$2@lots");
    EXPECT_EQ(run.TextOf("TxPro/GoalNum"), "20" + dirham);
    EXPECT_FLOAT_EQ(run.Fill("TxPro/Bar/Fill"), 0.6f);
}

TEST(Overlay, AnAnnouncementScrollsItsWidthAtEightyUnitsASecondAndANewOneReplacesItAtOnce) {
    OverlayRun run;
    const std::string text = "Clear a group of two or more pieces of one colour: the bigger the group, the more it scores.";
    run.Host("GetAnnouncements", text);
    StarGameMainNewView& overlay = *StarGameMainNewView::instance;
    engine::Node* line = run.Part("Coin/PMD");
    engine::Node* shown = run.Part("Coin/PMD/Mask/Txt");
    ASSERT_TRUE(line->ActiveInHierarchy());
    const float width = Root().GetServices().Widths()->Width(*shown->GetComponent<engine::Text>());
    const float parent = run.Part("Coin/PMD/Mask")->Size().x;
    ASSERT_GT(width, parent) << "wider than the line";
    // A text 800 units wide takes 10 s. The division is done in float and widened afterwards,
    // because dividing as doubles could differ by more than EXPECT_DOUBLE_EQ accepts.
    EXPECT_DOUBLE_EQ(overlay.ScrollSeconds(), static_cast<double>(width / 80.0f));
    EXPECT_EQ(run.LastReport(), R"(report["Vanta_PMD_Show"])");
    // Half the text plus half the line: a centred text at this x lies just outside one edge, and
    // at -start just outside the other.
    const float start = (width + parent) / 2.0f;
    // 0.5 s to open, then the scroll.
    run.Run("wait 0.5\n");
    EXPECT_FLOAT_EQ(line->scale.y, 1.0f);
    run.Run("wait " + std::to_string(overlay.ScrollSeconds() / 2.0) + "\n");
    // The text travels 2 * start, the sum of both widths. With a text of 800 and a line of 400
    // that is 1200 units in 10 s, 120 a second, so the tolerance below is 2 units for one sixtieth
    // of a second plus 0.1.
    const double speed = 2.0 * static_cast<double>(start) / overlay.ScrollSeconds();
    EXPECT_NEAR(shown->AnchoredPosition().x, 0.0f, speed / 60.0 + 0.1) << "half way after half the time, linear";
    // The extra 0.02 s is longer than one sixtieth of a second, so the scroll has ended even if
    // its last step falls just after the computed time.
    run.Run("wait " + std::to_string(overlay.ScrollSeconds() / 2.0 + 0.02) + "\n");
    EXPECT_FLOAT_EQ(shown->AnchoredPosition().x, -start);
    run.Run("wait 0.5\n");
    EXPECT_FLOAT_EQ(line->scale.y, 0.0f) << "closed again";
    // The pause of 3 s has just passed and the line is opening again, so the text waits at its
    // starting position.
    run.Run("wait 3.02\n");
    EXPECT_EQ(shown->GetComponent<engine::Text>()->text, text) << "3 s later it runs again";
    EXPECT_FLOAT_EQ(shown->AnchoredPosition().x, start);

    // Sent while the first one is repeating: the new text must not wait for that run to end, and
    // the scroll time has to be worked out anew from its width.
    run.Host("GetAnnouncements", "A second one");
    EXPECT_EQ(shown->GetComponent<engine::Text>()->text, "A second one") << "at once";
    EXPECT_DOUBLE_EQ(overlay.ScrollSeconds(),
                     static_cast<double>(Root().GetServices().Widths()->Width(*shown->GetComponent<engine::Text>()) / 80.0f));
    run.Host("GetAnnouncements", "");
    EXPECT_EQ(shown->GetComponent<engine::Text>()->text, "A second one") << "an empty one is ignored";

    run.Calls(true);
    run.Click("Coin/PMD/CloseBtn");
    EXPECT_EQ(run.LastReport(), R"(report["Vanta_PMD_Close"])");
    run.Run("wait 0.52\n");
    EXPECT_FALSE(line->ActiveSelf());
    // Longer than the 3 s pause between two runs, so a repeat left pending by the close would show
    // up here.
    run.Run("wait 5\n");
    EXPECT_FALSE(line->ActiveSelf()) << "no repeat after closing";
}

TEST(Overlay, TheBoxButtonAsksForTheHostsRewardDialogAndIgnoresPressesForTwoSeconds) {
    OverlayRun run;
    run.Calls();
    struct Press {
        double after;  // seconds after the first press
        bool taken;
    };
    // `after` counts from the first press while "wait" is relative, so the loop waits for the
    // difference: 0, 1.0, 0.95 and then 0.1 s. The press taken at 2.05 s also shows that ignored
    // presses do not prolong the block; one restarted at 1.95 s would last until 3.95 s.
    double at = 0.0;
    for (const Press& p : {Press{0.0, true}, Press{1.0, false}, Press{1.95, false}, Press{2.05, true}}) {
        run.Run("wait " + std::to_string(p.after - at) + "\n");
        at = p.after;
        run.Click("TxPro/BoxBtn");
        const std::vector<std::string> expected =
            p.taken ? std::vector<std::string>{"showRewardDialog[2]"} : std::vector<std::string>{};
        EXPECT_EQ(run.Calls(), expected) << p.after << " s";
    }
    // The press taken just before has blocked the button again, so the click after this callback
    // can only get through if the callback lifts the block.
    run.Host("OnReward", "10,20");
    run.Click("TxPro/BoxBtn");
    EXPECT_EQ(run.Calls(), std::vector<std::string>{"showRewardDialog[2]"}) << "the level reward frees it at once";
}

TEST(Overlay, TheWithdrawButtonOpensTheHostsWithdrawalPage) {
    OverlayRun run;
    // Empties the list of calls made while the board started, so the press is seen alone.
    run.Calls();
    run.Click("TxPro");
    EXPECT_EQ(run.Calls(), std::vector<std::string>{"launchCash[]"});
}

TEST(Overlay, AnAnnouncementKeepsWhatItsLineCanScrollAndLogsTheCut) {
    auto repeated = [](const std::string& piece, std::size_t times) {
        std::string text;
        for (std::size_t i = 0; i < times; ++i) text += piece;
        return text;
    };
    struct Case {
        const char* name;
        std::string text;
        std::string kept;
        bool logged;
    };
    const std::size_t most = StarGameMainNewView::kMaxAnnouncementCharacters;
    // The limit counts characters as a reader sees them, not bytes: "é" takes two bytes and the
    // full number of them is kept. The first case expects a cut from 20 repeats of 13 letters, 260
    // in all, so a limit above 260 needs more repeats there. A text of exactly the limit is kept
    // whole and logs nothing.
    for (const Case& c : {
             Case{"60,000 characters", repeated("Announcement ", 60000 / 13), repeated("Announcement ", 20).substr(0, most),
                  true},
             Case{"just what it keeps", repeated("a", most), repeated("a", most), false},
             // "क्षि": a conjunct with its vowel sign is one character, never split.
             Case{"a cluster across the cut", repeated("a", most - 1) + "क्षि" + "b", repeated("a", most - 1) + "क्षि", true},
             Case{"two-byte letters", repeated("é", most + 5), repeated("é", most), true},
         }) {
        SCOPED_TRACE(c.name);
        OverlayRun run;
        // Has to exist before the callback is sent, since the cut is logged while the text is
        // taken in.
        LogWatch cut("announcement cut");
        run.Host("GetAnnouncements", c.text);
        EXPECT_EQ(run.Part("Coin/PMD/Mask/Txt")->GetComponent<engine::Text>()->text, c.kept);
        EXPECT_EQ(cut.seen.size(), c.logged ? 1u : 0u);
        run.Run("wait 1\n");
        EXPECT_LT(StarGameMainNewView::instance->ScrollSeconds(), 90.0) << "scrolled through before the next one comes";
    }
}

TEST(Overlay, LogosComeFromLocalFilesAndAMissingOneHidesItsImage) {
    TempDir files;
    const std::string small = (std::filesystem::path(STARFOLD_ASSET_DIR) / "HostApp/Pictures/logo_small.png").string();
    const std::string big = (std::filesystem::path(STARFOLD_ASSET_DIR) / "HostApp/Pictures/logo_big.png").string();
    const std::string notPicture = (files.Path() / "logo.png").string();
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // board tries to load it.
    std::ofstream(notPicture) << "not a picture";
    const std::string missing = (files.Path() / "gone.png").string();
    struct Case {
        std::string text;
        bool little, moneyIcon, bigLogo;
    };
    // A message is the small logo, the big logo and a colour, separated by commas. The first path
    // decides both LittleLogo and MoenyIcon, the second BigLogo, and one failing does not affect
    // the other. An absent file, an empty path and a file that is no picture end alike, with the
    // image hidden.
    const std::vector<Case> cases = {
        {small + "," + big + ",#ff8000", true, true, true},
        {missing + "," + big + ",#ff8000", false, false, true},
        {small + "," + missing + ",#ff8000", true, true, false},
        {"," + big + ",#ff8000", false, false, true},
        {notPicture + ",,#ff8000", false, false, false},
    };
    for (const Case& c : cases) {
        OverlayRun run;
        run.Host("ChangeLogo", c.text);
        // Pictures are loaded by workers, so visibility is settled only once they have answered.
        // An assert is used because the checks below mean nothing before that.
        ASSERT_TRUE(FramesUntilAnswered(run));
        EXPECT_EQ(run.Shown("TxPro/LittleLogo"), c.little) << c.text;
        EXPECT_EQ(run.Shown("FakePart/FakeBtn/MoenyIcon"), c.moneyIcon) << c.text;
        EXPECT_EQ(run.Shown("TxPro/BigLogo"), c.bigLogo) << c.text;
        for (const char* logo : {"TxPro/LittleLogo", "TxPro/BigLogo"}) {
            if (!run.Shown(logo)) continue;
            EXPECT_TRUE(run.Part(logo)->GetComponent<engine::Image>()->sprite.starts_with("Picture://")) << logo;
        }
        // #ff8000 is 255, 128, 0. The bar takes the colour in each row, even where both logos
        // fail.
        EXPECT_EQ(run.Part("TxPro/Bar/Fill")->GetComponent<engine::Image>()->color, (engine::Color{255, 128, 0, 255}));
    }
}

TEST(Overlay, LogosAndAnAnnouncementTheHostSentBeforeTheOverlayExistedAreShownWhenItStarts) {
    const std::string small = (std::filesystem::path(STARFOLD_ASSET_DIR) / "HostApp/Pictures/logo_small.png").string();
    const std::string big = (std::filesystem::path(STARFOLD_ASSET_DIR) / "HostApp/Pictures/logo_big.png").string();
    // Sent before the first frame: they arrive as the scene's receiver starts, before the board is made.
    const std::string logos = json::array({small + "," + big + ",#ff8000"}).dump();
    OverlayRun run("host AndroidCallBack ChangeLogo " + logos.substr(0, logos.find('#')) + "\\u0023" +
                   logos.substr(logos.find('#') + 1) + "\nhost AndroidCallBack GetAnnouncements [\"Early news\"]\n");
    ASSERT_TRUE(FramesUntilAnswered(run));
    EXPECT_TRUE(run.Shown("TxPro/LittleLogo"));
    EXPECT_TRUE(run.Shown("TxPro/BigLogo"));
    EXPECT_EQ(run.Part("TxPro/Bar/Fill")->GetComponent<engine::Image>()->color, (engine::Color{255, 128, 0, 255}));
    EXPECT_TRUE(run.Shown("Coin/PMD"));
    EXPECT_EQ(run.TextOf("Coin/PMD/Mask/Txt"), "Early news");
}

TEST(Overlay, ALogoTooLargeToHoldIsRefusedFromItsHeaderAndHidden) {
    TempDir files;
    const std::string huge = (files.Path() / "logo.png").string();
    // Binary mode matters because a PNG signature contains line-end bytes that text mode may
    // change. The size stands in the header, so the refusal needs no pixel data.
    std::ofstream(huge, std::ios::binary) << PngHeader(30000, 30000);
    OverlayRun run;
    LogWatch refused("30000 x 30000 pixels: larger than 2048 pixels a side");
    run.Host("ChangeLogo", huge + "," + huge + ",#ff8000");
    ASSERT_TRUE(FramesUntilAnswered(run));
    EXPECT_FALSE(run.Shown("TxPro/LittleLogo"));
    EXPECT_FALSE(run.Shown("FakePart/FakeBtn/MoenyIcon"));
    EXPECT_FALSE(run.Shown("TxPro/BigLogo"));
    // The same path is given for both logos and is refused once for each. MoenyIcon shares the
    // first logo, so three hidden images make two log lines.
    EXPECT_EQ(refused.seen.size(), 2u) << "each logo's refusal is logged";
}

TEST(Overlay, TheMoneyTextsFollowTheHostsFreshMoneyCallback) {
    OverlayRun run("answer getUserMoney \"2.5\"\nanswer getMoneyUnit \"$\"\n");
    // The host could answer from the start, but this text is filled by the callback and not while
    // the board is built.
    EXPECT_EQ(run.TextOf("TxPro/Money"), "0") << "until the host updates it";
    // Changed after the board has started, so "$5" below proves that the callback asks the host
    // again instead of using an earlier answer.
    run.Run("answer getFakeMoney \"$5\"\n");
    run.Host("FreshMoneyTxt", "");
    EXPECT_EQ(run.TextOf("TxPro/Money"), "$2.5");
    EXPECT_EQ(run.TextOf("FakePart/FakeBtn/MoneyBg/TargetMoneyTxt"), "$5");
}

TEST(Overlay, TheCupOfTheToastFliesIntoTheTargetButton) {
    OverlayRun run;
    // Activating the node is enough to start the sequence, so no cup has to be won on the board.
    run.Part("FakePart/FakeToastPanel")->SetActive(true);  // as a won cup shows it
    run.Run("wait 2.02\n");
    engine::Node* cup = run.Part("FakePart/FlyCup");
    ASSERT_TRUE(cup->ActiveSelf()) << "2 s after the toast";
    EXPECT_FALSE(run.Shown("FakePart/FakeToastPanel"));
    run.Run("wait 0.3\n");
    EXPECT_NEAR(cup->scale.x, 0.2f, 0.01f) << "shrunk in 0.3 s";
    // 0.3 s and 0.32 s add up to just over the 0.6 s flight, which outlasts the 0.3 s shrinking.
    // On arrival the cup hides itself and the button's animator gets its trigger.
    run.Run("wait 0.32\n");
    EXPECT_FALSE(cup->ActiveSelf()) << "arrived after 0.6 s";
    EXPECT_EQ(run.Part("FakePart/FakeBtn/MoneyBg")->GetComponent<engine::Animator>()->LastTrigger(), "Arrive");
}

TEST(Overlay, TheDriversAwaitTakesTheLogosInWithoutAFrame) {
    const std::string small = (std::filesystem::path(STARFOLD_ASSET_DIR) / "HostApp/Pictures/logo_small.png").string();
    const std::string big = (std::filesystem::path(STARFOLD_ASSET_DIR) / "HostApp/Pictures/logo_big.png").string();
    OverlayRun run;
    run.Host("ChangeLogo", small + "," + big + ",#ff8000");
    // Taken after the one frame that Host() runs, so a later difference in the state could come
    // only from "await" itself.
    const std::string before = run.One("state\n").dump();
    EXPECT_TRUE(run.Run("await\n").empty()) << "it answers only when the workers are not done in time";
    EXPECT_TRUE(run.Shown("TxPro/LittleLogo"));
    EXPECT_TRUE(run.Shown("TxPro/BigLogo"));
    EXPECT_EQ(run.One("state\n").dump(), before) << "no frame ran: the board is where it was";
    // An answer here is a complaint, as with clicks: the plain "await" above returned none, and a
    // stray argument must give exactly one.
    EXPECT_EQ(run.Run("await now\n").size(), 1u) << "it takes no argument";
}
