/*
 * Checks the way from a picture's bytes to its pixels. The header alone gives type and size, so a
 * picture that is too large is refused before any decoding. The rest is decoded away from the main
 * thread, and the answers wait for a poll. AddAndWait adds one picture and polls until its answer
 * is there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../Pictures.h"
#include "../TestAssets.h"
#include "engine/assets/PictureHeader.h"
#include "engine/assets/PictureStore.h"

namespace {

// A missing file gives an empty string, which then fails in the checks of the caller.
std::string AssetBytes(const std::string& path) {
    std::ifstream in(std::filesystem::path(STARFOLD_ASSET_DIR) / path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

TEST(PictureHeader, TellsAPngsOrJpegsSizeWithoutDecodingIt) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* type;  // null: no header
        int width, height;
    };
    const std::string png = AssetBytes("HostApp/Pictures/app_icon.png");
    // A side too large for an int is held at 1 << 30, which is still far past the store's limit.
    // The first 20 bytes of a PNG are 8 of signature, 4 of length, 4 of chunk type and 4 of width,
    // so that cut loses the height.
    for (const Case& c : {
             Case{"a shipped PNG", png, "PNG", 122, 122},
             Case{"a PNG's header", PngHeader(16000, 9000), "PNG", 16000, 9000},
             Case{"a JPEG's frame after its other segments", JpegHeader(30000, 200), "JPG", 30000, 200},
             Case{"a side past what an int holds", PngHeader(0xFFFFFFFF, 1), "PNG", 1 << 30, 1},
             Case{"a PNG cut inside its header", png.substr(0, 20), nullptr, 0, 0},
             Case{"a JPEG cut before its frame", JpegHeader(10, 10).substr(0, 20), nullptr, 0, 0},
             Case{"no side", PngHeader(0, 10), nullptr, 0, 0},
             Case{"a GIF", "GIF89a\x10\x00\x10\x00", nullptr, 0, 0},
             Case{"nothing", "", nullptr, 0, 0},
         }) {
        SCOPED_TRACE(c.name);
        const auto header = engine::ReadPictureHeader(c.bytes);
        ASSERT_EQ(header.has_value(), c.type != nullptr);
        if (!header) continue;
        EXPECT_STREQ(header->type, c.type);
        EXPECT_EQ(header->width, c.width);
        EXPECT_EQ(header->height, c.height);
    }
}

TEST(PictureStore, APictureTooLargeIsRefusedFromItsHeaderBeforeDecoding) {
    engine::PictureStore store;
    // The second picture is only one pixel too high: 2048 is still allowed, and either side alone
    // can cause the refusal.
    for (const auto& [bytes, size] : {std::pair{PngHeader(16000, 16000), "16000 x 16000"},
                                      std::pair{PngHeader(2048, 2049), "2048 x 2049"},
                                      std::pair{JpegHeader(30000, 30000), "30000 x 30000"}}) {
        SCOPED_TRACE(size);
        const PictureAnswer answer = AddAndWait(store, "logo", bytes);
        ASSERT_TRUE(answer.answered);
        EXPECT_FALSE(answer.picture);
        // The bytes after the header hold no picture: a decoder would have said so instead.
        EXPECT_EQ(answer.why, std::string(size) + " pixels: larger than 2048 pixels a side");
    }
}

TEST(PictureStore, DecodesOffTheMainThreadAndHandsThePictureOverAtAPoll) {
    engine::PictureStore store;
    const std::string png = AssetBytes("HostApp/Pictures/app_icon.png");
    std::vector<std::string> answered;
    store.Add("icon", png, [&](const engine::PictureStore::Picture* picture, const std::string& why) {
        answered.push_back(picture ? picture->sprite : "refused: " + why);
    });
    // Added under the same name as the picture before it, yet it gets an answer of its own.
    store.Add("icon", "not a picture", [&](const engine::PictureStore::Picture* picture, const std::string& why) {
        answered.push_back(picture ? picture->sprite : "refused: " + why);
    });
    // Both count as pending until they are answered, even if the decoding has already finished.
    EXPECT_EQ(store.Pending(), 2);
    EXPECT_TRUE(answered.empty()) << "nothing is answered but by a poll";
    // Polling for this third picture also delivers the two added before it.
    const PictureAnswer last = AddAndWait(store, "other", png);
    ASSERT_TRUE(last.picture);
    EXPECT_EQ(store.Pending(), 0);
    ASSERT_EQ(answered.size(), 2u) << "answered in the order added";
    EXPECT_EQ(answered[1], "refused: neither PNG nor JPEG");
    // The answer carries the sprite name under which the store finds the pixels.
    const engine::PictureStore::Pixels* pixels = store.Find(answered[0]);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width, 122);
    EXPECT_EQ(pixels->argb.size(), 122u * 122u);
    // Row 61, column 61 of 122; the top byte of an ARGB value is its alpha.
    EXPECT_NE(pixels->argb[61 * 122 + 61] >> 24, 0u) << "the icon's middle is opaque";
}
