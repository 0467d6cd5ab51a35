/*
 * Tests a seeded generator for repeatable draws, range limits and evenness. Most cases fix a seed
 * and draw thousands of times, so a failure repeats exactly on the next run. Int ranges leave out
 * their maximum while float ranges may return it, and the checks differ accordingly. Sequences are
 * compared through a helper that mixes the kinds of draw, so a kind that used up a different
 * amount of the generator's state would shift what follows it.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Random.h"

using engine::Random;

namespace {

// Every kind of draw, as exact bits, so two generators can be compared.
std::vector<std::uint64_t> MixedDraws(Random& random) {
    std::vector<std::uint64_t> draws;
    for (int i = 0; i < 50; ++i) {
        draws.push_back(static_cast<std::uint64_t>(random.Range(-10, 10)));
        // Comparing bits instead of values makes the smallest rounding difference show.
        draws.push_back(std::bit_cast<std::uint32_t>(random.Range(0.5f, 2.0f)));
        draws.push_back(std::bit_cast<std::uint64_t>(random.Value()));
        draws.push_back(random.NextSeed());
    }
    return draws;
}

}  // namespace

TEST(Random, SameSeedGivesSameDrawsOtherSeedsDiffer) {
    Random a(42), b(42), c(43);
    auto drawsA = MixedDraws(a);
    EXPECT_EQ(drawsA, MixedDraws(b));
    EXPECT_NE(drawsA, MixedDraws(c));
}

// Recorded --seed runs must replay on any standard library: the generator is
// the standard's mt19937_64 (whose 10000th output from seed 5489 the standard
// fixes) and the range reductions are our own.
TEST(Random, DrawsArePinnedAcrossStandardLibraries) {
    Random raw(5489);
    // Drops 9999 outputs, so that the next one is the 10000th.
    for (int i = 1; i < 10000; ++i) raw.NextSeed();
    EXPECT_EQ(raw.NextSeed(), 9981545732273789042ull);

    // A new generator from the same seed for each kind of draw pins the reductions separately; the
    // numbers for floats do not depend on how many ints were drawn.
    Random ints(2024);
    std::vector<int> drawn;
    for (int i = 0; i < 10; ++i) drawn.push_back(ints.Range(0, 100));
    EXPECT_EQ(drawn, (std::vector<int>{61, 79, 26, 33, 0, 14, 93, 56, 23, 53}));

    Random floats(2024);
    EXPECT_EQ(floats.Range(-1.0f, 1.0f), 0.225369096f);
    EXPECT_EQ(floats.Range(-1.0f, 1.0f), 0.58943224f);
    Random values(2024);
    EXPECT_EQ(values.Value(), 0.61268454526352512);
}

TEST(Random, IntRangeExcludesMaxAndCoversSmallRanges) {
    struct Case { int min, max; };
    for (Case c : {Case{0, 1}, {0, 2}, {-3, 4}, {5, 11}, {-10, -7}, {INT_MIN, INT_MIN + 1}, {INT_MAX - 2, INT_MAX},
                   {INT_MIN, INT_MAX}, {-1, INT_MAX}}) {
        Random random(7);
        std::map<int, int> counts;
        const int draws = 6000;
        for (int i = 0; i < draws; ++i) {
            int value = random.Range(c.min, c.max);
            ASSERT_GE(value, c.min) << c.min << ".." << c.max;
            ASSERT_LT(value, c.max) << c.min << ".." << c.max;
            ++counts[value];
        }
        // In 64 bits because INT_MAX - INT_MIN does not fit in an int.
        std::int64_t span = static_cast<std::int64_t>(c.max) - c.min;
        // 6000 draws cannot be expected to meet every value of a wide range, so those ranges are
        // checked for their limits alone.
        if (span > 16) continue;
        EXPECT_EQ(static_cast<std::int64_t>(counts.size()), span) << c.min << ".." << c.max;
        // Roughly even: a biased reduction shows up as a value far off its share.
        for (auto [value, count] : counts) EXPECT_NEAR(count, draws / span, draws / span / 5) << value;
    }
}

TEST(Random, EmptyRangesGiveMin) {
    Random random(1);
    // With no value between the ends, or with the ends swapped, the result is the first argument;
    // nothing is reordered.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(7, 3), 7);
    EXPECT_EQ(random.Range(INT_MAX, INT_MIN), INT_MAX);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(random.Range(3.0f, 1.0f), 3.0f);
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
    struct Case { float min, max; };
    for (Case c : {Case{0.0f, 1.0f}, {-1.0f, 1.0f}, {100.0f, 100.5f}, {-1e30f, 1e30f}, {-FLT_MAX, FLT_MAX},
                   {1e-6f, 2e-6f}}) {
        // One of the ranges runs from -FLT_MAX to FLT_MAX. Its width does not fit in a float, so a
        // reduction that computed max - min in float would get infinity.
        Random random(11);
        for (int i = 0; i < 5000; ++i) {
            float value = random.Range(c.min, c.max);
            ASSERT_GE(value, c.min) << c.min << ".." << c.max;
            // LE where the int test has LT: a float range may return its upper end.
            ASSERT_LE(value, c.max) << c.min << ".." << c.max;
        }
    }
    Random random(11);
    for (int i = 0; i < 5000; ++i) {
        double value = random.Value();
        ASSERT_GE(value, 0.0);
        ASSERT_LE(value, 1.0);
    }
}

TEST(Random, FloatRangeReachesItsUpperEnd) {
    // Between two neighbouring floats every draw is one end or the other.
    const float low = 0.1f;
    // The very next float after low, so no third value can lie between them.
    const float high = std::nextafter(low, 1.0f);
    Random random(1);
    int lows = 0, highs = 0;
    for (int i = 0; i < 1000; ++i) {
        float value = random.Range(low, high);
        lows += value == low;
        highs += value == high;
    }
    EXPECT_GT(lows, 0);
    EXPECT_GT(highs, 0);
    // Also catches a draw that was neither end, which the two counts above would miss.
    EXPECT_EQ(lows + highs, 1000);
}

TEST(Random, NextSeedGivesRepeatableIndependentChildren) {
    Random parentA(7), parentB(7);
    std::uint64_t seedA = parentA.NextSeed();
    std::uint64_t seedB = parentB.NextSeed();
    ASSERT_EQ(seedA, seedB);
    // Asking for a seed advances the parent, so two children made one after the other get
    // different seeds.
    EXPECT_NE(parentA.NextSeed(), seedA);

    Random childA(seedA), childB(seedB);
    auto childDraws = MixedDraws(childA);
    EXPECT_EQ(childDraws, MixedDraws(childB));
    // The parents have moved on by now; a child's draws must not echo the sequence its parent goes
    // on with.
    EXPECT_NE(childDraws, MixedDraws(parentA));
}

TEST(Random, EntropySeedsDiffer) {
    EXPECT_NE(Random::SeedFromEntropy(), Random::SeedFromEntropy());
}
