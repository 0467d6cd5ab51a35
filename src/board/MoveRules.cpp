/*
 * Maps group sizes, football counts and colours to a move's timings, sounds and effects. The
 * functions keep no state between calls, and out-of-range colours get a fallback.
 */
#include "board/MoveRules.h"

#include <algorithm>
#include <array>

namespace MoveRules {

namespace {
constexpr std::array<const char*, 5> kBursts = {"Prefab/Effect/starEffectRed", "Prefab/Effect/starEffectGreen",
                                                "Prefab/Effect/starEffectYellow", "Prefab/Effect/starEffectPink",
                                                "Prefab/Effect/starEffectPurple"};
}

double RemovalInterval(int groupSize) {
    // Thresholds run from the largest down, so the first match wins: 20 pieces pop every 0.015
    // seconds, 10 to 19 every 0.02.
    if (groupSize >= 20) return 0.015;
    if (groupSize >= 10) return 0.02;
    return 0.03;
}

double FootballLaunchInterval(int footballs) {
    if (footballs >= 30) return 0.008;
    if (footballs >= 20) return 0.016;
    return 0.02;
}

std::optional<int> PraiseIndex(int groupSize) {
    if (groupSize < 5) return std::nullopt;
    // Five pieces give banner 0 and seven give 2; eight or more stay at 3, the last banner.
    return std::min(groupSize - 5, 3);
}

std::string PraiseSound(int praiseIndex) {
    static const std::array<const char*, 4> sounds = {"great", "amazing", "unbelievable", "excellent"};
    return std::string("Resources://Music/") + sounds[static_cast<std::size_t>(std::clamp(praiseIndex, 0, 3))];
}

engine::Color ScoreOutline(int color) {
    static const std::array<engine::Color, 5> outlines = {
        engine::Color{243, 150, 158, 255}, engine::Color{255, 202, 17, 255}, engine::Color{255, 78, 42, 255},
        engine::Color{248, 78, 253, 255}, engine::Color{61, 211, 63, 255}};
    if (color < 0 || color >= static_cast<int>(outlines.size())) return engine::Color::White();
    return outlines[static_cast<std::size_t>(color)];
}

std::string BurstTemplate(int color) {
    // An unknown colour gets the first burst, so the caller still has a template to load.
    if (color < 0 || color >= static_cast<int>(kBursts.size())) return kBursts[0];
    return kBursts[static_cast<std::size_t>(color)];
}

// The pointer carries no length: callers must stop after five entries. The array is static, so the
// pointer stays valid.
const char* const* BurstTemplates() { return kBursts.data(); }

}  // namespace MoveRules
