/*
 * Checks that a mapped file can give its memory back and still be read at the same address, and
 * that a file with nothing to map is refused.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ResidentMemory.h"
#include "../TestAssets.h"
#include "engine/render/MappedFile.h"

namespace {

std::uint64_t ReadAll(const engine::MappedFile& file) {
    std::uint64_t sum = 0;
    // A plain char may be signed; the cast keeps each byte between 0 and 255.
    for (std::size_t at = 0; at < file.size(); ++at) sum += static_cast<unsigned char>(file.data()[at]);
    return sum;
}

TEST(MappedFile, ReleasedPagesLeaveTheProcessAndComeBackUnchangedWhenReadAgain) {
    TempDir dir;
    std::string content(1 << 20, '\0');
    // The pattern repeats every 251 bytes, which does not divide a page, so neighbouring pages
    // differ.
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7 % 251);
    dir.Write("font.ttf", content);
    auto file = engine::MappedFile::Open(dir.Path() / "font.ttf");
    ASSERT_TRUE(file);
    const std::uint64_t sum = ReadAll(*file);
    // The whole file is 1024 KB.
    EXPECT_GE(resident::KbAt(file->data()), 1000u);

    file->ReleasePages();
    EXPECT_EQ(resident::KbAt(file->data()), 0u);

    EXPECT_EQ(ReadAll(*file), sum);
    EXPECT_EQ(std::string(file->data(), file->size()), content);
}

TEST(MappedFile, AMissingOrEmptyFileIsNotMapped) {
    TempDir dir;
    dir.Write("empty.ttf", "");
    EXPECT_FALSE(engine::MappedFile::Open(dir.Path() / "empty.ttf"));
    EXPECT_FALSE(engine::MappedFile::Open(dir.Path() / "missing.ttf"));
}

}  // namespace
