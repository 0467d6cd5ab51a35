/*
 * Settles on a run's data folder: a path given by the caller is used untouched, otherwise a
 * uniquely named folder is made, and each outcome of that attempt is told on stderr.
 */
#include "app/RunDataFolder.h"

#include <cerrno>
#include <cstdio>
#include <stdlib.h>
#include <cstring>
#include <system_error>

std::filesystem::path FreshRunDataFolder() {
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / "starfold-data-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so on success `pattern` holds the real path returned
    // below.
    if (error || !mkdtemp(pattern.data())) {
        std::fprintf(stderr, "starfold: no --data given and no data folder can be made as '%s' (%s): using the "
                     "current folder\n", pattern.c_str(), error ? error.message().c_str() : std::strerror(errno));
        return std::filesystem::current_path();
    }
    std::fprintf(stderr,
                 "starfold: no --data given, so this run keeps its data in the new folder %s, apart from the "
                 "player's own\n",
                 pattern.c_str());
    return pattern;
}

std::filesystem::path RunDataFolder(const std::string& given) {
    return given.empty() ? FreshRunDataFolder() : std::filesystem::path(given);
}
