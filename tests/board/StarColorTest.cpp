/*
 * Checks the save texts of the star list and the chest position in both directions. ToJson is
 * compared with what nlohmann's ordered_json dumps for the same values, then the text goes back
 * through the parser. Parse results are tested for presence before they are read, and numbers too
 * large for an int must give none.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/StarColor.h"

namespace {

// The save texts as a JSON tree with keys in stored order would dump them.
std::string TreeText(const StarColorList& list) {
    // array() makes an empty list dump as [], where a default-made value would dump as null.
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (const StarColor& c : list.colorList) cells.push_back({{"x", c.x}, {"y", c.y}, {"color", c.color}});
    return nlohmann::ordered_json{{"colorList", cells}}.dump();
}

}  // namespace

TEST(StarColor, SavedBoardTextIsCompactJsonInStoredKeyOrder) {
    StarColorList full;
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 10; ++column) full.colorList.push_back({row, column, (row + column) % 5});
    }
    const std::vector<StarColorList> boards = {
        {},
        {{{9, 0, 3}}},
        {{{8, 0, 2}, {8, 3, 4}, {9, 0, 1}}},
        {{{-1, 12, 40}, {INT_MIN, INT_MAX, 0}}},  // never saved by the board, but written as numbers
        full,
    };
    for (const StarColorList& board : boards) {
        const std::string text = ToJson(board);
        EXPECT_EQ(text, TreeText(board));
        // The board that starts at x -1 is compared as text only; empty() comes first so that
        // colorList[0] is not read on the empty board.
        if (board.colorList.empty() || board.colorList[0].x >= 0) {
            auto back = ParseStarColorList(text);
            ASSERT_TRUE(back);
            ASSERT_EQ(back->colorList.size(), board.colorList.size());
        }
    }
    EXPECT_EQ(ToJson(StarColorList{{{9, 0, 3}, {9, 1, 0}}}), R"({"colorList":[{"x":9,"y":0,"color":3},{"x":9,"y":1,"color":0}]})");
}

TEST(StarColor, ChestPositionTextRoundTrips) {
    for (BoxColor box : {BoxColor{0, 0}, BoxColor{3, 9}, BoxColor{-5, 1000000}, BoxColor{INT_MIN, INT_MAX}}) {
        const std::string text = ToJson(box);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(text, (nlohmann::ordered_json{{"x", box.x}, {"y", box.y}}.dump()));
        if (box.x >= -1000000 && box.y <= 1000000) {
            auto back = ParseBoxColor(text);
            ASSERT_TRUE(back) << text;
            EXPECT_EQ(back->x, box.x);
            EXPECT_EQ(back->y, box.y);
        }
    }
}

TEST(StarColor, ANumberBeyondAnIntIsNoPlace) {
    // 4294967296 and 4294967300 wrapped to a cell and a colour in an int.
    for (const char* text : {R"({"colorList":[{"x":4294967296,"y":0,"color":1}]})",
                             R"({"colorList":[{"x":0,"y":0,"color":4294967300}]})",
                             R"({"colorList":[{"x":0,"y":0,"color":"1"}]})"}) {
        EXPECT_FALSE(ParseStarColorList(text)) << text;
    }
    EXPECT_FALSE(ParseBoxColor(R"({"x":4294967296,"y":0})"));
    // The same shape as the lists above with values in range, so those fail for their values and
    // not for their layout.
    EXPECT_TRUE(ParseStarColorList(R"({"colorList":[{"x":9,"y":9,"color":4}]})"));
}
