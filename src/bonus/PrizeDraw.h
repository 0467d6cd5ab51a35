// The phone-prize draw's rules, apart from the panel: its eight prizes, the
// weight tables chosen by how full the two bars are, the weighted draw and
// the light's steps around the ring. The bars count in whole steps, the cash
// bar in tenths of a yuan and the phone bar in pieces, so that adding 0.3
// a thousand times ends exactly on the goal. Each bar keeps its prizes until
// it is full; then they leave the table, and a bar never passes its goal.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Random;
}

namespace PrizeDraw {

inline constexpr int kPrizeCount = 8;
// The goals, in the bars' steps: 100.0 yuan and 100 pieces.
inline constexpr int kCashGoal = 1000;
inline constexpr int kPhoneGoal = 100;
inline constexpr int kCashStepsPerYuan = 10;

enum class Bar { Cash, Phone, None };

struct Prize {
    int cell;    // the ring cell that shows it (`numbers`[k])
    Bar bar;     // the bar it fills
    int amount;  // in that bar's steps
};

// Prize k, as the cells show them from the top prize down to the empty cell.
inline constexpr std::array<Prize, kPrizeCount> kPrizes{{
    {4, Bar::Cash, 100},
    {2, Bar::Phone, 5},
    {6, Bar::Cash, 50},
    {0, Bar::Phone, 3},
    {7, Bar::Cash, 10},
    {5, Bar::Phone, 1},
    {1, Bar::Cash, 3},
    {3, Bar::None, 0},
}};

using Weights = std::array<float, kPrizeCount>;
inline constexpr Weights area{0.01f, 0.05f, 0.05f, 0.07f, 0.09f, 0.23f, 0.23f, 0.27f};
inline constexpr Weights phone_65{0.01f, 0.02f, 0.05f, 0.03f, 0.09f, 0.23f, 0.27f, 0.30f};
// Without the phone's prizes: its bar is full.
inline constexpr Weights phone_95{0.01f, 0.0f, 0.05f, 0.0f, 0.09f, 0.0f, 0.42f, 0.43f};
// Without the cash prizes: its bar is full.
inline constexpr Weights hb_90{0.0f, 0.05f, 0.0f, 0.07f, 0.0f, 0.20f, 0.0f, 0.68f};
// Both bars full: only the empty cell is left.
inline constexpr Weights def{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};
// From this many pieces the phone's bigger prizes grow rarer.
inline constexpr int kPhoneSlowsAt = 60;

// The table for bars of `cash` and `phone` steps.
const Weights& TableFor(int cash, int phone);

// The weighted draw over `prob` (weights in ten-thousandths of their sum), one
// draw of `rng`. A draw that matches no prize (a table of no weight) gives the
// table's lowest prize and logs it.
int GetPrize(std::span<const float> prob, engine::Random& rng);

// A bar of `value` steps after prize `k`: its amount added when the prize is
// the bar's, never past `goal`.
int Added(int value, int goal, Bar bar, int k);

// "12.3" → "12.3/100", "12.0" → "12/100", "12" → "12/100".
std::string IsFlosts(const std::string& money);
// The cash bar's value as its text shows it ("0.0" form, then IsFlosts).
std::string CashText(int tenths);

struct StepData {
    int index;       // the cell to light
    float waitTime;  // seconds before lighting it
};

struct LightTiming {
    float durationVal = 0.005f;  // the wait grows by this each slow step
    int loopTimes = 3;           // slow laps before stopping
    int startLoopTime = 4;       // the lap at which slowing starts
    float startDur = 0.01f;      // the wait of a fast step
};

// The light's steps over a ring of `cells` for a draw of cell `targetIndex`:
// three fast laps, three slowing laps, then on to the target, whose cell is the
// last lit. Empty for a ring of no cells or a target outside it.
std::vector<StepData> LightSteps(int cells, int targetIndex, const LightTiming& timing = {});

}  // namespace PrizeDraw
