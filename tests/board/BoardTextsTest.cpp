// The texts the board writes by language: the end-of-level bonus and the
// guidance tips, for every board language.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "board/BonusTexts.h"
#include "board/NoviceGuidance.h"

TEST(BoardTexts, TheBonusSpeaksEveryBoardLanguage) {
    struct Case {
        const char* language;
        std::string counting, firstShown, left;
    };
    for (const Case& c : {Case{"Indonesian", "Hadiah  1900", "Hadiah  1900", "19 buah"},
                          {"Arab", "1900جائزة", "1900جائزة", "19حيوان متبقي"},
                          {"Japanese", "賞金 1900", "賞金 1900", "19 残り"},
                          {"Korean", "상 1900", "상 1900", "19 개 남음"},
                          {"Hindi", "पुरस्कार 1900", "पुरस्कार 1900", "19 शेष"},
                          {"Portuguese", "Recompensa 1900", "Recompensa 1900", "19 restantes"},
                          {"Filipino", "Gantimpala 1900", "Gantimpala 1900", "19 ang natitira"},
                          {"Chinese", "奖励 1900", "奖励 1900", "19 个剩余"},
                          {"Thai", "รางวัล 1900", "รางวัล 1900", "เหลือ19ตัว"},
                          {"Malayan", "Ganjaran 1900", "Ganjaran 1900", "19 lagi"},
                          {"English", "Prize  1900", "Prize 1900", "19 left"},
                          {"Russia", "Prize  1900", "Prize 1900", "19 left"},
                          {"Klingon", "Prize  1900", "Prize 1900", "19 left"}}) {
        EXPECT_EQ(BonusTexts::Counting(c.language, 1900), c.counting) << c.language;
        EXPECT_EQ(BonusTexts::FirstShown(c.language, 1900), c.firstShown) << c.language;
        EXPECT_EQ(BonusTexts::PiecesLeft(c.language, 19), c.left) << c.language;
    }
}

TEST(BoardTexts, GuidanceTipsHaveTheirLanguagesAndEnglishForTheRest) {
    const std::array<std::string, 2> english = {"Click on the same color\neliminates the animal",
                                                "keep destroying animals\nfinish the game"};
    EXPECT_EQ(NoviceGuidance::TipTexts("Japanese")[0], "同じ色をクリックする\nと動物が消えます");
    EXPECT_EQ(NoviceGuidance::TipTexts("Arab")[1], "أكمل اللعبة تواصل القضاء على الحيوانات");
    EXPECT_EQ(NoviceGuidance::TipTexts("Indonesian")[0], "Klik pada warna yang sama\nmelenyapkan hewan");
    for (const char* language : {"Korean", "Hindi"}) EXPECT_NE(NoviceGuidance::TipTexts(language), english) << language;
    for (const char* language : {"English", "Portuguese", "Filipino", "Chinese", "Thai", "Malayan", "Russia"}) {
        EXPECT_EQ(NoviceGuidance::TipTexts(language), english) << language;
    }
}
