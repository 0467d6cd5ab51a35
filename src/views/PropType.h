// The board's four props by the type numbers the grant dialogs use.
#pragma once

#include <array>

enum class PropType { Shuffle = 0, Colour = 1, Hammer = 2, Bomb = 3 };

inline constexpr std::array<PropType, 4> kAllProps = {PropType::Shuffle, PropType::Colour, PropType::Hammer,
                                                      PropType::Bomb};
