/*
 * Holds the draw's rules as functions that keep no state of their own. TableFor picks the weights
 * from the two bars' values, GetPrize draws a prize index from them, and Added applies that index
 * to a bar. LightSteps separately plans the light's path to a given cell.
 */
#include "bonus/PrizeDraw.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace PrizeDraw {

// The test for both bars must come first, since either single test would also match. With cash
// below its goal, 59 pieces still use area and 60 use phone_65.
const Weights& TableFor(int cash, int phone) {
    const bool cashFull = cash >= kCashGoal;
    const bool phoneFull = phone >= kPhoneGoal;
    if (cashFull && phoneFull) return def;
    if (cashFull) return hb_90;
    if (phoneFull) return phone_95;
    return phone < kPhoneSlowsAt ? area : phone_65;
}

int GetPrize(std::span<const float> prob, engine::Random& rng) {
    // Whole ten-thousandths: a sum of floats can fall short of the last draw.
    std::vector<int> weights;
    int total = 0;
    for (float p : prob) {
        weights.push_back(std::max(0, static_cast<int>(std::lround(static_cast<double>(p) * 10000.0))));
        total += weights.back();
    }
    const int a = rng.Range(0, total);
    int below = 0;
    for (std::size_t k = 0; k < weights.size(); ++k) {
        // With area the first weights are 100, 500 and 500, so a draw of 650 passes the sums 100
        // and 600 and stops under 1100 at prize 2. The strict comparison keeps a prize of weight 0
        // from matching.
        if (a < below + weights[k]) return static_cast<int>(k);
        below += weights[k];
    }
    const int lowest = std::max(0, static_cast<int>(prob.size()) - 1);
    engine::Log::Warning("prize draw: a table of no weight matches no prize; the lowest, " + std::to_string(lowest) +
                         ", is given");
    return lowest;
}

// An index outside the table or a prize of another bar leaves the value as it is, which Take sees
// as nothing to store.
int Added(int value, int goal, Bar bar, int k) {
    if (k < 0 || k >= kPrizeCount) return value;
    const Prize& prize = kPrizes[static_cast<std::size_t>(k)];
    if (prize.bar != bar) return value;
    return std::min(goal, value + prize.amount);
}

std::string IsFlosts(const std::string& money) {
    const std::size_t dot = money.find('.');
    if (dot == std::string::npos) return money + "/100";
    const std::string whole = money.substr(0, dot);
    const std::string fraction = money.substr(dot + 1);
    if (fraction == "0") return whole + "/100";
    return whole + "." + fraction + "/100";
}

std::string CashText(int tenths) {
    const int shown = std::max(0, tenths);
    // Passes exactly one decimal, the form in which IsFlosts drops a zero: 120 becomes "12.0" and
    // then "12/100".
    return IsFlosts(std::to_string(shown / kCashStepsPerYuan) + "." + std::to_string(shown % kCashStepsPerYuan));
}

std::vector<StepData> LightSteps(int cells, int targetIndex, const LightTiming& timing) {
    std::vector<StepData> steps;
    // A target outside the ring would never be met, and the loop below would not end.
    if (cells <= 0 || targetIndex < 0 || targetIndex >= cells) return steps;
    const int slowLapsWanted = std::max(0, timing.loopTimes);
    int laps = 0;
    int slowLaps = 0;
    float slowWait = 0.0f;
    bool previousSlow = false;
    for (int c = 0;; c = (c + 1) % cells) {
        if (c == 0) {
            // A slow lap is counted when the next one begins, so the last fast lap does not count.
            if (previousSlow) ++slowLaps;
            ++laps;
        }
        // With the defaults and 8 cells, laps 1 to 3 are fast and 4 to 6 slow, and the light stops
        // in lap 7. For cell 4 that makes 53 steps, the last with a wait of 29 * 0.005 = 0.145 s.
        const bool slow = laps >= timing.startLoopTime;
        if (slow) slowWait += timing.durationVal;
        steps.push_back({c, slow ? slowWait : timing.startDur});
        // The paid prize's cell is the last one lit.
        if (slow && c == targetIndex && slowLaps >= slowLapsWanted) return steps;
        previousSlow = slow;
    }
}

}  // namespace PrizeDraw
