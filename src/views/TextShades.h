// The shades the game draws its texts' named colours in. Its key numbers are
// tagged red ("<color=red>3</color>") and stand on the indigo dialog panel,
// where pure red reads at about 2:1; this red keeps 4.5:1 against the
// panel's lightest colour.
#pragma once

#include "engine/ui/RichText.h"

namespace TextShades {

inline constexpr engine::Color kRed{255, 200, 200, 255};

const engine::TagShades& All();

}  // namespace TextShades
