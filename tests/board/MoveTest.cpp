#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../app/DriverFixture.h"
#include "BoardScript.h"
#include "TimedGame.h"
#include "app/StarfoldGame.h"
#include "board/Star.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/prefs/PrefStore.h"
#include "board/MoveRules.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using json = nlohmann::json;


std::string Row(int n, char colour) { return std::string(static_cast<std::size_t>(n), colour) + std::string(10 - static_cast<std::size_t>(n), '.'); }

// n pieces of colour 0 along the bottom rows (ten to a row), and a spare pair so the level goes on.
std::vector<std::string> GroupOf(int n) {
    std::vector<std::string> rows;
    for (int left = n; left > 0; left -= 10) rows.insert(rows.begin(), Row(std::min(left, 10), '0'));
    rows.insert(rows.begin(), "........11");
    return rows;
}

}  // namespace

TEST(Move, GroupScores) {
    for (auto [n, points] : {std::pair{2, 20}, {5, 125}, {10, 375}, {7, 225}}) {
        DriverRun run;
        auto state = run.One("wait 1\n" + BoardLine(GroupOf(n)) + "tap 0 9\nwait 1.2\nstate\n");
        EXPECT_EQ(state["score"], points) << n;
        EXPECT_EQ(run.One("pref Score\n")["value"], points) << n;
    }
}

TEST(Move, RemovalFollowsTheSearchOrder) {
    DriverRun run;
    // An L of colour 3 around (1, 8), a diagonal 3 at (3, 6) that stays apart.
    run.Run("wait 1\n" + BoardLine({"...3......", "..........", "33........", "13........"}));
    StarGameMainView* board = StarGameMainView::Instance;
    std::vector<std::pair<int, int>> order;
    for (const Star* p : board->GroupAt(1, 8)) order.emplace_back(p->m_x, p->m_y);
    // Pressed piece first, then left, up, right, down breadth first.
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{1, 8}, {0, 8}, {1, 9}}));
    EXPECT_EQ(board->GroupAt(3, 6).size(), 1u) << "a diagonal neighbour is another group";
    EXPECT_TRUE(board->GroupAt(5, 5).empty()) << "an empty cell has no group";
}

TEST(Move, PiecesPopAtTheIntervalOfTheGroupSize) {
    for (auto [n, interval] : {std::pair{2, 30000}, {9, 30000}, {10, 20000}, {20, 15000}, {30, 15000}}) {
        TimedGame run;
        StarGameMainView* board = StarGameMainView::Instance;
        std::vector<std::string> bottom = GroupOf(n);
        std::array<std::string, 10> rows;
        rows.fill("..........");
        std::copy(bottom.begin(), bottom.end(), rows.end() - static_cast<long>(bottom.size()));
        ASSERT_TRUE(board->ReplacePieces(rows));
        run.sounds.clear();
        board->OnClickStar(*board->Pieces()[9][0]);
        engine::Micros pressed = run.scene->GetClock().Now();
        run.Frames(90);
        auto pops = run.Sounds("pop");
        ASSERT_EQ(pops.size(), static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k) EXPECT_EQ(pops[static_cast<std::size_t>(k)] - pressed, k * interval) << n << " piece " << k;
    }
}

TEST(Move, BigGroupsEarnTheirPraiseBannerAndSound) {
    struct Case { int n; const char* sound; const char* sprite; const char* word; };
    for (Case c : {Case{4, nullptr, nullptr, nullptr}, {5, "Resources://Music/great", "Image/ui/praise_great", "Great!"},
                   {6, "Resources://Music/amazing", "Image/ui/praise_amazing", "Amazing!"},
                   {7, "Resources://Music/unbelievable", "Image/ui/praise_unbelievable", "Unbelievable!"},
                   {9, "Resources://Music/excellent", "Image/ui/praise_excellent", "Excellent!"}}) {
        DriverRun run;
        run.Run("wait 1\n" + BoardLine(GroupOf(c.n)) + "sounds\n");
        run.Run("tap 0 9\nframes 1\n");
        auto sounds = run.One("sounds\n")["sounds"];
        engine::Node& view = StarGameMainView::Instance->GetNode();
        engine::Node* banner = view.Find("greatImg");
        if (!c.sound) {
            for (const auto& s : sounds) EXPECT_EQ(s, "Resources://Music/pop") << c.n;
            EXPECT_EQ(banner, nullptr);
            continue;
        }
        int praise = 0;
        for (const auto& s : sounds) praise += s == c.sound;
        EXPECT_EQ(praise, 1) << c.n << sounds.dump();
        ASSERT_NE(banner, nullptr) << c.n;
        EXPECT_EQ(banner->GetComponent<engine::Image>()->sprite, c.sprite);
        EXPECT_EQ(banner->Find("Word")->GetComponent<engine::Text>()->text, c.word);
        EXPECT_NE(view.Find("ImgBg"), nullptr);
        run.Run("wait 2.6\n");
        EXPECT_EQ(view.Find("greatImg"), nullptr) << "gone 2.5 s after it came";
    }
}

