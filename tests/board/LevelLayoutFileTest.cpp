/*
 * Checks ParseLevelLayout, which turns the text of a level file into a ten by ten grid of colours
 * 0 to 4, or yields nothing and puts a reason in the error string. Inputs are built in memory,
 * mostly by repeating one line, and the last test reads a level file from the assets. Each result
 * is tested for truth before it is dereferenced.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "board/LevelLayoutFile.h"

namespace {

// The separator also follows the last line, so the default count gives ten fully terminated lines.
std::string Lines(const std::string& line, const char* separator, int count = 10) {
    std::string text;
    for (int i = 0; i < count; ++i) text += line + separator;
    return text;
}

}  // namespace

TEST(LevelLayoutFile, ReadsTenRowsOfTenColours) {
    std::string text;
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) text += std::to_string((r + c) % 5) + (c < 9 ? "," : "");
        text += "\r\n";
    }
    std::string error;
    auto layout = ParseLevelLayout(text, error);
    ASSERT_TRUE(layout) << error;
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) EXPECT_EQ((*layout)[r][c], (r + c) % 5);
    }
}

TEST(LevelLayoutFile, WhitespaceAndLineEndingsDoNotMatter) {
    const std::string plain = Lines("0,1,2,3,4,0,1,2,3,4", "\r\n");
    std::string error;
    auto expected = ParseLevelLayout(plain, error);
    ASSERT_TRUE(expected) << error;
    // Blanks and tabs around fields, a lone carriage return as line end, and surplus fields, lines
    // or text past the tenth must all give the same grid as the plain text.
    for (const std::string& text : {Lines(" 0 , 1,\t2 ,3,4,0,1,2,3,4\t", "\r\n"), Lines("0,1,2,3,4,0,1,2,3,4", "\r"),
                                    Lines("0,1,2,3,4,0,1,2,3,4,3,3", "\r\n", 12),
                                    Lines("0,1,2,3,4,0,1,2,3,4", "\r\n") + "trailing junk after ten lines"}) {
        auto layout = ParseLevelLayout(text, error);
        ASSERT_TRUE(layout) << error << " in " << text;
        EXPECT_EQ(*layout, *expected);
    }
}

TEST(LevelLayoutFile, MalformedFilesAreRejectedWithAReason) {
    struct Case { const char* what; std::string text; const char* mentions; };
    const Case cases[] = {
        {"nine lines", Lines("0,1,2,3,4,0,1,2,3,4", "\r\n", 9), "line 10"},
        {"nine lines, no final line end", Lines("0,1,2,3,4,0,1,2,3,4", "\r\n", 9).substr(0, 9 * 21 - 2), "lines"},
        {"line feeds only: one line", Lines("0,1,2,3,4,0,1,2,3,4", "\n"), "lines"},
        {"a short line", Lines("0,1,2,3,4,0,1,2,3", "\r\n"), "fields"},
        {"a word", Lines("0,1,2,3,4,0,1,2,3,x", "\r\n"), "field 10"},
        {"an empty field", Lines("0,1,,3,4,0,1,2,3,4", "\r\n"), "field 3"},
        {"a colour out of range", Lines("0,1,2,3,4,0,1,2,3,5", "\r\n"), "colour"},
        {"a negative colour", Lines("0,1,2,3,4,0,1,2,3,-1", "\r\n"), "colour"},
        {"empty", "", "lines"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseLevelLayout(c.text, error)) << c.what;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.what << ": " << error;
    }
}

TEST(LevelLayoutFile, TheShippedFirstLevelIsWellFormed) {
    // Binary mode keeps the carriage returns, which the parser needs to tell lines apart. If the
    // file can't be opened the text stays empty, and that is rejected too.
    std::ifstream in(std::string(STARFOLD_ASSET_DIR) + "/stardate/1.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    EXPECT_TRUE(ParseLevelLayout(text.str(), error)) << error;
}
