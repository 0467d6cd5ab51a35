/*
 * Checks engine::LayOutText with a measurer whose widths and heights are plain multiples of the
 * run size, so that expected positions can be worked out by hand. Each test makes runs, binds a
 * FixedMeasurer to them, lays them out in a box and reads the pieces, line count or height that
 * come back. Lines() folds pieces into one string per line where only the breaking matters. The
 * measurer and LayOutText must be given the same runs, since a run's index is the only link
 * between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextLayout.h"

namespace {

using engine::HAlign;
using engine::TextBlock;
using engine::TextRun;
using engine::VAlign;

// Every character (code point) is as wide as the run's size; ascent 0.8 and
// line skip 1.2 of the size.
class FixedMeasurer final : public engine::TextMeasurer {
public:
    // Keeps a reference, so the runs must be a named vector that outlives the measurer.
    explicit FixedMeasurer(const std::vector<TextRun>& runs) : runs_(runs) {}
    float Width(std::size_t run, const std::string& text) override {
        float characters = 0.0f;
        // Bytes of the form 10xxxxxx continue a UTF-8 character and count nothing: C3 A9 is one
        // character. Combining marks are code points of their own, so ที่ counts three and is 30
        // wide at size 10.
        for (unsigned char c : text) characters += (c & 0xC0) != 0x80 ? 1.0f : 0.0f;
        return characters * runs_[run].size;
    }
    engine::FontMetrics Metrics(std::size_t run) override { return {runs_[run].size * 0.8f, runs_[run].size * 1.2f}; }

private:
    const std::vector<TextRun>& runs_;
};

std::vector<TextRun> Plain(std::string text) { return {{std::move(text), {}, 10.0f}}; }

// Relies on pieces coming line by line and on one font size per line, as mixed sizes have
// different tops on a shared baseline. A line without pieces leaves no entry, which is why the
// line count is compared separately.
std::vector<std::string> Lines(const engine::TextLayout& layout) {
    std::vector<std::string> lines;
    float lastTop = -1.0f;
    for (const auto& piece : layout.pieces) {
        // The first piece opens a line whatever its top is, so the start value of lastTop decides
        // nothing.
        if (lines.empty() || piece.topLeft.y != lastTop) lines.emplace_back();
        lines.back() += piece.text;
        lastTop = piece.topLeft.y;
    }
    return lines;
}

TEST(TextLayout, BreaksAtNewlinesAndWrapsBetweenWords) {
    struct Case { std::string text; float width; bool wrap; std::vector<std::string> lines; int lineCount; };
    // At size 10 a width of 75 holds "one two" (70) but not the third word. In กเครือ at 20, ก
    // stays alone because เ would have to bring ค along, making 30. क्लि is four code points, 40
    // wide, and still stays in one piece in a box of 30.
    const Case cases[] = {
        {"one two three", 1000, true, {"one two three"}, 1},
        {"one two three", 75, true, {"one two", "three"}, 2},    // the space before a wrapped word goes
        {"one two three", 50, true, {"one", "two", "three"}, 3},
        {"one two three", 30, false, {"one two three"}, 1},
        {"one\ntwo", 1000, true, {"one", "two"}, 2},
        {"one\n\ntwo", 1000, true, {"one", "two"}, 3},           // an empty line still takes room
        {"  lead", 1000, true, {"  lead"}, 1},                    // leading spaces are kept
        {"abcdefghij", 40, true, {"abcd", "efgh", "ij"}, 3},       // longer than the box: between characters
        {"ab \xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 30, true, {"ab", "\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9"}, 3},  // whole code points
        {"ที่นี่", 40, true, {"ที่", "นี่"}, 2},                        // Thai vowel and tone marks stay on their letter
        {"क्लिक", 30, true, {"क्लि", "क"}, 2},                       // a conjunct and its vowel sign stay whole
        {"กเครือ", 20, true, {"ก", "เค", "รื", "อ"}, 4},              // a leading vowel stays with its consonant
    };
    for (const Case& c : cases) {
        auto runs = Plain(c.text);
        FixedMeasurer measurer(runs);
        TextBlock block{{c.width, 500}, c.wrap, HAlign::Left, VAlign::Top, 1.0f};
        engine::TextLayout layout = engine::LayOutText(runs, block, measurer);
        EXPECT_EQ(Lines(layout), c.lines) << c.text << " in " << c.width;
        EXPECT_EQ(layout.lineCount, c.lineCount) << c.text;
    }
}

// The free space is 60 across and 38 down: the near edge takes none of it, the centre half (30,
// 19) and the far edge all (60, 38).
TEST(TextLayout, AlignsLinesInTheBox) {
    struct Case { HAlign h; VAlign v; float x; float y; };
    // "abcd" is 40 wide, 12 high, in a 100 x 50 box.
    for (Case c : {Case{HAlign::Left, VAlign::Top, 0, 0}, {HAlign::Center, VAlign::Middle, 30, 19},
                   {HAlign::Right, VAlign::Bottom, 60, 38}}) {
        auto runs = Plain("abcd");
        FixedMeasurer measurer(runs);
        engine::TextLayout layout = engine::LayOutText(runs, {{100, 50}, true, c.h, c.v, 1.0f}, measurer);
        // An assertion that ends the test, since the piece is indexed next.
        ASSERT_EQ(layout.pieces.size(), 1u);
        EXPECT_FLOAT_EQ(layout.pieces[0].topLeft.x, c.x);
        EXPECT_FLOAT_EQ(layout.pieces[0].topLeft.y, c.y);
    }
}

TEST(TextLayout, RunsShareABaselineAndLineSpacingScalesTheAdvance) {
    // The newline cuts the third run in two, so three runs give four pieces.
    std::vector<TextRun> runs = {{"ab", {}, 10.0f}, {"CD", {}, 20.0f}, {" ef\ngh", {}, 10.0f}};
    FixedMeasurer measurer(runs);
    engine::TextLayout layout =
        engine::LayOutText(runs, {{1000, 500}, true, HAlign::Left, VAlign::Top, 1.5f}, measurer);
    ASSERT_EQ(layout.pieces.size(), 4u);
    // Line one: baseline at the big run's ascent (16); the small runs sit lower by 16 - 8.
    EXPECT_EQ(layout.pieces[0].text, "ab");
    EXPECT_FLOAT_EQ(layout.pieces[0].topLeft.y, 8.0f);
    EXPECT_EQ(layout.pieces[1].text, "CD");
    // "ab" takes 2 x 10, and "CD" then 2 x 20, which puts the third run at 60.
    EXPECT_FLOAT_EQ(layout.pieces[1].topLeft.x, 20.0f);
    EXPECT_FLOAT_EQ(layout.pieces[1].topLeft.y, 0.0f);
    EXPECT_EQ(layout.pieces[2].text, " ef");
    EXPECT_FLOAT_EQ(layout.pieces[2].topLeft.x, 60.0f);
    // Line two advances by the tallest line skip (24) times 1.5.
    EXPECT_EQ(layout.pieces[3].text, "gh");
    EXPECT_FLOAT_EQ(layout.pieces[3].topLeft.y, 36.0f);
    // The second line holds only size 10, so it adds 12 x 1.5 = 18: the spacing factor applies to
    // the last line too.
    EXPECT_FLOAT_EQ(layout.height, 36.0f + 18.0f);
}

// "aaa bb" is exactly 60 and would fit, but the word goes on in the next run and ends at 80, so
// "bb" has to move down together with "cc".
TEST(TextLayout, AWordSpanningRunsWrapsAsOne) {
    std::vector<TextRun> runs = {{"aaa bb", {}, 10.0f}, {"cc", {}, 10.0f}};
    FixedMeasurer measurer(runs);
    engine::TextLayout layout =
        engine::LayOutText(runs, {{60, 500}, true, HAlign::Left, VAlign::Top, 1.0f}, measurer);
    EXPECT_EQ(Lines(layout), (std::vector<std::string>{"aaa", "bbcc"}));
}

TEST(TextLayout, RightToLeftLinesPlaceRunsFromTheRightAndWrapInReadingOrder) {
    // Three stretches ("ab " "cd" " ef"), the last wrapping onto a line of its own.
    std::vector<TextRun> runs = {{"ab ", {}, 10.0f}, {"cd", {}, 10.0f}, {" ef", {}, 10.0f}};
    FixedMeasurer measurer(runs);
    // Line one is "ab cd", 50 wide and set against the right edge, so it spans 10 to 60 with "ab "
    // at 30 and "cd" left of it at 10. Adding " ef" would make 80, so it wraps, loses its space
    // and starts at 60 - 20 = 40.
    TextBlock block{{60, 500}, true, HAlign::Right, VAlign::Top, 1.0f, true};
    engine::TextLayout layout = engine::LayOutText(runs, block, measurer);
    // Pieces are listed in reading order, not from left to right.
    ASSERT_EQ(layout.pieces.size(), 3u);
    EXPECT_EQ(layout.pieces[0].text, "ab ");
    EXPECT_FLOAT_EQ(layout.pieces[0].topLeft.x, 30.0f);  // first run at the right end
    EXPECT_EQ(layout.pieces[1].text, "cd");
    EXPECT_FLOAT_EQ(layout.pieces[1].topLeft.x, 10.0f);
    EXPECT_EQ(layout.pieces[2].text, "ef");               // the next line starts on the right too
    EXPECT_FLOAT_EQ(layout.pieces[2].topLeft.x, 40.0f);
    EXPECT_FLOAT_EQ(layout.pieces[2].topLeft.y, 12.0f);
}

TEST(TextLayout, KeepingTheEndCutsWholeCharactersFromTheStartUntilTheLineFits) {
    struct Case {
        const char* name;
        std::vector<TextRun> runs;
        float width;
        bool rightToLeft;
        std::vector<std::string> lines;
    };
    // "abcdefghij" is 100 wide in a box of 40, so six characters go. Across runs, 50 into 30 takes
    // "a" and "b", leaving the pieces "c" and "de", which Lines() joins.
    const Case cases[] = {
        {"a line that fits stays whole", {{"abcd", {}, 10.0f}}, 40, false, {"abcd"}},
        {"a long line shows its end", {{"abcdefghij", {}, 10.0f}}, 40, false, {"ghij"}},
        {"across runs", {{"abc", {}, 10.0f}, {"de", {}, 10.0f}}, 30, false, {"cde"}},
        {"a run cut whole goes", {{"abc", {}, 10.0f}, {"de", {}, 10.0f}}, 20, false, {"de"}},
        {"code points stay whole", {{"\xC3\xA9\xC3\xA9\xC3\xA9", {}, 10.0f}}, 20, false, {"\xC3\xA9\xC3\xA9"}},
        {"a Thai letter keeps its marks", {{"ที่นี่", {}, 10.0f}}, 30, false, {"นี่"}},
        {"right to left keeps the end of the reading order", {{"abcdef", {}, 10.0f}}, 30, true, {"def"}},
        {"each line on its own", {{"abcdef\nab", {}, 10.0f}}, 30, false, {"def", "ab"}},
        {"a character wider than the box leaves nothing", {{"W", {}, 50.0f}}, 40, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixedMeasurer measurer(c.runs);
        // Wrapping is off, so a long line cannot move text down; the last two flags are right to
        // left and keeping the end.
        TextBlock block{{c.width, 500}, false, HAlign::Left, VAlign::Top, 1.0f, c.rightToLeft, true};
        engine::TextLayout layout = engine::LayOutText(c.runs, block, measurer);
        EXPECT_EQ(Lines(layout), c.lines);
        // The text alone would not show a kept end still placed where it stood in the full line:
        // "ghij" has to span 0 to 40, not 60 to 100.
        for (const auto& piece : layout.pieces) {
            EXPECT_GE(piece.topLeft.x, 0.0f) << piece.text;
            EXPECT_LE(piece.topLeft.x + piece.width, c.width) << piece.text;
        }
    }
}

}  // namespace