TEST(Move, GameStartIsReportedOncePerLevel) {
    DriverRun run(1, "script");
    // Each pressed group at the left makes the next one close up into column 0.
    run.Run("wait 1\ncalls\n" + BoardLine({"0011223344", "0011223344"}) + "tap 0 9\nwait 1\ntap 0 9\nwait 1\n");
    auto calls = run.One("calls\n")["calls"];
    int starts = 0;
    for (const auto& c : calls) starts += c["method"] == "report" && c["args"][0] == "game_start";
    EXPECT_EQ(starts, 1);
    // Ending the level and starting the next one starts the count again.
    StarGameMainView::Instance->Context()->score = 5000;
    run.Run("tap 0 9\nwait 1\ntap 0 9\nwait 1\ntap 0 9\nwait 8\ncalls\n");
    EXPECT_EQ(run.One("state\n")["level"], 2);
    run.Run(BoardLine({"00........"}) + "tap 0 9\nwait 1\n");
    calls = run.One("calls\n")["calls"];
    starts = 0;
    for (const auto& c : calls) starts += c["method"] == "report" && c["args"][0] == "game_start";
    EXPECT_EQ(starts, 1);
}

TEST(Move, PiecesFallAndColumnsCloseThenTheBoardIsSaved) {
    DriverRun run;
    auto state = run.One("wait 1\n" + BoardLine({"2.1.......", "1.0.4.....", "00033.3..."}) + "tap 0 9\nframes 10\nstate\n");
    EXPECT_EQ(state["taps"], false) << "taps stay closed while the move settles";
    state = run.One("wait 0.6\nstate\n");
    EXPECT_EQ(state["taps"], true);
    EXPECT_EQ(state["grid"][7], "..........");
    EXPECT_EQ(state["grid"][8], "2..4......");
    EXPECT_EQ(state["grid"][9], "11333.....");
    // Rows as x, columns as y, row by row.
    EXPECT_EQ(run.One("pref StarColorDate\n")["value"],
              R"({"colorList":[{"x":8,"y":0,"color":2},{"x":8,"y":3,"color":4},{"x":9,"y":0,"color":1},)"
              R"({"x":9,"y":1,"color":1},{"x":9,"y":2,"color":3},{"x":9,"y":3,"color":3},{"x":9,"y":4,"color":3}]})");
}

TEST(Move, APressOnASingleOrDuringAMoveChangesNothing) {
    DriverRun run(1, "script");
    run.Run("wait 1\n" + BoardLine({"0.11111111", "12.....33."}) + "calls\nsounds\n");
    auto before = run.One("state\n");
    run.Run("tap 0 9\nframes 1\n");
    EXPECT_EQ(run.One("state\n"), before) << "a lone piece";
    EXPECT_EQ(run.One("sounds\n")["sounds"], json::array());
    EXPECT_EQ(run.One("calls\n")["calls"], json::array());
    run.Run("tap 2 8\nframes 1\ntap 7 9\nwait 1\n");
    auto state = run.One("state\n");
    EXPECT_EQ(state["score"], 275) << "only the group of eight scored";
    EXPECT_EQ(state["grid"][9], "1233......") << "the pair pressed during the move is still there, moved left";
}

TEST(Move, AKilledGameKeepsAWholeMoveOrNoneOfIt) {
    // A pair of 0 at the bottom left; its pieces pop at 0 and 0.03 s, the board
    // is saved at 0.51 s and the last score lands at 0.53 s.
    const std::string board = "wait 1\n" + BoardLine({"11........", "0022......"});
    auto saved = [](const engine::PrefStore& prefs) {
        return std::vector<std::string>{std::to_string(prefs.GetInt("Score")),
                                        std::to_string(prefs.GetInt("JudgeDeleteStar")), prefs.GetString("StarColorDate")};
    };
    std::vector<std::string> before, after;
    {
        DriverRun reference;
        reference.Run(board);
        before = saved(reference.driver.Game().Prefs());
        reference.Run("tap 0 9\nframes 36\n");
        after = saved(reference.driver.Game().Prefs());
    }
    ASSERT_NE(before[0], after[0]);
    ASSERT_NE(before[1], after[1]);
    ASSERT_NE(before[2], after[2]);
    struct Kill {
        int frames;     // after the press
        int tickFrame;  // the frame of the move in which the play-time counter writes; 0: not counting
        const std::vector<std::string>* expected;
    };
    const Kill kills[] = {
        {1, 0, &before},    // the first piece popped
        {31, 0, &before},   // the first score landed and the board saved, the last score still in flight
        {36, 0, &after},    // the move is over
        {1, 1, &before},    // the counter writes right after the first pop
        {15, 15, &before},  // both pieces popped, no score landed
        {31, 30, &before},  // the counter writes as the first score lands
        {31, 31, &before},  // ... as the board is saved
        {36, 32, &after},   // ... as the last score lands
    };
    for (const Kill& kill : kills) {
        SCOPED_TRACE("killed " + std::to_string(kill.frames) + " frames into the move, the counter writing in frame " +
                     std::to_string(kill.tickFrame));
        // The host starts the counter, delivered with the next frame; it writes
        // "OcTimeGame" a second later, and every second on.
        const std::string counter =
            kill.tickFrame ? "host AndroidCallBack SaveTime\nframes " + std::to_string(61 - kill.tickFrame) + "\n" : "";
        TempDir data;
        EXPECT_EXIT(
            {
                DriverRun run(1, [&](Options& o) { o.dataDir = data.Path().string(); });
                run.Run(board + counter + "tap 0 9\nframes " + std::to_string(kill.frames) + "\n");
                std::raise(SIGKILL);
            },
            ::testing::KilledBySignal(SIGKILL), "");
        auto prefs = engine::PrefStore::Open(data.Path() / "prefs.db");
        EXPECT_EQ(saved(*prefs), *kill.expected);
        EXPECT_EQ(prefs->GetFloat("OcTimeGame"), kill.tickFrame ? 1.0f : 0.0f) << "the counter's write is kept";
    }
}

