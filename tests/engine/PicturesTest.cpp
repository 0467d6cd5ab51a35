/*
 * Feeds a real PNG from the asset folder, then damaged or missing input, through Pictures. Add
 * turns bytes into a sprite name under which Size and Bytes find them again, while ReadFile
 * fetches raw bytes and leaves judging them to Add.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../TestAssets.h"
#include "engine/render/Pictures.h"

namespace {

std::string LogoBytes() { return FileText(std::filesystem::path(STARFOLD_ASSET_DIR) / "HostApp/logo_small.png"); }

}  // namespace

TEST(Pictures, PngBytesBecomeASpriteByTheirContent) {
    const std::string bytes = LogoBytes();
    std::optional<std::string> sprite = engine::Pictures::Add(bytes);
    ASSERT_TRUE(sprite);
    EXPECT_TRUE(engine::Pictures::IsPicture(*sprite));
    EXPECT_EQ(engine::Pictures::Size(*sprite), (engine::PixelSize{128, 128}));
    ASSERT_NE(engine::Pictures::Bytes(*sprite), nullptr);
    EXPECT_EQ(*engine::Pictures::Bytes(*sprite), bytes);
    EXPECT_EQ(engine::Pictures::Add(bytes), sprite) << "the same bytes, the same sprite";
    EXPECT_FALSE(engine::Pictures::Size("picture://unknown"));
}

TEST(Pictures, BytesThatAreNoPictureAndUnreadableFilesGiveNone) {
    std::string cut = LogoBytes();
    // Half a PNG still begins with a valid signature, so this one is refused for its incomplete
    // data, not its first bytes.
    cut.resize(cut.size() / 2);
    for (const std::string& bytes : {std::string(), std::string("not a picture"), cut}) {
        EXPECT_FALSE(engine::Pictures::Add(bytes)) << bytes.size() << " bytes";
    }
    TempDir dir;
    EXPECT_FALSE(engine::Pictures::ReadFile(dir.Path() / "missing.png"));
    EXPECT_FALSE(engine::Pictures::ReadFile(dir.Path())) << "a folder";
    std::ofstream(dir.Path() / "huge.png").close();
    // Grows the empty file to one byte past the limit without writing the content out.
    std::filesystem::resize_file(dir.Path() / "huge.png", engine::Pictures::kMaxFileBytes + 1);
    EXPECT_FALSE(engine::Pictures::ReadFile(dir.Path() / "huge.png"));
    std::filesystem::resize_file(dir.Path() / "huge.png", 10);
    // Ten zero bytes are no picture, yet ReadFile returns them: it does not look at the content.
    EXPECT_EQ(engine::Pictures::ReadFile(dir.Path() / "huge.png"), std::string(10, '\0'));
}
