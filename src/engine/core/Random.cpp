#include "engine/core/Random.h"

#include <algorithm>
#include <chrono>
#include <exception>

namespace engine {

Random::Random(std::uint64_t seed) : engine_(seed) {}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Lemire's multiply-and-reject on 32 random bits: unbiased, and the span of
    // two ints always fits in 32 bits.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    std::uint64_t product = (engine_() >> 32) * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = (engine_() >> 32) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(product >> 32));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (!(maxInclusive > minInclusive)) return minInclusive;
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 makes 1 reachable.
    constexpr float steps = 16777215.0f;
    float t = static_cast<float>(engine_() >> 40) / steps;
    // Weighting both ends cannot overflow for wide ranges. Separate statements
    // keep compilers from fusing this into an FMA, which would change the last
    // bit on some targets. Rounding may still step just past an end: clamp.
    float fromMin = minInclusive * (1.0f - t);
    float fromMax = maxInclusive * t;
    return std::clamp(fromMin + fromMax, minInclusive, maxInclusive);
}

double Random::Value() {
    constexpr double steps = 9007199254740991.0;  // 2^53 - 1
    return static_cast<double>(engine_() >> 11) / steps;
}

std::uint64_t Random::NextSeed() { return engine_(); }

std::uint64_t Random::SeedFromEntropy() {
    try {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    } catch (const std::exception&) {
        // No entropy device: the clock still differs from run to run.
        return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
}

}  // namespace engine