TEST(Move, AQuitKeepsTheWholeMove) {
    // Thirteen pieces of 0 worth 525 points, a pair of 1 left over: the pieces
    // pop until 0.24 s, the board settles at 0.56 s and is saved at 0.71 s, the
    // last score lands at about 0.74 s.
    const std::string setup = "wait 1\n" + BoardLine({"........11", "000.......", "0000000000"}) + "tap 0 9\n";
    auto saved = [](const engine::PrefStore& prefs) {
        return std::vector<std::string>{std::to_string(prefs.GetInt("Score")),
                                        std::to_string(prefs.GetInt("JudgeDeleteStar")), prefs.GetString("StarColorDate")};
    };
    std::vector<std::string> whole;
    {
        DriverRun reference;
        reference.Run(setup + "wait 3\n");
        whole = saved(reference.driver.Game().Prefs());
    }
    ASSERT_EQ(whole[0], "525");
    ASSERT_EQ(whole[1], "13");
    ASSERT_EQ(whole[2], R"({"colorList":[{"x":9,"y":0,"color":1},{"x":9,"y":1,"color":1}]})");
    const std::pair<const char*, const char*> quits[] = {
        {"a quit line", "quit\n"},
        {"the end of the script", ""},
        {"the host's Quit", "host AndroidCallBack Quit\nframes 1\n"},
    };
    for (const auto& [name, quit] : quits) {
        for (int frames : {1, 20, 31, 40, 44, 55}) {
            SCOPED_TRACE(std::string(name) + " after " + std::to_string(frames) + " frames");
            TempDir data;
            {
                DriverRun run(1, [&](Options& o) { o.dataDir = data.Path().string(); });
                run.Run(setup + "frames " + std::to_string(frames) + "\n" + quit + "state\n");
            }
            EXPECT_EQ(saved(*engine::PrefStore::Open(data.Path() / "prefs.db")), whole);
        }
    }
}

TEST(Move, FloatingScoresRiseAtTheirCellAndAreReusedAsNew) {
    TimedGame run;
    StarGameMainView& board = *StarGameMainView::Instance;
    std::array<std::string, 10> rows;
    rows.fill("..........");
    rows[8] = "22........";
    rows[9] = "0011......";
    ASSERT_TRUE(board.ReplacePieces(rows));
    engine::Node* root = board.Pieces()[9][0]->GetNode().Parent();
    // The copies of one move, by name: shown ones only.
    auto shown = [&](const std::string& name) {
        std::vector<engine::Node*> found;
        for (std::size_t i = 0; i < root->ChildCount(); ++i) {
            engine::Node* child = root->Child(i);
            if (child->Name() == name && child->ActiveInHierarchy() && !child->IsDestroying()) found.push_back(child);
        }
        return found;
    };
    auto copies = [&] {
        std::size_t n = 0;
        for (std::size_t i = 0; i < root->ChildCount(); ++i) n += root->Child(i)->GetComponent<engine::Text>() != nullptr;
        return n;
    };
    for (int move = 0; move < 3; ++move) {
        SCOPED_TRACE(move);
        const int colour = board.Pieces()[9][0]->m_color;
        board.OnClickStar(*board.Pieces()[9][0]);
        run.Frames(1);
        auto first = shown("5");
        ASSERT_EQ(first.size(), 1u);
        EXPECT_EQ(first[0]->rect.anchoredPosition, (engine::Vec2{0.0f, -9.0f * 102.0f}));
        EXPECT_EQ(root->Child(root->ChildCount() - 1), first[0]) << "drawn over all before it";
        const auto* text = first[0]->GetComponent<engine::Text>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, "5");
        EXPECT_EQ(text->color, engine::Color::White()) << "opaque, as in its layout";
        EXPECT_EQ(text->outlineColor, MoveRules::ScoreOutline(colour));
        run.Frames(40);
        EXPECT_TRUE(shown("5").empty());
        EXPECT_TRUE(shown("15").empty());
        EXPECT_EQ(copies(), 2u) << "the landed copies wait for the next move";
        rows[9] = move == 0 ? "1122......" : "0011......";  // the next pair in another colour
        ASSERT_TRUE(board.ReplacePieces(rows, true));
    }
}
