// Every language's sample finds fonts that have all of its characters, and
// draws visible text: no missing-glyph boxes, nothing blank.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../ScriptSamples.h"
#include "../TestAssets.h"
#include "engine/platform/SdlSystem.h"
#include "engine/render/FontLocator.h"
#include "engine/render/SdlRenderer.h"
#include "engine/text/ArabicShaper.h"
#include "engine/text/Script.h"

namespace {

using FontPtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Pitch is in bytes and may include padding, so the offset is taken on a byte pointer before the
// cast to pixels. The pixels must be 32 bits wide, which Rendered ensures by converting to
// ARGB8888.
const Uint32* Row(const SDL_Surface& image, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(image.pixels) + y * image.pitch);
}

// The loop has no step of its own: NextCodepoint moves `at` past the character it returns.
std::u32string Decode(const std::string& utf8) {
    std::u32string out;
    for (std::size_t at = 0; at < utf8.size();) out += engine::NextCodepoint(utf8, at);
    return out;
}

class ScriptFontsTest : public ::testing::Test {
protected:
    // Null both when no face is found and when the file will not open, so callers test the pointer
    // before use. The index picks one face in a collection file.
    FontPtr Open(const char* key, engine::Script script) {
        std::optional<engine::FontFace> face = locator_.Find(key, script);
        return {face ? TTF_OpenFontIndex(face->file.c_str(), 32, face->index) : nullptr, &TTF_CloseFont};
    }

    // The frame as saved, in ARGB8888.
    static SurfacePtr Rendered(const engine::DrawList& list) {
        TempDir temp;  // its own folder, so parallel runs never share a file
        const std::filesystem::path& dir = temp.Path();
        SurfacePtr image(nullptr, &SDL_FreeSurface);
        if (auto renderer = engine::SdlRenderer::CreateOffscreen(engine::AssetStore(dir))) {
            renderer->Render(list);
            std::string png = (dir / "frame.png").string();
            EXPECT_GT(renderer->Stats().fontFileBytes, 0u);
            SurfacePtr loaded(renderer->SavePng(png) ? IMG_Load(png.c_str()) : nullptr, &SDL_FreeSurface);
            // A loaded PNG may have another pixel layout; converting it fixes where the tests'
            // shifts find red and green. If saving, loading or converting fails, the result stays
            // null, and callers must assert on it.
            if (loaded) image.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        }
        return image;
    }

    // Declared before the locator, so it is set up first and outlives it.
    engine::SdlSystem sdl_;
    engine::FontLocator locator_;
};

TEST_F(ScriptFontsTest, EveryStretchsFontHasAllItsCharactersInRegularAndBold) {
    for (const ScriptSample& sample : kScriptSamples) {
        for (const char* key : {"sans", "sans-bold"}) {
            // As the painter does it: by script, then what the script's font lacks to the Latin face.
            for (const engine::ScriptRun& stretch : engine::SplitScripts(sample.text)) {
                FontPtr scriptFont = Open(key, stretch.script);
                ASSERT_TRUE(scriptFont) << sample.language;
                // A face that cannot be opened counts as lacking the character, so the split moves
                // on to another script's face instead of failing here.
                auto provided = [&](engine::Script script, char32_t c) {
                    FontPtr font = Open(key, script);
                    return font && TTF_GlyphIsProvided32(font.get(), c) != 0;
                };
                for (const engine::ScriptRun& run : engine::SplitByCoverage(stretch, provided)) {
                    FontPtr font = Open(key, run.script);
                    ASSERT_TRUE(font) << sample.language;
                    // Arabic is drawn in its presentation forms, so those are what the font must have.
                    std::string drawn = engine::IsRightToLeft(run.script) ? engine::ShapeArabic(run.text) : run.text;
                    for (char32_t c : Decode(drawn)) {
                        EXPECT_TRUE(TTF_GlyphIsProvided32(font.get(), c))
                            << sample.language << " " << key << " " << engine::ScriptTag(run.script) << ": U+"
                            << std::hex << static_cast<std::uint32_t>(c) << " missing";
                    }
                }
            }
        }
    }
}

// Japanese and Korean share one regular file and differ only by index. Chinese is asked for in
// bold, so its file is not compared with theirs, only its index within the collection.
TEST_F(ScriptFontsTest, CjkLanguagesGetTheirOwnFacesOfOneCollection) {
    auto japanese = locator_.Find("sans", engine::Script::Japanese);
    auto korean = locator_.Find("sans", engine::Script::Korean);
    auto chinese = locator_.Find("sans-bold", engine::Script::Chinese);
    // Checked together up front because the lines below dereference all three.
    ASSERT_TRUE(japanese && korean && chinese);
    EXPECT_EQ(japanese->file, korean->file);
    EXPECT_EQ(japanese->index, 0);
    EXPECT_EQ(korean->index, 1);
    EXPECT_EQ(chinese->index, 2);
    EXPECT_FALSE(chinese->embolden);  // the bold collection exists
}

