// The game's one source of randomness. Every draw comes from a seeded
// generator with a fully specified algorithm (mt19937_64 plus our own range
// reduction), so a run started with the same seed replays identically on any
// standard library.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed);

    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);

    // Uniform in [minInclusive, maxInclusive], both ends reachable; minInclusive
    // when maxInclusive <= minInclusive.
    float Range(float minInclusive, float maxInclusive);

    // Uniform in [0, 1], both ends reachable.
    double Value();

    // A seed for a child generator: a fresh generator seeded from its parent
    // stays repeatable under a fixed seed.
    std::uint64_t NextSeed();

    // A seed from the system's entropy source, for runs without a fixed seed.
    static std::uint64_t SeedFromEntropy();

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
