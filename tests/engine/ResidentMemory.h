// What of a mapping is resident in this process, read from /proc/self/smaps:
// the one that holds an address, or every one of a file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace resident {

// Kilobytes resident in the mappings that `holds` picks (by their start, end and path).
template <class Picks>
std::size_t Kb(Picks holds) {
    std::ifstream smaps("/proc/self/smaps");
    std::size_t kb = 0;
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        std::uintptr_t from = 0;
        std::uintptr_t to = 0;
        char dash = 0;
        std::istringstream head(line);
        if (head >> std::hex >> from >> dash >> to && dash == '-') {
            std::string permissions, offset, device, inode, path;
            head >> permissions >> offset >> device >> inode;
            std::getline(head >> std::ws, path);
            inside = holds(from, to, path);
        } else if (inside && line.rfind("Rss:", 0) == 0) {
            kb += std::stoul(line.substr(4));
        }
    }
    return kb;
}

inline std::size_t KbAt(const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    return Kb([at](std::uintptr_t from, std::uintptr_t to, const std::string&) { return from <= at && at < to; });
}

inline std::size_t KbOf(const std::filesystem::path& file) {
    return Kb([&](std::uintptr_t, std::uintptr_t, const std::string& path) { return path == file.string(); });
}

}  // namespace resident
