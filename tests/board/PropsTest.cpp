/*
 * Plays the four board props, hammer, bomb, shuffle and colour change, from the button press to
 * the stored result. A first press opens an explanation, a press on an empty stock opens an offer,
 * and otherwise the bomb and shuffle act at once while the hammer and colour change turn on a mode
 * that waits for a piece. Tests set prefs, lay a board, press through script commands and compare
 * the JSON state before and after. Many waits are measured against the props' own times, such as
 * the shuffle's two seconds, so they can't be changed freely.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "../app/DriverFixture.h"
#include "BoardScript.h"
#include "app/StarfoldGame.h"
#include "board/Star.h"
#include "board/StarGameMainView.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/T.h"

namespace {

using json = nlohmann::json;

// The explanations already seen, so a press uses the prop.
const std::string kExplained =
    "setpref DeleteStarTip int 1\nsetpref ZDStarTip int 1\nsetpref ExchangeStarTip int 1\nsetpref ChangeColorTip int 1\n";

// A level `level` resumed from a saved score (the chooser's palette is the level's).
std::string AtLevel(int level) {
    // Callers put this ahead of their first wait, so the saved game is in the prefs before the
    // board has had time to run.
    return "setpref Score int 100\nsetpref Level int " + std::to_string(level) +
           "\nsetpref FirstComeShowSpicelLevel string ok\n";
}

// `counts` pieces of each colour 0..4, filled from the bottom right to left... row by row from the bottom.
std::string Stacked(const std::vector<std::pair<char, int>>& counts) {
    // Lays the colours out as one long string and cuts it into tens. 12 of '0' and 11 of '1' give
    // a bottom row of ten 0s, then two 0s and eight 1s, then three 1s on top. The counts should
    // add up to no more than 100, a full board.
    std::string pieces;
    for (auto [colour, n] : counts) pieces += std::string(static_cast<std::size_t>(n), colour);
    std::vector<std::string> rows;
    for (std::size_t at = 0; at < pieces.size(); at += 10) {
        std::string row = pieces.substr(at, 10);
        row.resize(10, '.');
        // Inserting at the front turns the order round: the first ten pieces end up as the last
        // row, which is the board's bottom one.
        rows.insert(rows.begin(), row);
    }
    return BoardLine(rows);
}

// Works on the state's grid, one string for each row. Passing '.' counts the empty cells.
int Count(const json& grid, char colour) {
    int n = 0;
    for (const auto& row : grid) {
        const std::string cells = row.get<std::string>();
        n += static_cast<int>(std::count(cells.begin(), cells.end(), colour));
    }
    return n;
}

// These four arrays run in parallel: one index stands for the same prop in each, so a change of
// order has to be made in all of them.
const char* kProps[] = {"hammer", "bomb", "shuffle", "colour"};
const char* kStockFields[] = {"deleteStar", "zdstar", "exchangeStar", "changeColor"};
const char* kTitles[] = {"Hammer", "Bomb", "Shuffle", "Colour"};
const char* kTipKeys[] = {"DeleteStarTip", "ZDStarTip", "ExchangeStarTip", "ChangeColorTip"};

}  // namespace

TEST(Props, TheFirstPressOnlyExplainsAndConfirmingUsesTheProp) {
    // A null entry is a prop that acts at once and leaves no mode on.
    const char* usedMode[] = {"hammer", nullptr, nullptr, "colour"};
    const int stockAfterUse[] = {2, 1, 1, 2};  // the modes spend theirs on a piece
    // A fresh run for each prop, so its explanation has not been seen and its stock is the
    // starting 2.
    for (int i = 0; i < 4; ++i) {
        DriverRun run;
        run.Run("wait 1\n" + BoardLine({"0011223344", "1122334400"}));
        auto before = run.One("state\n");
        auto state = run.One(std::string("prop ") + kProps[i] + "\nwait 0.5\nstate\n");
        EXPECT_EQ(state["grid"], before["grid"]) << kProps[i];
        EXPECT_EQ(state["props"], before["props"]) << kProps[i];
        EXPECT_EQ(state["mode"], nullptr) << kProps[i];
        EXPECT_EQ(run.One("visible\n")["visible"], json::array({"DaoJuTipView"})) << kProps[i];
        // The flag is stored while the explanation is still open, before it is confirmed. That is
        // why closing it without confirming also counts as having seen it.
        EXPECT_EQ(run.One(std::string("pref ") + kTipKeys[i] + "\n")["value"], 1);
        EXPECT_EQ(run.One("text GameRoot/Canvas/DaoJuTipView/Panel/Title\n")["text"], kTitles[i]);

        state = run.One("click GameRoot/Canvas/DaoJuTipView/Panel/Btn\nwait 0.5\nstate\n");
        EXPECT_EQ(state["mode"], usedMode[i] ? json(usedMode[i]) : json(nullptr)) << kProps[i];
        EXPECT_EQ(state["props"][kStockFields[i]], stockAfterUse[i]) << kProps[i];
        EXPECT_EQ(run.One("visible\n")["visible"], json::array()) << kProps[i];
        // The bomb and the shuffle have changed the board half a second after the confirmation.
        // The two modes still wait for a piece, so their grids are left out of this check.
        if (!usedMode[i]) {
            EXPECT_NE(state["grid"], before["grid"]) << kProps[i];
        }
    }
}

TEST(Props, ClosingTheExplanationOnlyClosesItAndTheNextPressUsesTheProp) {
    DriverRun run;
    run.Run("wait 1\n" + BoardLine({"0011223344", "1122334400"}) + "prop bomb\nwait 0.5\n");
    auto before = run.One("state\n");
    auto state = run.One("click GameRoot/Canvas/DaoJuTipView/Panel/Close\nwait 0.5\nstate\n");
    EXPECT_EQ(state["grid"], before["grid"]);
    EXPECT_EQ(state["props"]["zdstar"], 2);
    EXPECT_EQ(run.One("visible\n")["visible"], json::array());
    // The stock was still 2 after the close, so reading 1 here shows that this press spent it.
    state = run.One("prop bomb\nwait 1\nstate\n");
    EXPECT_EQ(state["props"]["zdstar"], 1) << "explained once: now it acts";
    EXPECT_EQ(run.One("visible\n")["visible"], json::array());
}

TEST(Props, AnEmptyPropExplainsItselfFirstAndConfirmingGoesOnToTheOffer) {
    DriverRun run;
    // The explained flags are left unset on purpose: with an empty stock and an unseen
    // explanation, the order of the two checks becomes visible.
    run.Run("setpref ZdStar int 0\nwait 1\n" + BoardLine({"0011223344", "1122334400"}));
    auto before = run.One("state\n");
    run.Run("prop bomb\nwait 0.5\n");
    EXPECT_EQ(run.One("visible\n")["visible"], json::array({"DaoJuTipView"})) << "the explanation, not the offer";
    auto state = run.One("click GameRoot/Canvas/DaoJuTipView/Panel/Btn\nwait 0.5\nstate\n");
    EXPECT_EQ(state["grid"], before["grid"]);
    EXPECT_EQ(state["props"]["zdstar"], 0);
    // Looks for the explanation alone and leaves open what else is on the screen after the
    // confirmation.
    const json shown = run.One("visible\n")["visible"];
    EXPECT_EQ(std::find(shown.begin(), shown.end(), "DaoJuTipView"), shown.end()) << shown.dump();
}

TEST(Props, AnEmptyStockOpensTheOfferAndChangesNothingOnTheBoard) {
    for (int i = 0; i < 4; ++i) {
        DriverRun run;
        run.Run(kExplained + "setpref DeleteStar int 0\nsetpref ZdStar int 0\nsetpref ExchangeStar int 0\n"
                "setpref ChangeColor int 0\nwait 1\n" + BoardLine({"0011223344", "1122334400"}) + "calls\n");
        auto before = run.One("state\n");
        // The wait is longer than the shuffle's two seconds, so a late change to the board or a
        // lock on taps would show in the state.
        auto state = run.One(std::string("prop ") + kProps[i] + "\nwait 2.5\nstate\n");
        EXPECT_EQ(state["grid"], before["grid"]) << kProps[i];
        EXPECT_EQ(state["score"], before["score"]) << kProps[i];
        EXPECT_EQ(state["props"], before["props"]) << kProps[i];
        EXPECT_EQ(state["mode"], nullptr) << kProps[i];
        EXPECT_EQ(state["taps"], true) << kProps[i];
        // Copied into a named value before the loop. The subscript refers into the temporary that
        // One returns, and a range-for written directly over it could run on after that temporary
        // is gone.
        const json calls = run.One("calls\n")["calls"];
        for (const auto& call : calls) {
            EXPECT_FALSE(call["method"] == "reportData" && call["args"][0] == "props_click") << kProps[i] << call.dump();
        }
    }
}

TEST(Props, TheHammersFirstPressMovesTheAimAndTheSecondSmashesForFive) {
    DriverRun run;
    run.Run(kExplained + "wait 1\n" + BoardLine({"0123401234", "1234012340", "2340123401"}) + "calls\n");
    StarGameMainView* board = StarGameMainView::Instance;
    auto state = run.One("prop hammer\nframes 1\nstate\n");
    EXPECT_EQ(state["mode"], "hammer");
    engine::Node* icon = board->GetNode().Find("ChuiZiDJ");
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->ActiveSelf());
    auto* aimed = board->HammerAim().Get();
    ASSERT_NE(aimed, nullptr);
    // 19.2 canvas units for 0.1 world units means 192 to one world unit.
    EXPECT_NEAR(icon->WorldPosition().y - aimed->WorldPosition().y, 19.2f, 0.01f) << "raised by 0.1 world units";
    // A piece other than the aimed one.
    const int column = aimed->GetComponent<Star>()->m_x == 4 ? 5 : 4;
    // The grid before the presses, kept for two checks: the first press must leave it as it is,
    // and the smash must leave exactly one more empty cell.
    auto grid = state["grid"];
    state = run.One("tap " + std::to_string(column) + " 9\nwait 1\nstate\n");
    EXPECT_EQ(state["grid"], grid) << "the first press only aims";
    EXPECT_EQ(state["mode"], "hammer");
    EXPECT_EQ(state["props"]["deleteStar"], 2);
    // The aim must now be the very piece that was tapped, so the nodes themselves are compared and
    // not just their positions.
    EXPECT_EQ(board->HammerAim().Get(), board->Pieces()[9][static_cast<std::size_t>(column)]->GetNode().Ref().Get());
    EXPECT_NEAR(icon->WorldPosition().x, board->Pieces()[9][static_cast<std::size_t>(column)]->GetNode().WorldPosition().x, 0.01f);

    // The second press on the aimed piece is the smash. After one frame the mode is off and taps
    // are shut while the effect plays; the score, the stock and the removed piece are checked 1.2
    // s later, when taps are open again.
    state = run.One("tap " + std::to_string(column) + " 9\nframes 1\nstate\n");
    EXPECT_EQ(state["mode"], nullptr);
    EXPECT_FALSE(icon->ActiveSelf());
    engine::Node* hit = board->GetNode().Find("Star/StarRoot/Bao");
    ASSERT_NE(hit, nullptr) << "the hit effect plays";
    EXPECT_NEAR(hit->WorldPosition().x, icon->WorldPosition().x, 0.01f);
    EXPECT_EQ(state["taps"], false);
    state = run.One("wait 1.2\nstate\n");
    EXPECT_EQ(board->GetNode().Find("Star/StarRoot/Bao"), nullptr) << "gone when its particles have lived";
    EXPECT_EQ(state["score"], 5);
    EXPECT_EQ(state["props"]["deleteStar"], 1);
    EXPECT_EQ(state["taps"], true);
    EXPECT_EQ(Count(state["grid"], '.'), Count(grid, '.') + 1);
    EXPECT_EQ(run.One("pref DeleteStar\n")["value"], 1);
    EXPECT_EQ(run.One("pref StartGuild\n")["value"], 1);
    int clicks = 0;
    const json calls = run.One("calls\n")["calls"];
    for (const auto& call : calls) {
        // Adds 1 for a report that matches in full. The total must be exactly 1, so neither the
        // aiming press nor a doubled report gets through.
        clicks += call["method"] == "reportData" && call["args"] == json::array({"props_click", "type", "clean"});
    }
    EXPECT_EQ(clicks, 1) << calls.dump();
}

TEST(Props, TheHammerAimsAnywhereWhenTheUpperRowsAreEmpty) {
    // The aim is drawn at random, so several seeds are tried to cover more than one draw.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        DriverRun run(seed);
        // Before the guidance the hammer aims at rows 0..5; these pieces are all below.
        run.Run(kExplained + "wait 1\n" + BoardLine({"0011223344", "1122334400"}) + "prop hammer\nframes 1\n");
        engine::Node* aimed = StarGameMainView::Instance->HammerAim().Get();
        ASSERT_NE(aimed, nullptr) << seed;
        // Two rows laid at the bottom are rows 8 and 9, so an aim at row 8 or below is one at a
        // real piece.
        EXPECT_GE(aimed->GetComponent<Star>()->m_y, 8) << seed;
        // Pressing the button again turns the mode off and hides the icon.
        EXPECT_EQ(run.One("prop hammer\nwait 0.5\nstate\n")["mode"], nullptr);
        EXPECT_FALSE(StarGameMainView::Instance->GetNode().Find("ChuiZiDJ")->ActiveSelf());
    }
}

TEST(Props, TheBombRemovesTheMostCommonColourAndScoresLikeAGroup) {
    struct Case {
        std::vector<std::pair<char, int>> pieces;
        char removed;
        int points;
    };
    // The points fit 50 for each piece less 125: 30 pieces give 1500 - 125 = 1375, 20 give 875 and
    // 12 give 475. In the last case yellow, with 5 pieces, is no part of the tie.
    const Case cases[] = {
        {{{'1', 30}, {'2', 30}}, '1', 1375},                                      // a tie goes to green
        {{{'2', 30}, {'1', 30}}, '1', 1375},                                      // wherever the green lie
        {{{'0', 12}, {'1', 11}, {'2', 11}, {'3', 11}, {'4', 11}}, '0', 475},      // red, the most
        {{{'0', 20}, {'4', 20}, {'3', 20}, {'2', 5}}, '3', 875},                  // blue before purple and red
    };
    for (const Case& c : cases) {
        DriverRun run;
        auto before = run.One(kExplained + "wait 1\n" + Stacked(c.pieces) + "state\n");
        auto state = run.One("prop bomb\nwait 2\nstate\n");
        EXPECT_EQ(Count(state["grid"], c.removed), 0) << c.removed;
        // The other colours are compared by count and not by cell, since the pieces that remain
        // may have moved when the colour went.
        for (char other : std::string("01234")) {
            if (other != c.removed) {
                EXPECT_EQ(Count(state["grid"], other), Count(before["grid"], other)) << other;
            }
        }
        EXPECT_EQ(state["score"], c.points) << c.removed;
        EXPECT_EQ(state["props"]["zdstar"], 1);
        EXPECT_EQ(state["taps"], true);
    }
}

TEST(Props, TheShuffleSwapsPairsKeepsColoursAndWaitsTwoSeconds) {
    DriverRun run;
    run.Run(kExplained + "wait 1\n" + BoardLine({"1.........", "0.3.......", "0124......"}));
    StarGameMainView* board = StarGameMainView::Instance;
    // Keyed by the piece objects themselves. The shuffle moves the same objects to new cells, so a
    // pointer taken now still tells which piece ended up where.
    std::map<Star*, std::pair<int, int>> before;
    std::map<Star*, int> colours;
    for (const auto& row : board->Pieces()) {
        for (Star* p : row) {
            if (!p) continue;
            before[p] = {p->m_x, p->m_y};
            colours[p] = p->m_color;
        }
    }
    ASSERT_EQ(before.size(), 7u);
    auto grid = run.One("state\n")["grid"];
    // Long enough for the pieces to reach their new cells, but short of the two seconds in which a
    // second press is stopped.
    run.Run("prop shuffle\nwait 1.1\n");
    std::map<std::pair<int, int>, Star*> now;
    int stayed = 0;
    for (auto [p, at] : before) {
        const std::pair<int, int> cell{p->m_x, p->m_y};
        EXPECT_EQ(board->Pieces()[static_cast<std::size_t>(p->m_y)][static_cast<std::size_t>(p->m_x)], p);
        EXPECT_EQ(p->m_color, colours[p]);
        // Cells are 102 units apart and y grows upwards, so a piece at column 2, row 9 must stand
        // at (204, -918). The object's cell, the board's table and the position on the screen have
        // to agree.
        EXPECT_NEAR(p->GetNode().AnchoredPosition().x, static_cast<float>(p->m_x * 102), 0.01f);
        EXPECT_NEAR(p->GetNode().AnchoredPosition().y, static_cast<float>(-p->m_y * 102), 0.01f);
        stayed += cell == at;
        now[cell] = p;
    }
    EXPECT_EQ(stayed, 1) << "seven pieces: three pairs and one left alone";
    // Swaps: a piece that went to B's cell finds B in its own old cell.
    for (auto [p, at] : before) {
        if (std::pair{p->m_x, p->m_y} == at) continue;
        // If a piece went from (0, 9) to (3, 9), the one now at (0, 9) must have come from (3, 9).
        // A ring of three pieces would fail here, although its pieces have all moved too.
        Star* partner = now[at];
        EXPECT_EQ(before[partner], std::make_pair(p->m_x, p->m_y));
    }
    auto state = run.One("state\n");
    EXPECT_EQ(state["props"]["exchangeStar"], 1);
    EXPECT_EQ(Count(state["grid"], '.'), Count(grid, '.'));
    // A second press within 2 s of the first does nothing.
    auto shuffled = state["grid"];
    // Only 1.4 s have passed since the first press, so the grid and the stock of 1 must stay as
    // they were.
    state = run.One("prop shuffle\nwait 0.3\nstate\n");
    EXPECT_EQ(state["grid"], shuffled);
    EXPECT_EQ(state["props"]["exchangeStar"], 1);
}

TEST(Props, TheChooserOffersTheLevelsColoursExceptThePiecesOwn) {
    struct Case {
        int level;  // 0: the first game
        char piece;
        json offers;
    };
    // Level 3 has the palette 0 to 2, level 7 has 0 to 3, and level 12 and the first game have 0
    // to 4. A piece of colour 4 at level 7 lies outside the palette, so nothing is taken out and
    // all four colours are offered.
    const Case cases[] = {
        {3, '0', {1, 2}},        {12, '4', {0, 1, 2, 3}}, {12, '0', {1, 2, 3, 4}}, {7, '0', {1, 2, 3}},
        {7, '3', {0, 1, 2}},     {3, '3', {0, 1, 2}},     {3, '4', {0, 1, 2}},     {7, '4', {0, 1, 2, 3}},
        {0, '2', {0, 1, 3, 4}},
    };
    for (const Case& c : cases) {
        DriverRun run;
        const std::string start = c.level == 0 ? std::string("wait 1\n") : AtLevel(c.level) + "wait 1.5\n";
        // The tested colour goes to column 0 of the bottom row, the cell that the script taps;
        // nine more pieces fill the row.
        const std::string row = std::string(1, c.piece) + "012340123";
        run.Run(kExplained + start + BoardLine({"0123401234", row}));
        // The bottom row: never under the chooser, wherever it first shows.
        auto state = run.One("prop colour\nframes 1\ntap 0 9\nframes 1\nstate\n");
        EXPECT_EQ(state["level"], c.level == 0 ? 1 : c.level);
        EXPECT_EQ(state["mode"], "colour");
        EXPECT_EQ(state["offers"], c.offers) << c.level << " " << c.piece;
    }
}

TEST(Props, ChoosingAColourRepaintsThePieceAndSpendsTheProp) {
    DriverRun run;
    run.Run(kExplained + AtLevel(12) + "wait 1.5\n" + BoardLine({"0123401233", "4012340123"}));
    // Choosing before the chooser is open is answered with an error and changes nothing, as the
    // stock below shows.
    EXPECT_EQ(run.One("choose 1\n")["error"], "the colour chooser is not shown");
    run.Run("prop colour\nframes 1\ntap 0 9\nframes 1\n");
    // Level 12 has all five colours in its palette, so 4 can be missing only because it is the
    // piece's own.
    EXPECT_EQ(run.One("choose 4\n")["error"], "the colour chooser does not offer 4") << "its own colour";
    auto state = run.One("choose 1\nwait 0.5\nstate\n");
    // Row 9 read 4012340123 before: the first piece has changed and its neighbours have not.
    EXPECT_EQ(state["grid"][9], "1012340123");
    EXPECT_EQ(state["mode"], nullptr);
    EXPECT_EQ(state["offers"], json::array());
    EXPECT_EQ(state["props"]["changeColor"], 1);
    EXPECT_EQ(run.One("pref ChangeColor\n")["value"], 1);
    // The chooser's close control ends the mode without a change.
    run.Run("prop colour\nframes 1\n");
    const std::string view = "GameRoot/Canvas/" + StarGameMainView::Instance->GetNode().Name();
    // The first use left a stock of 1. Reading 1 again after the close shows that opening the mode
    // costs nothing; the prop is spent when a colour is chosen.
    state = run.One("click " + view + "/AllColorS/Close\nframes 1\nstate\n");
    EXPECT_EQ(state["mode"], nullptr);
    EXPECT_EQ(state["props"]["changeColor"], 1);
}

TEST(Props, HammerAndColourModesExcludeEachOther) {
    DriverRun run;
    run.Run(kExplained + "wait 1\n" + BoardLine({"0011223344", "1122334400"}));
    EXPECT_EQ(run.One("prop hammer\nframes 1\nstate\n")["mode"], "hammer");
    // The modes are switched in both directions, because each has something of its own to hide:
    // the hammer its icon, the colour change its chooser.
    auto state = run.One("prop colour\nframes 1\nstate\n");
    EXPECT_EQ(state["mode"], "colour");
    EXPECT_FALSE(StarGameMainView::Instance->GetNode().Find("ChuiZiDJ")->ActiveSelf());
    state = run.One("prop hammer\nframes 1\nstate\n");
    EXPECT_EQ(state["mode"], "hammer");
    EXPECT_EQ(state["offers"], json::array()) << "the chooser is hidden";
    // A piece press in a mode never removes its group.
    state = run.One("tap 0 9\nwait 1\nstate\n");
    // The tapped piece has a neighbour of its own colour, so outside a mode this tap would have
    // removed both.
    EXPECT_EQ(state["grid"][9], "1122334400");
}

TEST(Props, NoPropActsWhileALevelIsFinishing) {
    DriverRun run;
    // The explanations are marked as seen, so a press that got through would act or open an offer
    // rather than stop at an explanation.
    run.Run(kExplained + "wait 1\n" + PairBesideSingles(8) + "tap 8 9\nwait 0.6\n");
    // Makes sure that the presses below arrive while the level is ending; without this they might
    // meet an ordinary board.
    ASSERT_EQ(run.One("state\n")["over"], true);
    auto before = run.One("state\n");
    for (const char* prop : kProps) {
        auto state = run.One(std::string("prop ") + prop + "\nframes 1\nstate\n");
        EXPECT_EQ(state["props"], before["props"]) << prop;
        EXPECT_EQ(state["mode"], nullptr) << prop;
        EXPECT_EQ(state["grid"], before["grid"]) << prop;
    }
    // A refused press must not open a dialog either, neither an explanation nor an offer.
    EXPECT_EQ(run.One("visible\n")["visible"], json::array());
}

TEST(Props, TheChooserNeverCoversItsPieceAndStaysInsideTheScreen) {
    for (int level : {3, 7, 12}) {
        DriverRun run;
        run.Run(kExplained + AtLevel(level) + "wait 1.5\nprop colour\nframes 1\n");
        StarGameMainView* board = StarGameMainView::Instance;
        engine::Node* chooser = board->GetNode().Find("AllColorS");
        ASSERT_NE(chooser, nullptr);
        // The four corners and the middle, then row 1, the first row with the chooser above its
        // piece, and a piece at the right edge halfway down.
        for (auto [column, row] : {std::pair{0, 0}, {9, 0}, {0, 9}, {9, 9}, {4, 4}, {0, 1}, {9, 5}}) {
            Star* piece = board->Pieces()[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            ASSERT_NE(piece, nullptr);
            // Goes to the board directly instead of through a tap, so it does not matter whether
            // the chooser still covers this piece from the step before.
            board->OnClickStar(*piece);
            const engine::Vec2 at = chooser->WorldPosition();
            const engine::Vec2 half = chooser->Size() * 0.5f;
            const engine::Vec2 p = piece->GetNode().WorldPosition();
            // Measures the chooser's edge and not its centre, with x = 0 in the middle: a chooser
            // 400 wide may stand at most 340 from the middle.
            EXPECT_LE(std::abs(at.x) + half.x, 540.0f) << level << ": " << column << "," << row;
            // Above the piece; the top row's below it (the board's top is near).
            if (row > 0) {
                EXPECT_GT(at.y - half.y, p.y + 45.0f) << level << ": " << column << "," << row;
            } else {
                EXPECT_LT(at.y + half.y, p.y - 45.0f) << level << ": " << column << "," << row;
            }
            // Its pieces stay on the panel.
            const json offers = run.One("state\n")["offers"];
            for (const auto& offered : offers) {
                const engine::Node* shown = board->ChooserPiece(offered.get<int>());
                ASSERT_NE(shown, nullptr);
                // Both distances are taken from the chooser's centre, so the outer edge of an
                // offered piece has to lie within half of the panel's width.
                EXPECT_LE(std::abs(shown->WorldPosition().x - at.x) + shown->Size().x / 2, half.x) << level;
            }
        }
    }
}

TEST(Props, AGameClosedDuringABombKeepsTheWholeUse) {
    // Declared outside the inner block, so the folder is still there when the run has ended and
    // the prefs are opened again.
    TempDir data;
    {
        DriverRun run(1, [&](Options& o) { o.dataDir = data.Path().string(); });
        // Six frames are enough to start the bomb but not to finish it. The assertion on the score
        // below fails if the timing changes so far that the test no longer closes in the middle.
        run.Run(kExplained + "wait 1\n" + Stacked({{'1', 30}, {'2', 30}}) + "prop bomb\nframes 6\n");
        ASSERT_LT(run.One("state\n")["score"], 1375) << "closed while pieces still pop and score";
    }
    auto prefs = engine::PrefStore::Open(data.Path() / "prefs.db");
    EXPECT_EQ(prefs->GetInt("ZdStar"), 1);
    EXPECT_EQ(prefs->GetInt("Score"), 1375);
    // Searches the saved board as plain text. Colours are the single digits 0 to 4, so this can't
    // match the start of a longer number.
    EXPECT_EQ(prefs->GetString("StarColorDate").find("\"color\":1"), std::string::npos) << "no green is saved";
}

TEST(Props, ADialogCoversTheAimedPieceAndItsPresses) {
    DriverRun run;
    // Only the hammer's explanation is marked as seen, so the press on the colour change opens a
    // dialog instead of switching the mode.
    run.Run("setpref DeleteStarTip int 1\nwait 1\n" + BoardLine({"0123401234", "1234012340"}) + "prop hammer\nframes 1\n");
    const Star* aimed = StarGameMainView::Instance->HammerAim().Get()->GetComponent<Star>();
    const std::string tap = "tap " + std::to_string(aimed->m_x) + " " + std::to_string(aimed->m_y) + "\n";
    // The colour change explains itself first; the aimed piece lies under the explanation's dim.
    run.Run("prop colour\nwait 0.5\n" + tap + "wait 1.5\n");
    // The tapped piece was already the aim, so a tap that reached it would have smashed it at
    // once. The 1.5 s wait leaves time for that to show as a score of 5 and a stock of 1.
    auto state = run.One("state\n");
    EXPECT_EQ(state["mode"], "hammer");
    EXPECT_EQ(state["score"], 0);
    EXPECT_EQ(state["props"]["deleteStar"], 2);
    EXPECT_EQ(run.One("visible\n")["visible"], json::array({"DaoJuTipView"}));
}

TEST(Props, TheLastUseLeavesTheZeroOverTheVideoMarkerUntilTheNextBoardEntry) {
    struct Case {
        PropType type;
        const char* button;
        const char* stockKey;
        std::string use;
    };
    // With three rows laid, row 7 is the top one, so the hammer's taps go to its leftmost piece.
    const Case cases[] = {
        // The hammer aims at the top left piece, then smashes it (an aim that was there smashes at once).
        {PropType::Hammer, "Hammer", "DeleteStar", "prop hammer\nframes 1\ntap 0 7\nframes 1\ntap 0 7\nwait 1.5\n"},
        {PropType::Bomb, "Bomb", "ZdStar", "prop bomb\nwait 1.5\n"},
        {PropType::Shuffle, "Shuffle", "ExchangeStar", "prop shuffle\nwait 2.5\n"},
        {PropType::Colour, "Color", "ChangeColor", "prop colour\nframes 1\ntap 0 9\nframes 1\nchoose 1\nwait 0.5\n"},
    };
    const std::string board = "GameRoot/Canvas/StarGameMainView_English/Props/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        TempDir data;
        auto options = [&](Options& o) { o.dataDir = data.Path().string(); };
        // A stock of 1 makes the single use that follows the last one. The explanations are seen,
        // so the first press already acts.
        const std::string setup =
            kExplained + "setpref HaveReceiveIbu int 1\nsetpref " + c.stockKey + " int 1\nwait 1\n";
        {
            DriverRun run(1, options);
            run.Run(setup + BoardLine({"0123401234", "1234012340", "0011223344"}) + c.use);
            ASSERT_EQ(run.One(std::string("pref ") + c.stockKey + "\n")["value"], 0);
            engine::Node& root = run.driver.Game().GetScene().Root();
            engine::Node* video = root.Find(board + c.button + "/Video");
            engine::Node* badge = root.Find(board + c.button + "/Badge");
            engine::Node* count = root.Find(board + c.button + "/Badge/Count");
            ASSERT_TRUE(video && badge && count);
            EXPECT_TRUE(video->ActiveInHierarchy()) << "the empty stock's marker";
            // The image is disabled while its node stays active. Switching the node off would hide
            // the count as well, since that is its child.
            EXPECT_FALSE(badge->GetComponent<engine::Image>()->Enabled()) << "the count's background goes";
            EXPECT_TRUE(count->ActiveInHierarchy()) << "the count stays";
            EXPECT_EQ(count->GetComponent<engine::Text>()->text, "0");
            // Later siblings are drawn over earlier ones, so the badge has to come after the
            // marker for its 0 to be seen.
            EXPECT_GT(badge->SiblingIndex(), video->SiblingIndex()) << "drawn over the marker";
            EXPECT_GT(count->GetComponent<engine::Text>()->outlineWidth, 0.0f) << "outlined to read over its white";
            // A grant brings the background back with the new count.
            StarGameMainView::Instance->AddPropNum(c.type);
            EXPECT_FALSE(video->ActiveInHierarchy());
            EXPECT_TRUE(badge->GetComponent<engine::Image>()->Enabled());
            EXPECT_EQ(count->GetComponent<engine::Text>()->text, "1");
            EXPECT_EQ(count->GetComponent<engine::Text>()->outlineWidth, 0.0f) << "drawn as before on its background";
            // The grant above raised the stock to 1. It is put back to 0 so that the second run
            // starts with an empty prop.
            run.Run(std::string("setpref ") + c.stockKey + " int 0\n");
        }
        // The next board entry's refresh takes the 0 away.
        DriverRun run(1, options);
        // Same data folder, new run: the stock is still empty, so the marker shows, but the 0
        // belonged to the moment of the last use and is gone.
        run.Run("wait 1\n");
        engine::Node& root = run.driver.Game().GetScene().Root();
        EXPECT_TRUE(root.Find(board + c.button + "/Video")->ActiveInHierarchy());
        EXPECT_FALSE(root.Find(board + c.button + "/Badge/Count")->ActiveInHierarchy());
    }
}

TEST(Props, AStoredStockBelowZeroReadsAsNoneAndOnePastTheCapAsTheStart) {
    // -2147483648 is the lowest 32-bit integer, the edge for code that negates or subtracts. 5 is
    // kept as it is, and 1000001 falls back to the starting stock of 2.
    struct Case {
        const char* stored;
        int read;
        const char* badge;  // what the bomb's button shows
    };
    for (const Case& c : {Case{"-3", 0, "Video"}, Case{"-2147483648", 0, "Video"}, Case{"0", 0, "Video"},
                          Case{"5", 5, "Badge"}, Case{"1000001", 2, "Badge"}}) {
        SCOPED_TRACE(c.stored);
        DriverRun run;
        auto state = run.One(std::string("setpref HaveReceiveIbu int 1\nsetpref ZdStar int ") + c.stored +
                             "\nwait 1\nstate\n");
        EXPECT_EQ(state["props"]["zdstar"], c.read);
        // The corrected number is also written back, so a later read of the pref finds the same
        // value that the board works with.
        EXPECT_EQ(run.One("pref ZdStar\n")["value"], c.read) << "stored as read";
        engine::Node* shown =
            run.driver.Game().GetScene().Root().Find(std::string("GameRoot/Canvas/StarGameMainView_English/Props/Bomb/") + c.badge);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->ActiveInHierarchy());
        // With none, the bomb opens its offer and changes nothing.
        if (c.read == 0) {
            run.Run(kExplained + "prop bomb\nwait 0.5\n");
            EXPECT_EQ(run.One("state\n")["props"]["zdstar"], 0);
            EXPECT_EQ(run.One("visible\n")["visible"], json::array({"ZhaDanStarView"}));
        }
    }
}

TEST(Props, AShuffleStoppedByItsLockOrShutPropButtonsStillSettlesTheBoardTwoSecondsOn) {
    // Both cases lead to a press that must shuffle nothing and spend nothing, but still settles
    // the board two seconds later.
    struct Case {
        const char* name;
        std::string before;  // up to the press that is stopped
        bool propsShut;      // the prop buttons shut, as while a removal's pieces pop
    };
    const Case cases[] = {
        {"its 2 s lock", "prop shuffle\nwait 1.8\n", false},
        {"the prop buttons shut", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriverRun run;
        run.Run(kExplained + "wait 1\n" + BoardLine({"0123401234", "1234012340", "0011223344"}) + c.before);
        // Shuts the buttons directly, without a removal, so nothing else is under way that could
        // save the board.
        if (c.propsShut) StarGameMainView::Instance->ShutPropButtons();
        auto before = run.One("state\n");
        ASSERT_EQ(before["taps"], true);
        auto state = run.One("prop shuffle\nstate\n");
        // In the first case the press comes 1.8 s after the shuffle. That shuffle's own settle
        // step falls 0.2 s later, inside the 0.5 s wait below, and so before the marker text is
        // stored.
        ASSERT_EQ(state["grid"], before["grid"]) << "stopped: nothing shuffles";
        ASSERT_EQ(state["props"], before["props"]);
        // Whatever settled the board before has saved it by now; the stopped press's own settle step saves it again.
        run.Run("wait 0.5\nsetpref StarColorDate string none\nwait 1.5\n");
        // 0.5 + 1.5 s bring the time to just 2 s after the stopped press. The marker is still
        // there now, and 0.3 s later it must have been replaced by a saved board.
        EXPECT_EQ(run.One("pref StarColorDate\n")["value"], "none") << "not before its 2 s";
        run.Run("wait 0.3\n");
        EXPECT_NE(run.One("pref StarColorDate\n")["value"], "none") << "saved by the settle step";
        EXPECT_EQ(run.One("state\n")["taps"], true);
    }
}

TEST(Props, ALevelEndedDuringTheShufflesWaitEndsOnce) {
    // The shuffle's settle step wakes 2 s after the press, when the level that
    // its last pair ended is already being decided.
    for (const char* before : {"", "prop shuffle\nwait 0.2\n", "prop shuffle\nwait 1\n", "prop shuffle\nwait 1.9\n"}) {
        // Shuffling a board of two equal pieces leaves its grid the same, so the pair can be
        // tapped in each case. The settle step then falls about 1.8, 1 or 0.1 s after the tap; the
        // empty case has no shuffle.
        SCOPED_TRACE(before);
        DriverRun run(1, "script");
        run.Run(kExplained + "setpref HaveReceiveIbu int 1\nwait 1\n" + BoardLine({"00........"}) + before);
        // The score is held in two places, and both are set so that they agree when the pair is
        // scored.
        StarGameMainView::Instance->Context()->score = 980;
        T::score = 980;
        // Eight seconds cover the settle step and the end of the level, so a second ending would
        // have happened by the time the state is read.
        run.Run("calls\ntap 0 9\nwait 8\n");
        auto state = run.One("state\n");
        EXPECT_EQ(state["level"], 2) << "never a level skipped";
        // 3000 - 980 = 2020 points come from the pair and the bonus together; a bonus paid twice
        // would go past that.
        EXPECT_EQ(state["score"], 3000) << "the pair and the bonus once";
        EXPECT_EQ(run.One("pref Level\n")["value"], 2);
    }
}