TEST_F(ScriptFontsTest, EmojiComeFromAColourFaceOfOneBitmapSize) {
    for (const char* key : {"sans", "sans-bold"}) {
        std::optional<engine::FontFace> emoji = locator_.Find(key, engine::Script::Emoji);
        ASSERT_TRUE(emoji) << key;
        EXPECT_EQ(emoji->file.filename(), "NotoColorEmoji.ttf");
        EXPECT_TRUE(emoji->colour);
        // The one size the bitmaps exist in; a face made of outlines reports 0 instead, as the
        // Latin one does below.
        EXPECT_FLOAT_EQ(emoji->strikePixels, 109.0f);
        EXPECT_FALSE(emoji->embolden) << "emboldened bitmaps smear";
    }
    std::optional<engine::FontFace> latin = locator_.Find("sans");
    ASSERT_TRUE(latin);
    EXPECT_FALSE(latin->colour);
    EXPECT_EQ(latin->strikePixels, 0.0f) << "outlines are drawn at any size";
}

TEST_F(ScriptFontsTest, EverySampleDrawsInk) {
    engine::DrawList list;
    for (std::size_t i = 0; i < kScriptSamples.size(); ++i) {
        engine::TextDraw text;
        text.runs = {{kScriptSamples[i].text, engine::Color::White(), 44.0f}};
        // The box is given by its centre, and samples stand 150 px apart with boxes 140 px high,
        // so lines never share rows. For i = 2 the centre is at y = 380 and the box covers 310 to
        // 450.
        text.box = {{540.0f, 80.0f + 150.0f * static_cast<float>(i)}, {1040.0f, 140.0f}, 0.0f};
        list.commands.push_back(text);
    }
    SurfacePtr image = Rendered(list);
    ASSERT_TRUE(image);
    for (std::size_t i = 0; i < kScriptSamples.size(); ++i) {
        int ink = 0;
        // Top edge of the sample's box: its centre at 80 + 150 * i less half the height, 70. For i
        // = 2 that is 310, as laid out above.
        int top = 10 + 150 * static_cast<int>(i);
        for (int y = top; y < top + 140; ++y) {
            for (int x = 0; x < 1080; ++x) ink += (Row(*image, y)[x] >> 8 & 0xFF) > 128 ? 1 : 0;  // white text's green
        }
        // A 44 px line of some twenty characters covers thousands of pixels.
        EXPECT_GT(ink, 2000) << kScriptSamples[i].language;
    }
}

// Arabic with a Latin word: the paragraph reads from the right, so the Latin
// word that follows the Arabic one in the text stands to its left.
TEST_F(ScriptFontsTest, ARightToLeftParagraphPlacesTheLatinWordAfterItOnTheLeft) {
    engine::TextDraw text;
    // Two colours let the words be told apart in the finished image without knowing where either
    // was placed.
    text.runs = {{"الرصيد ", engine::Color::White(), 64.0f}, {"Rp", {255, 0, 0, 255}, 64.0f}};
    text.box = {{540.0f, 960.0f}, {1000.0f, 200.0f}, 0.0f};
    engine::DrawList list;
    list.commands.push_back(text);
    SurfacePtr image = Rendered(list);
    ASSERT_TRUE(image);
    long redX = 0, red = 0, whiteX = 0, white = 0;
    // Rows of the text box: centre 960, 100 px to each side.
    for (int y = 860; y < 1060; ++y) {
        for (int x = 0; x < 1080; ++x) {
            Uint32 pixel = Row(*image, y)[x];
            // Green is tested first because white is high in red as well. White text gives green
            // 255 and is counted here; pure red gives green 0 and falls to the next test. Faint
            // edge pixels count for neither.
            if ((pixel >> 8 & 0xFF) > 160) {
                whiteX += x;
                ++white;
            } else if ((pixel >> 16 & 0xFF) > 160) {
                redX += x;
                ++red;
            }
        }
    }
    // Enough pixels of each colour prove that both words were drawn, and keep the averages below
    // from dividing by zero.
    ASSERT_GT(red, 100);
    ASSERT_GT(white, 100);
    // Compares the mean x of each word's pixels, so the smaller mean is the word further left.
    EXPECT_LT(redX / red, whiteX / white);
}

}  // namespace
