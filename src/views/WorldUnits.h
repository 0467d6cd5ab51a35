// The screen's world units: the 1920-pixel-high canvas is ten units high, as
// the game's distances, speeds and heights are given in units.
#pragma once

inline constexpr float kWorldUnit = 192.0f;
