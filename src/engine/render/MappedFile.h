// A file mapped read-only into memory. Fonts are opened from their mapping:
// only the pages a font really reads become resident, so a 19 MB CJK
// collection costs what its used glyphs and tables cost, not the whole file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

namespace engine {

class MappedFile {
public:
    // Null (nothing logged) when the file cannot be opened or is empty.
    static std::unique_ptr<const MappedFile> Open(const std::filesystem::path& file);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const char* data() const { return data_; }
    std::size_t size() const { return size_; }
    // Gives the pages read so far back to the system; a later read brings
    // them in again from the file (the mapping is read-only, nothing is lost).
    void ReleasePages() const;

private:
    MappedFile(const char* data, std::size_t size) : data_(data), size_(size) {}
    const char* data_;
    std::size_t size_;
};

}  // namespace engine
