// The phone-prize draw's rules: the tables the bars call for, the weighted
// draw, the bars' texts and the light's steps onto the paid cell.
#include <gtest/gtest.h>

#include <cmath>
#include <array>
#include <string>

#include "../LogWatch.h"
#include "bonus/PrizeDraw.h"
#include "engine/core/Random.h"

using namespace PrizeDraw;

// Checks TableFor on both sides of the values where its answer changes, then checks that the
// chosen table agrees with the state of the two bars.
TEST(PrizeDraw, EachBarKeepsItsPrizesUntilItIsFull) {
    struct Case {
        int cash, phone;
        const Weights* table;
    };
    // With cash below 1000, the phone bar chooses: area below 60, phone_65 from 60 to 99 and
    // phone_95 at 100. With cash at 1000 it is hb_90 until the phone bar is full too, then def.
    // Cash passing 900 changes nothing, which the rows 899 and 900 with 59 pieces show.
    const Case cases[] = {
        {0, 0, &area},         {899, 59, &area},      {900, 59, &area},       {999, 0, &area},
        {0, 60, &phone_65},    {899, 60, &phone_65},  {950, 95, &phone_65},   {999, 99, &phone_65},
        {0, 100, &phone_95},   {999, 100, &phone_95}, {1000, 0, &hb_90},      {1000, 99, &hb_90},
        {1000, 100, &def},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("cash " + std::to_string(c.cash) + ", phone " + std::to_string(c.phone));
        // Compares addresses, so TableFor has to return the named table itself; a copy with equal
        // weights would fail.
        EXPECT_EQ(&TableFor(c.cash, c.phone), c.table);
        const Weights& table = TableFor(c.cash, c.phone);
        for (int k = 0; k < kPrizeCount; ++k) {
            const Bar bar = kPrizes[static_cast<std::size_t>(k)].bar;
            // A prize has weight zero exactly when its own bar is full. A prize that belongs to
            // neither bar must keep a weight in each table reached here.
            const bool full = (bar == Bar::Cash && c.cash >= kCashGoal) || (bar == Bar::Phone && c.phone >= kPhoneGoal);
            EXPECT_EQ(table[static_cast<std::size_t>(k)] > 0.0f, !full) << "prize " << k;
        }
    }
    for (const Weights* table : {&area, &phone_65, &phone_95, &hb_90, &def}) {
        // The weights are floats, so their sum is compared with a small tolerance instead of for
        // equality.
        float sum = 0.0f;
        for (float p : *table) sum += p;
        EXPECT_NEAR(sum, 1.0f, 1e-6f);
    }
}

TEST(PrizeDraw, ABarNeverPassesItsGoalAndTakesOnlyItsOwnPrizes) {
    // One call of Added: a bar's value and goal, the prize index k, and the value expected
    // afterwards.
    struct Case {
        int value, goal;
        Bar bar;
        int k, after;
    };
    // Cash counts in tenths, so 1000 is the full bar of 100. Prize 0 adds 100 tenths and takes 899
    // to 999, while prize 2 on 995 stops at 1000 instead of passing it. Prize 1 belongs to the
    // phone bar and leaves cash at 10. Index -1 changes nothing.
    const Case cases[] = {
        {0, kCashGoal, Bar::Cash, 0, 100},    {899, kCashGoal, Bar::Cash, 0, 999},  {999, kCashGoal, Bar::Cash, 6, 1000},
        {995, kCashGoal, Bar::Cash, 2, 1000}, {1000, kCashGoal, Bar::Cash, 0, 1000}, {10, kCashGoal, Bar::Cash, 1, 10},
        {10, kCashGoal, Bar::Cash, 7, 10},    {98, kPhoneGoal, Bar::Phone, 1, 100},  {60, kPhoneGoal, Bar::Phone, 5, 61},
        {60, kPhoneGoal, Bar::Phone, 0, 60},  {5, kPhoneGoal, Bar::Phone, 8, 5},     {5, kPhoneGoal, Bar::Phone, -1, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Added(c.value, c.goal, c.bar, c.k), c.after) << c.value << " + prize " << c.k;
    }
}

TEST(PrizeDraw, TheWeightedDrawFollowsItsTableAndATableOfNoWeightGivesTheLowestWithALogLine) {
    // A table of single prizes always gives that prize.
    engine::Random rng(3);
    for (int k = 0; k < kPrizeCount; ++k) {
        Weights only{};
        // The only weight is 0.3, not 1, so the draw has to go by the table's own sum. A draw over
        // 0 to 1 would miss this prize about seven times in ten.
        only[static_cast<std::size_t>(k)] = 0.3f;
        for (int i = 0; i < 50; ++i) EXPECT_EQ(GetPrize(only, rng), k);
    }
    LogWatch log("matches no prize");
    // No weight at all, so no prize can be matched and the draw must fall back to the last index.
    const Weights none{};
    EXPECT_EQ(GetPrize(none, rng), kPrizeCount - 1) << "the lowest prize, not the top one";
    EXPECT_EQ(log.seen.size(), 1u);
}

