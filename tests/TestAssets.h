// Files for tests: a throw-away asset folder, and the whole text of a file.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "starfold-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    void Write(const std::string& relative, const std::string& content) const {
        auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }
    // Makes `relative` point at the game's own asset folder of that name.
    void LinkGameAssets(const std::string& relative) const {
        std::filesystem::create_directories((path_ / relative).parent_path());
        std::filesystem::create_directory_symlink(std::filesystem::path(STARFOLD_ASSET_DIR) / relative, path_ / relative);
    }

private:
    std::filesystem::path path_;
};

// The whole of a file, or nothing when it cannot be read.
inline std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
