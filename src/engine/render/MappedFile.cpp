/*
 * Maps a whole file privately and read-only, and hands the mapping to an owner whose destructor
 * unmaps it.
 */
#include "engine/render/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

std::unique_ptr<const MappedFile> MappedFile::Open(const std::filesystem::path& file) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info {};
    void* mapped = MAP_FAILED;
    // mmap refuses a length of zero, so an empty file leaves MAP_FAILED in place and ends as null.
    if (::fstat(fd, &info) == 0 && info.st_size > 0) {
        mapped = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    }
    ::close(fd);  // the mapping keeps the file
    if (mapped == MAP_FAILED) return nullptr;
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<const MappedFile>(
        new MappedFile(static_cast<const char*>(mapped), static_cast<std::size_t>(info.st_size)));
}

void MappedFile::ReleasePages() const { ::madvise(const_cast<char*>(data_), size_, MADV_DONTNEED); }

MappedFile::~MappedFile() { ::munmap(const_cast<char*>(data_), size_); }

}  // namespace engine
