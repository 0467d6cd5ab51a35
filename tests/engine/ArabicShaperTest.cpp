// The Arabic shaper against code point sequences worked out by hand from the
// joining rules: alef, dal, reh, waw, teh marbuta join only to the letter before.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/ArabicShaper.h"
#include "engine/text/Script.h"

namespace {

std::u32string Decode(const std::string& utf8) {
    std::u32string out;
    for (std::size_t at = 0; at < utf8.size();) out += engine::NextCodepoint(utf8, at);
    return out;
}

TEST(ArabicShaper, JoinsLettersInVisualOrderKeepingDigitsAndPunctuation) {
    struct Case { const char* logical; std::u32string visual; };
    const Case cases[] = {
        // ا ل ر ص ي د: alef alone, lam initial, reh final, sad initial, yeh medial, dal final; reversed.
        {"الرصيد", U"\uFEAA\uFEF4\uFEBB\uFEAE\uFEDF\uFE8D"},
        // Digits read left to right, at the end of the line on the left.
        {"الرصيد 250", U"250 \uFEAA\uFEF4\uFEBB\uFEAE\uFEDF\uFE8D"},
        // The trailing dots belong to the paragraph, so they end up on the left.
        {"يجار التحميل...",
         U"...\uFEDE\uFEF4\uFEE4\uFEA4\uFE98\uFEDF\uFE8D \uFEAD\uFE8E\uFEA0\uFEF3"},
        // A percentage with the Arabic percent sign stays "10٪", on the right where it starts.
        {"10٪ مكافأة اليوم",
         U"\uFEE1\uFEEE\uFEF4\uFEDF\uFE8D \uFE93\uFE84\uFED3\uFE8E\uFEDC\uFEE3 10\u066A"},
        // Lam-alef becomes one ligature; its placeholder is gone.
        {"لا", U"\uFEFB"},
        // Lam with alef madda is a ligature too; the noon after it stands alone.
        {"الآن", U"\uFEE5\uFEF5\uFE8D"},
        {"", U""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Decode(engine::ShapeArabic(c.logical)), c.visual) << c.logical;
    }
}

TEST(ArabicShaper, LongSentenceHasNoPlaceholdersAndEndsWithItsFirstWord) {
    std::u32string shaped = Decode(engine::ShapeArabic("أخطاء الشبكة ، يرجى المحاولة مرة أخرى لاحقًا"));
    EXPECT_EQ(shaped.find(U'\uFEFF'), std::u32string::npos);
    EXPECT_NE(shaped.find(U'\uFEFB'), std::u32string::npos);  // لا of لاحقًا
    // أخطاء: alef-hamza alone, khah initial, tah medial, alef final, and the
    // hamza, which has only the one form; read from the right.
    EXPECT_EQ(shaped.substr(shaped.size() - 5), U"\u0621\uFE8E\uFEC4\uFEA7\uFE83");
    // Only presentation forms, spaces, hamza, the Arabic comma and the tanween mark remain.
    for (char32_t c : shaped) {
        EXPECT_TRUE((c >= 0xFE70 && c <= 0xFEFC) || c == U' ' || c == 0x0621 || c == 0x060C || c == 0x064B) << std::hex << static_cast<std::uint32_t>(c);
    }
}

TEST(DisplayedText, OrdersScriptStretchesByTheLinesDirection) {
    struct Case { const char* text; std::u32string shown; };
    const Case cases[] = {
        {"Level 3 / 第3关", U"Level 3 / 第3关"},
        {"लोड हो रहा है...", U"लोड हो रहा है..."},
        // A line that starts in Arabic puts a Latin word after it on the left.
        {"الرصيد Rp", U"Rp \uFEAA\uFEF4\uFEBB\uFEAE\uFEDF\uFE8D"},
        {"Saldo: لا", U"Saldo: \uFEFB"},
        {"لا\nOK", U"\uFEFB\nOK"},
    };
    for (const Case& c : cases) EXPECT_EQ(Decode(engine::DisplayedText(c.text)), c.shown) << c.text;
}

}  // namespace
