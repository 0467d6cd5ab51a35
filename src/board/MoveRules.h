// The fixed numbers of a move: how fast a group pops, which praise a big
// group earns, the colours of a piece's effects and how fast its footballs go.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace MoveRules {

// Seconds between two pops of one group of `groupSize` pieces.
double RemovalInterval(int groupSize);

// Seconds between two launches of a move's `footballs` footballs (cash mode).
double FootballLaunchInterval(int footballs);

// The praise banner (0..3) a group earns; none below five pieces.
std::optional<int> PraiseIndex(int groupSize);
// "Resources://Music/great" ... for banner 0..3.
std::string PraiseSound(int praiseIndex);

// Outline of a floating score by piece colour; white for an unknown colour.
engine::Color ScoreOutline(int color);
// Layout path of a colour's burst effect ("Prefab/Effect/starEffectRed" ...).
std::string BurstTemplate(int color);
// All five burst templates, in colour order.
const char* const* BurstTemplates();

}  // namespace MoveRules
