// The envelope balance in hundredths: the brackets an envelope is drawn from,
// sums that stay exact, deductions that commit with their save, and the
// credits told to the host.
#include <gtest/gtest.h>

#include <algorithm>

#include "../TestAssets.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefStore.h"
#include "host/AdUtility.h"
#include "host/EnvelopeBalance.h"
#include "host/T.h"
#include "hostapp/RecordingBridge.h"
#include "hostapp/ScriptedHost.h"

namespace {

// Gives each test a recorded host and a clean T. The balance lives in T's static fields and would
// otherwise carry over from one test to the next. TearDown detaches the bridge before the fixture,
// which owns it, is destroyed.
struct EnvelopeBalanceTest : ::testing::Test {
    void SetUp() override {
        T::ResetToInitial();
        AdUtility::SetBridge(&bridge);
    }
    void TearDown() override {
        AdUtility::SetBridge(nullptr);
        T::ResetToInitial();
    }
    RecordingBridge bridge{std::make_unique<ScriptedHost>()};
};

}  // namespace

TEST_F(EnvelopeBalanceTest, AnEnvelopeShrinksByBracketButNeverToNothing) {
    struct Case {
        int balance;  // hundredths
        int lowest, highest;
    };
    // Each bracket is tried just below and exactly at its limit: 8999 (89.99) still draws 100 to
    // 200, while 9000 draws 10.
    const Case cases[] = {
        {0, 100, 200},     {6600, 100, 200}, {8999, 100, 200},  // below rewardLimit2 (90)
        {9000, 10, 10},    {9100, 10, 10},   {9499, 10, 10},    // below rewardLimit3 (95)
        {9500, 1, 1},      {9600, 1, 1},     {9989, 1, 1},      // below rewardLimit4 (99.9)
        {9990, 1, 1},      {9999, 1, 1},     {10000, 1, 1},  {30000, 1, 1},  // at and above it
    };
    // A fixed seed makes the draws the same in every run.
    engine::Random rng(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        // Start values outside every bracket, so the first draw replaces both.
        int lowest = 1000000, highest = 0;
        for (int i = 0; i < 2000; ++i) {
            const int amount = EnvelopeBalance::DrawEnvelope(c.balance, rng);
            lowest = std::min(lowest, amount);
            highest = std::max(highest, amount);
        }
        EXPECT_GE(lowest, c.lowest);
        EXPECT_LE(highest, c.highest);
        if (c.lowest == c.highest) {
            EXPECT_EQ(lowest, c.lowest);
        } else {
            // 2000 draws from 100 to 200 must come within 10 of each end: below 110 and above 190.
            EXPECT_LT(lowest, c.lowest + 10) << "the whole range is drawn";
            EXPECT_GT(highest, c.highest - 10);
        }
    }
}

TEST_F(EnvelopeBalanceTest, AHundredCentsMakeExactlyOneYuanAndEveryCreditReachesTheHost) {
    auto prefs = engine::PrefStore::OpenInMemory();
    // Adding 0.01f a hundred times as floats would end slightly below 1. The exact comparisons
    // below hold because the sum is kept in whole hundredths.
    for (int i = 0; i < 100; ++i) EnvelopeBalance::Credit(*prefs, 1);
    EXPECT_EQ(EnvelopeBalance::Hundredths(), 100);
    EXPECT_EQ(T::playerYuE, 1.0f);
    EXPECT_EQ(prefs->GetFloat("playerYuE"), 1.0f);
    auto calls = bridge.TakeCalls();
    ASSERT_EQ(calls.size(), 100u);
    EXPECT_EQ(ToJson(calls[0]), (nlohmann::json{{"method", "envelopeCredit"}, {"args", {"1"}}}));
    // A credit of zero makes no host call.
    EnvelopeBalance::Credit(*prefs, 0);
    EXPECT_TRUE(bridge.TakeCalls().empty()) << "nothing paid, nothing told";
}

TEST_F(EnvelopeBalanceTest, ADeductionTakesOnlyWhatTheBalanceCoversAndIsNotToldToTheHost) {
    auto prefs = engine::PrefStore::OpenInMemory();
    T::playerYuE = 100.0f;
    // One hundredth too much is refused, and the balance stays as it was.
    EXPECT_FALSE(EnvelopeBalance::Deduct(*prefs, 10001));
    EXPECT_EQ(EnvelopeBalance::Hundredths(), 10000);
    EXPECT_TRUE(EnvelopeBalance::Deduct(*prefs, 10000)) << "100.00 covers a tier of 100";
    EXPECT_EQ(T::playerYuE, 0.0f);
    // The default of -1 tells a stored zero from a key that was not saved.
    EXPECT_EQ(prefs->GetFloat("playerYuE", -1.0f), 0.0f);
    // A deduction of nothing is refused, although an empty balance would cover it.
    EXPECT_FALSE(EnvelopeBalance::Deduct(*prefs, 0));
    EXPECT_TRUE(bridge.TakeCalls().empty());
}

TEST_F(EnvelopeBalanceTest, ADeductionIsCommittedForANewStoreOfTheSameFile) {
    // Declared outside the block so that the file outlives the first store.
    TempDir dir;
    {
        auto prefs = engine::PrefStore::Open(dir.Path() / "prefs.db");
        EnvelopeBalance::Credit(*prefs, 15000);
        // Leaves 15000 - 10000 = 5000 hundredths, which the second store must read as 50.0.
        ASSERT_TRUE(EnvelopeBalance::Deduct(*prefs, 10000));
    }
    auto reopened = engine::PrefStore::Open(dir.Path() / "prefs.db");
    EXPECT_EQ(reopened->GetFloat("playerYuE"), 50.0f);
}

TEST_F(EnvelopeBalanceTest, TextsAreInHundredthsAndTheDistanceNeverGoesBelowZero) {
    // The last pair guards the sign: -1 / 100 is 0 in whole numbers, so a text built from quotient
    // and remainder alone would lose the minus or misplace it.
    const std::pair<int, const char*> texts[] = {{0, "0.00"}, {5, "0.05"}, {150, "1.50"}, {9850, "98.50"},
                                                 {10000, "100.00"}, {-1, "-0.01"}};
    for (auto [hundredths, text] : texts) EXPECT_EQ(HundredthsText(hundredths), text) << hundredths;
    // The line lies at 10000 hundredths, so 10000 - 150 = 9850 are still to go.
    EXPECT_EQ(HundredthsText(EnvelopeBalance::ToWithdrawalLine(150)), "98.50") << "after an envelope of 1.50";
    EXPECT_EQ(EnvelopeBalance::ToWithdrawalLine(10000), 0);
    // The plain difference would be -50; it is held at zero.
    EXPECT_EQ(EnvelopeBalance::ToWithdrawalLine(10050), 0);
}
