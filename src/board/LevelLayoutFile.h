// The fixed level layout file ("stardate/1"): ten lines separated by carriage
// returns, each with ten comma-separated colour values; whitespace anywhere
// is ignored, later lines and fields too.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

using LevelLayout = std::array<std::array<int, 10>, 10>;  // [row][column]

// The layout, or nullopt with `error` saying what is wrong (too few lines or
// fields, a field that is not a colour value 0..4).
std::optional<LevelLayout> ParseLevelLayout(std::string_view text, std::string& error);
