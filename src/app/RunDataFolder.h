// Where a run keeps its preference store and host account. The player's window
// uses the per-user folder; any other run without --data (the headless driver,
// the no-display demo) gets a fresh folder of its own, so that it never plays
// on, or writes into, the player's save.
#pragma once

#include <filesystem>
#include <string>

// A new empty folder under the system's temporary folder, told on stderr; the
// current folder when none can be made (said too).
std::filesystem::path FreshRunDataFolder();

// `given` when not empty, else a fresh folder.
std::filesystem::path RunDataFolder(const std::string& given);
