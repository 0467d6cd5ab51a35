/*
 * Checks on fixed strings how text is cut into stretches of one script, which way a paragraph
 * reads, and how a stretch is cut again when its face lacks some characters. Each table case pairs
 * a text with the runs expected from it, in order, and the runs are gathered into plain pairs so
 * that whole lists compare at once. No font is opened: coverage comes from a function written in
 * the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Script.h"

namespace {

using engine::Script;

TEST(Script, SplitsTextIntoStretchesOfOneScriptWithNeutralsKeptInPlace) {
    struct Case { const char* text; std::vector<std::pair<Script, std::string>> runs; };
    // Digits, spaces and punctuation join the stretch before them, or the first letter when they
    // lead. Cyrillic counts as Latin here, so the mixed Russian and Portuguese line is one run. A
    // byte that is not valid UTF-8 is kept in place, and empty text gives no runs.
    const Case cases[] = {
        {"Level 3 / 第3关", {{Script::Latin, "Level 3 / "}, {Script::Chinese, "第3关"}}},
        {"読み込み中...", {{Script::Japanese, "読み込み中..."}}},  // kana make the Han Japanese
        {"中 ひ", {{Script::Japanese, "中 ひ"}}},
        {"로딩 중...", {{Script::Korean, "로딩 중..."}}},
        {"加载中...", {{Script::Chinese, "加载中..."}}},
        {"लोड हो रहा है...", {{Script::Devanagari, "लोड हो रहा है..."}}},
        {"3 กำลังโหลด", {{Script::Thai, "3 กำลังโหลด"}}},  // a leading digit joins the first letter
        {"Загрузка... Ação", {{Script::Latin, "Загрузка... Ação"}}},
        {"الرصيد 250 Rp", {{Script::Arabic, "الرصيد 250 "}, {Script::Latin, "Rp"}}},
        {"12.5%", {{Script::Latin, "12.5%"}}},
        {"a\xFF" "b", {{Script::Latin, "a\xFF" "b"}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<Script, std::string>> runs;
        for (const auto& run : engine::SplitScripts(c.text)) runs.emplace_back(run.script, run.text);
        EXPECT_EQ(runs, c.runs) << c.text;
    }
}

TEST(Script, InARightToLeftParagraphTheSpacesBeforeARightToLeftStretchGoWithIt) {
    struct Case {
        const char* text;
        bool rightToLeft;
        std::vector<std::pair<Script, std::string>> runs;
    };
    // The first and third cases differ in direction: the space before the last Arabic word goes
    // with that word when the paragraph reads from the right, but stays with "EGP1" when it reads
    // from the left. A space before a Latin word stays with the Arabic in either of the cases that
    // have one.
    const Case cases[] = {
        {"على EGP1 لمجرد", true, {{Script::Arabic, "على "}, {Script::Latin, "EGP1"}, {Script::Arabic, " لمجرد"}}},
        {"على EGP1  لمجرد", true, {{Script::Arabic, "على "}, {Script::Latin, "EGP1"}, {Script::Arabic, "  لمجرد"}}},
        {"Get EGP1 لمجرد", false, {{Script::Latin, "Get EGP1 "}, {Script::Arabic, "لمجرد"}}},
        {"لمجرد 7 ok", true, {{Script::Arabic, "لمجرد 7 "}, {Script::Latin, "ok"}}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<Script, std::string>> runs;
        for (const auto& run : engine::SplitScripts(c.text, c.rightToLeft)) runs.emplace_back(run.script, run.text);
        EXPECT_EQ(runs, c.runs) << c.text;
    }
}

// Leading digits are passed over: "250" before Arabic still gives right to left, and "250" alone,
// with no letter to decide, gives left to right.
TEST(Script, ParagraphDirectionFollowsTheFirstLetter) {
    EXPECT_TRUE(engine::StartsRightToLeft("250 الرصيد"));
    EXPECT_FALSE(engine::StartsRightToLeft("Rp الرصيد"));
    EXPECT_FALSE(engine::StartsRightToLeft("250"));
}

TEST(Script, WhatAFaceLacksGoesWholeToTheFirstFaceThatHasIt) {
    // Faces as fonts have them: Latin draws ASCII, Japanese adds "≈", the emoji face has the pictographs and
    // their skin tones, joiners and variation selectors; Thai its letters and the baht sign, Arabic its letters
    // and digits; no face has U+E000.
    auto provided = [](Script script, char32_t c) {
        // Thai deliberately has no digits here, so "0.5" leaves a Thai stretch for Latin while the
        // baht sign stays. Scripts not listed have nothing, so no run can land on them.
        switch (script) {
            case Script::Thai: return (c >= 0xE00 && c <= 0xE7F) || c == U' ';
            case Script::Arabic: return (c >= 0x600 && c <= 0x6FF) || (c >= U'0' && c <= U'9') || c == U' ';
            case Script::Latin: return c < 0x80;
            case Script::Japanese: return c < 0x80 || c == U'≈';
            case Script::Emoji: return c >= 0x1F000 || c == 0x200D || c == 0xFE0F;
            default: return false;
        }
    };
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::pair<Script, std::string>> runs;
        // Last, so that cases about a Latin stretch can leave it out.
        Script script = Script::Latin;  // the stretch's
    };
    // After a borrowed symbol the text returns to the stretch's own face as soon as that has the
    // character: in "≈ 5" the space goes back to Latin, although the Japanese face has it too.
    const Case cases[] = {
        {"all in the face", "Ana Lima", {{Script::Latin, "Ana Lima"}}},
        // A Thai amount: the symbol that neither the Thai nor the Latin face has is in the CJK collection.
        {"a Thai stretch's symbol past the Latin face", "≈ 0.5฿",
         {{Script::Japanese, "≈"}, {Script::Thai, " "}, {Script::Latin, "0.5"}, {Script::Thai, "฿"}},
         Script::Thai},
        {"an Arabic stretch's digits stay with it", "٠ 12 ≈",
         {{Script::Arabic, "٠ 12 "}, {Script::Japanese, "≈"}}, Script::Arabic},
        {"a Thai stretch's emoji", "ดี😀", {{Script::Thai, "ดี"}, {Script::Emoji, "😀"}}, Script::Thai},
        {"a symbol to the Japanese face", "≈ 5", {{Script::Japanese, "≈"}, {Script::Latin, " 5"}}},
        {"emoji to the emoji face", "hi 😀🎉!", {{Script::Latin, "hi "}, {Script::Emoji, "😀🎉"}, {Script::Latin, "!"}}},
        {"a skin tone stays on its emoji", "👍🏽", {{Script::Emoji, "👍🏽"}}},
        {"joined emoji stay one", "👨‍👩‍👧", {{Script::Emoji, "👨‍👩‍👧"}}},
        {"what no face has stays with the fallback", "a\uE000", {{Script::Latin, "a"}, {Script::Japanese, "\uE000"}}},
        {"line breaks need no glyph", "a\nb", {{Script::Latin, "a\nb"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<Script, std::string>> runs;
        // The stretch is made by hand, so the result depends on coverage alone and not on
        // SplitScripts.
        for (const auto& run : engine::SplitByCoverage({c.script, c.text}, provided)) {
            runs.emplace_back(run.script, run.text);
        }
        EXPECT_EQ(runs, c.runs);
    }
}

}  // namespace
