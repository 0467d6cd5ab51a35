// The texts the board writes by language: the end-of-level bonus and the
// guidance tips, for every board language.
#include <gtest/gtest.h>

#include <string>

#include "../GameStrings.h"
#include "board/BonusTexts.h"
#include "board/NoviceGuidance.h"

// Walks one table of languages through the three bonus texts, with 19 pieces left and a prize of
// 1900.
TEST(BoardTexts, TheBonusSpeaksEveryBoardLanguage) {
    struct Case {
        const char* tag;
        std::string counting, firstShown, left;
    };
    engine::StringTable strings = GameStrings();
    // Only the first entry names Case: that fixes the list's type, and the others can be plain
    // braces. English has two spaces while counting but one when first shown, so the two strings
    // are kept apart. The last two tags, ru and tlh, expect the English texts.
    for (const Case& c : {Case{"id", "Hadiah  1900", "Hadiah  1900", "19 buah"},
                          {"ar", "1900جائزة", "1900جائزة", "19حيوان متبقي"},
                          {"ja", "賞金 1900", "賞金 1900", "19 残り"},
                          {"ko", "상 1900", "상 1900", "19 개 남음"},
                          {"hi", "पुरस्कार 1900", "पुरस्कार 1900", "19 शेष"},
                          {"pt", "Recompensa 1900", "Recompensa 1900", "19 restantes"},
                          {"fil", "Gantimpala 1900", "Gantimpala 1900", "19 ang natitira"},
                          {"zh", "奖励 1900", "奖励 1900", "19 个剩余"},
                          {"th", "รางวัล 1900", "รางวัล 1900", "เหลือ19ตัว"},
                          {"ms", "Ganjaran 1900", "Ganjaran 1900", "19 lagi"},
                          {"en", "Prize  1900", "Prize 1900", "19 left"},
                          {"ru", "Prize  1900", "Prize 1900", "19 left"},
                          {"tlh", "Prize  1900", "Prize 1900", "19 left"}}) {
        // The table is shared by all cases, so the language has to be switched before the three
        // texts are read.
        strings.SetLanguage(c.tag);
        EXPECT_EQ(BonusTexts::Counting(strings, 1900), c.counting) << c.tag;
        EXPECT_EQ(BonusTexts::FirstShown(strings, 1900), c.firstShown) << c.tag;
        EXPECT_EQ(BonusTexts::PiecesLeft(strings, 19), c.left) << c.tag;
    }
}

TEST(BoardTexts, GuidanceTipsHaveTheirLanguagesAndEnglishForTheRest) {
    engine::StringTable strings = GameStrings();
    // The language goes in with each lookup, so the table's current one is never switched here. An
    // index beyond the tip keys throws instead of reading past them.
    auto tip = [&](const char* tag, std::size_t i) { return strings.Get(tag, NoviceGuidance::kTipKeys.at(i)); };
    const std::string english[] = {"Click on the same color\neliminates the animal", "keep destroying animals\nfinish the game"};
    EXPECT_EQ(tip("en", 0), english[0]);
    EXPECT_EQ(tip("en", 1), english[1]);
    EXPECT_EQ(tip("ja", 0), "同じ色をクリックする\nと動物が消えます");
    EXPECT_EQ(tip("ar", 1), "أكمل اللعبة تواصل القضاء على الحيوانات");
    EXPECT_EQ(tip("id", 0), "Klik pada warna yang sama\nmelenyapkan hewan");
    // For these two it is enough that the tip is not the English one; the wording is not pinned
    // down.
    for (const char* tag : {"ko", "hi"}) EXPECT_NE(tip(tag, 0), english[0]) << tag;
    // These languages have bonus texts or fall back there too, but for both tips they are expected
    // to show English.
    for (const char* tag : {"pt", "fil", "zh", "th", "ms", "ru"}) {
        for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(tip(tag, i), english[i]) << tag;
    }
}
