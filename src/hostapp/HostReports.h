// Where the desktop host app puts the game's reports: one JSON line per
// report ({"method": ..., "args": [...]}) appended to a file in the data folder
// (none for an empty path).
#pragma once

#include <filesystem>
#include <string>

#include "host/HostBridge.h"

class HostReports {
public:
    explicit HostReports(std::filesystem::path file) : file_(std::move(file)) {}

    void Append(const std::string& method, const HostArgs& args);
    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
    bool warned_ = false;
};