TEST(PrizeDraw, AHundredThousandDrawsFillBothBarsAndHoldEveryTablesWeights) {
    engine::Random rng(20270105);
    constexpr int kDraws = 100000;
    // Drawn as the panel draws, from empty bars: both reach their goal and stay there.
    int cash = 0, phone = 0, cashFullAt = 0, phoneFullAt = 0;
    for (int draw = 1; draw <= kDraws; ++draw) {
        // The table is chosen again before each draw, because the draw before may have filled a
        // bar. The one prize is then offered to both bars, and Added ignores it for the bar it
        // does not belong to.
        const int k = GetPrize(TableFor(cash, phone), rng);
        cash = Added(cash, kCashGoal, Bar::Cash, k);
        phone = Added(phone, kPhoneGoal, Bar::Phone, k);
        // Draws are numbered from 1, so 0 can mean not full yet, and the first draw that fills the
        // bar is the one kept.
        if (!cashFullAt && cash == kCashGoal) cashFullAt = draw;
        if (!phoneFullAt && phone == kPhoneGoal) phoneFullAt = draw;
    }
    EXPECT_EQ(cash, kCashGoal);
    EXPECT_EQ(phone, kPhoneGoal);
    EXPECT_GT(cashFullAt, 0);
    EXPECT_GT(phoneFullAt, 0);
    // Puts the draw counts into the test report for reading; they are not compared with a limit,
    // since they depend on the seed.
    RecordProperty("cashFullAfter", cashFullAt);
    RecordProperty("phoneFullAfter", phoneFullAt);

    // Each table's weights, within five standard errors of their share.
    for (const Weights* table : {&area, &phone_65, &phone_95, &hb_90, &def}) {
        std::array<int, kPrizeCount> counts{};
        for (int i = 0; i < kDraws; ++i) ++counts[static_cast<std::size_t>(GetPrize(*table, rng))];
        for (std::size_t k = 0; k < counts.size(); ++k) {
            const double p = (*table)[k];
            // The standard error of a share p over n draws. For p = 0.1 and 100000 draws it is
            // about 0.00095, so the share may be off by about 0.0047. For a weight of zero the
            // error is zero too and just 1e-9 remains, so one single draw of such a prize fails
            // the test.
            const double error = std::sqrt(p * (1.0 - p) / kDraws);
            EXPECT_NEAR(counts[k] / static_cast<double>(kDraws), p, 5.0 * error + 1e-9) << "prize " << k;
        }
    }
}

TEST(PrizeDraw, TheBarsTextsCountToTheSameHundredAsTheirFill) {
    struct Case {
        const char* money;
        const char* shown;
    };
    // A fraction of .0 is dropped, so 30.0 shows as 30/100, while 30.3 keeps its tenth.
    for (const Case& c : {Case{"30.3", "30.3/100"}, Case{"30.0", "30/100"}, Case{"12", "12/100"}, Case{"0.0", "0/100"},
                          Case{"99.9", "99.9/100"}, Case{"100.0", "100/100"}}) {
        EXPECT_EQ(IsFlosts(c.money), c.shown) << c.money;
    }
    // The same texts made from the bar's stored unit, tenths: 303 must give the 30.3/100 that the
    // string 30.3 gives above. A negative value shows as 0/100.
    struct Tenths {
        int tenths;
        const char* shown;
    };
    for (const Tenths& c : {Tenths{0, "0/100"}, Tenths{3, "0.3/100"}, Tenths{303, "30.3/100"}, Tenths{300, "30/100"},
                            Tenths{999, "99.9/100"}, Tenths{kCashGoal, "100/100"}, Tenths{-5, "0/100"}}) {
        EXPECT_EQ(CashText(c.tenths), c.shown) << c.tenths;
    }
}

// Walks the whole step list for each target cell, so that the light's path and its timing are
// checked step by step.
TEST(PrizeDraw, TheLightMakesThreeFastAndThreeSlowLapsAndStopsOnThePaidCell) {
    constexpr int kCells = 8;
    const LightTiming timing;
    for (int target = 0; target < kCells; ++target) {
        SCOPED_TRACE("target " + std::to_string(target));
        const std::vector<StepData> steps = LightSteps(kCells, target, timing);
        // Six whole laps of 8 cells, then the steps from cell 0 up to the target. Target 3 takes
        // 48 + 4 = 52 steps, and the last, number 51, is on cell 51 % 8 = 3.
        ASSERT_EQ(steps.size(), static_cast<std::size_t>(6 * kCells + target + 1));
        EXPECT_EQ(steps.back().index, target) << "the cell of the prize paid";
        for (std::size_t i = 0; i < steps.size(); ++i) {
            EXPECT_EQ(steps[i].index, static_cast<int>(i % kCells));
            const bool fast = i < 3 * kCells;
            // The first 24 steps wait startDur each. From step 24 on the wait grows by durationVal
            // a step and does not start over at a new lap: step 24 waits once durationVal and step
            // 51 waits 28 times as much.
            const float wait = fast ? timing.startDur : timing.durationVal * static_cast<float>(i - 3 * kCells + 1);
            EXPECT_NEAR(steps[i].waitTime, wait, 1e-5f) << "step " << i;
        }
    }
    // No cells, a target one past the last cell and a negative target all give an empty list, not
    // a light that stops on a wrong cell.
    EXPECT_TRUE(LightSteps(0, 0).empty());
    EXPECT_TRUE(LightSteps(kCells, kCells).empty());
    EXPECT_TRUE(LightSteps(kCells, -1).empty());
}
