/*
 * Parses tagged strings into styled runs and compares them with hand-written ones, then checks
 * that a Text component gives matching runs and plain text. The table test reduces parsed runs to
 * pieces and turns both sides into one string, so a mismatch prints the whole list of runs. The
 * alpha test compares colours directly, because tags and base colour are combined there. The last
 * test changes a Text in place between reads, so its runs have to follow its current fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

struct Piece {
    std::string text;
    std::string color;
    float size;
};

// The colour becomes eight lower-case hex digits, alpha last, which is the form the expected
// values must use.
std::vector<Piece> Simplified(const std::vector<TextRun>& runs) {
    std::vector<Piece> out;
    for (const auto& r : runs) out.push_back({r.text, r.color.ToHex(), r.size});
    return out;
}

// The brackets keep run boundaries visible, so "[ab]" and "[a][b]" differ. std::to_string writes
// six decimals, so size 12.5 reads 12.500000 on both sides.
std::string Describe(const std::vector<Piece>& runs) {
    std::string out;
    for (const auto& r : runs) out += "[" + r.text + "|" + r.color + "|" + std::to_string(r.size) + "]";
    return out;
}

constexpr const char* W = "#ffffffff";
constexpr const char* R = "#ff0000ff";

}  // namespace

TEST(RichText, ParsesTheSubsetAndShowsEverythingElseLiterally) {
    struct Case {
        const char* input;
        std::vector<Piece> expected;
    };
    // White and size 30 are the base style passed to the parser below, so text outside any
    // accepted tag is expected as W at 30. That is also why the last case gives one run: its tags
    // only restate the base style.
    const Case cases[] = {
        {"", {}},
        {"plain", {{"plain", W, 30}}},
        {"a<color=#ff0000>b</color>c", {{"a", W, 30}, {"b", R, 30}, {"c", W, 30}}},
        {"<color=#00ff0080>x</color>", {{"x", "#00ff0080", 30}}},
        {"<color=red>r<size=50>R</size>r</color>", {{"r", R, 30}, {"R", R, 50}, {"r", R, 30}}},
        {"<color=red>a<color=blue>b</color>c</color>d", {{"a", R, 30}, {"b", "#0000ffff", 30}, {"c", R, 30}, {"d", W, 30}}},
        {"<color=green>g <color=yellow>y <color=black>k <color=white>w",
         {{"g ", "#008000ff", 30}, {"y ", "#ffff00ff", 30}, {"k ", "#000000ff", 30}, {"w", W, 30}}},
        {"<color=\"#0000ff\">q", {{"q", "#0000ffff", 30}}},
        // Left open: runs to the end.
        {"<size=40>big <color=red>red", {{"big ", W, 40}, {"red", R, 40}}},
        {"<size=12.5>s</size>", {{"s", W, 12.5f}}},
        // Closing tags close their own kind, whatever opened in between.
        {"<color=red>a<size=20>b</color>c</size>d", {{"a", R, 30}, {"b", R, 20}, {"c", W, 20}, {"d", W, 30}}},
        // Unknown, malformed and unmatched tags stay in the text.
        {"<b>bold</b>", {{"<b>bold</b>", W, 30}}},
        {"<color=#12>x", {{"<color=#12>x", W, 30}}},
        {"<color=ff0000>x", {{"<color=ff0000>x", W, 30}}},
        {"<color=purple>x", {{"<color=purple>x", W, 30}}},
        {"<size=abc>x<size=-3>y<size=0>z<size=>", {{"<size=abc>x<size=-3>y<size=0>z<size=>", W, 30}}},
        {"a</color>b</size>", {{"a</color>b</size>", W, 30}}},
        {"1 < 2", {{"1 < 2", W, 30}}},
        {"a<b <color=red>c", {{"a<b ", W, 30}, {"c", R, 30}}},
        {"<color=red", {{"<color=red", W, 30}}},
        // Line breaks stay in the runs; empty stretches and equal styles merge away.
        {"one\n<color=red>two</color>", {{"one\n", W, 30}, {"two", R, 30}}},
        {"<color=red></color>x", {{"x", W, 30}}},
        {"a<color=#ffffff>b</color><size=30>c</size>", {{"abc", W, 30}}},
    };
    for (const Case& c : cases) {
        auto got = Simplified(ParseRichText(c.input, Color::White(), 30));
        EXPECT_EQ(Describe(got), Describe(c.expected)) << "input: " << c.input;
    }
}

TEST(RichText, TagColoursKeepTheBaseAlphaSoTheWholeTextFades) {
    // Half alpha is stored as the byte 128. An opaque tag colour therefore ends at 128, and the
    // tag's own 80 hex, also 128, is scaled to 128 * 128 / 255, about 64.
    Color halfWhite = Color::White().WithAlpha(0.5f);
    auto runs = ParseRichText("a<color=#ff0000>b</color><color=#00ff0080>c", halfWhite, 30);
    // ASSERT rather than EXPECT, since the lines below index the runs.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].color, halfWhite);
    EXPECT_EQ(runs[1].color, (Color{255, 0, 0, 128}));
    EXPECT_EQ(runs[2].color, (Color{0, 255, 0, 64}));
}

TEST(RichText, TextShowsItsPlainTextAndFollowsChanges) {
    // Three runs are expected: "Score ", "120" and " <i>". The unknown tag remains part of the
    // plain text.
    Text text("Score <color=#ffcc00><size=60>120</size></color> <i>");
    // Set after construction, yet the last run must report 40, while the size tag keeps its
    // absolute 60.
    text.fontSize = 40;
    EXPECT_EQ(text.PlainText(), "Score 120 <i>");
    ASSERT_EQ(text.Runs().size(), 3u);
    EXPECT_EQ(text.Runs()[1].size, 60.0f);
    EXPECT_EQ(text.Runs()[2].size, 40.0f);

    // The runs were already read above, so a result kept from then would show here as the wrong
    // text, size or colour.
    text.text = "<color=red>Game over";
    text.fontSize = 50;
    text.color = Color::Black().WithAlpha(0.5f);
    ASSERT_EQ(text.Runs().size(), 1u);
    EXPECT_EQ(text.Runs()[0].color, (Color{255, 0, 0, 128}));
    EXPECT_EQ(text.Runs()[0].size, 50.0f);
    EXPECT_EQ(text.PlainText(), "Game over");
}
