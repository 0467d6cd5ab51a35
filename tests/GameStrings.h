// The game's own string tables, as the game loads them, for tests that show
// the shipped layouts.
#pragma once

#include <filesystem>

#include "engine/text/StringTable.h"

inline engine::StringTable GameStrings() {
    return engine::StringTable::LoadFolder(std::filesystem::path(STARFOLD_ASSET_DIR) / engine::StringTable::kFolder);
}
