/*
 * Tests how the static game state in T is filled from the stored preferences. T::Load takes over
 * valid values, falls back to a default or to the current value where a key is absent, replaces
 * values out of range both in memory and in the store, and tells the host whether sounds are on.
 * T::FreshProUI empties the prop stock once, on a first launch in plain mode. The fields outlive a
 * test, so the fixture resets them on both sides of it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "host/AdUtility.h"
#include "host/AndroidCallBack.h"
#include "host/T.h"
#include "hostapp/RecordingBridge.h"
#include "hostapp/ScriptedHost.h"

namespace {
// Reset before a test so that a value left over cannot pass for a loaded one, and after it so that
// nothing reaches the next test.
struct TFixture : ::testing::Test {
    void SetUp() override { T::ResetToInitial(); }
    void TearDown() override { T::ResetToInitial(); }
};
}  // namespace

using TLoad = TFixture;

// Four fields start away from their initial values to show which fallback applies: changeColor and
// reportlevel keep their 7 and 4, while giveHB goes from 3 to 0 and maxlevel from 0 to 1.
TEST_F(TLoad, AbsentKeysKeepCurrentValuesOrTakeTheirDefaults) {
    auto prefs = engine::PrefStore::OpenInMemory();
    T::changeColor = 7;      // default "current"
    T::giveHB = 3;           // default 0
    T::maxlevel = 0;         // default 1
    T::reportlevel = 4;      // default "current"
    T::Load(*prefs);
    EXPECT_EQ(T::changeColor, 7);
    // Not touched above, so this is the stock of 2 that the reset gives.
    EXPECT_EQ(T::exchangeStar, 2);
    EXPECT_EQ(T::giveHB, 0);
    EXPECT_EQ(T::maxlevel, 1);
    EXPECT_EQ(T::reportlevel, 4);
    EXPECT_EQ(T::playerYuE, 0.0f);
    EXPECT_TRUE(T::musicOn);
    EXPECT_TRUE(T::soundsOn);
    EXPECT_TRUE(T::shockOn);
}

TEST_F(TLoad, StoredValuesAreRead) {
    auto prefs = engine::PrefStore::OpenInMemory();
    // A stored 0 is a real value and must win over the current stock, not pass for an absent key.
    prefs->SetInt("ChangeColor", 0);
    prefs->SetInt("ZdStar", 9);
    prefs->SetFloat("playerYuE", 5.5f);
    prefs->SetInt("MaxLevel", 12);
    prefs->SetInt("Reportlevel", 30);
    T::Load(*prefs);
    EXPECT_EQ(T::changeColor, 0);
    EXPECT_EQ(T::zdstar, 9);
    EXPECT_EQ(T::playerYuE, 5.5f);
    EXPECT_EQ(T::maxlevel, 12);
    EXPECT_EQ(T::reportlevel, 30);
}

// Six of the seven values are out of range, hence six warnings; ZdStar is valid and stays. A bad
// value is not treated like an absent one: ChangeColor at -4 becomes 0, where an absent key would
// have kept the current stock.
TEST_F(TLoad, ValuesOutOfTheirRangeAreLoggedAndReplacedByTheirDefaults) {
    auto prefs = engine::PrefStore::OpenInMemory();
    prefs->SetInt("ChangeColor", -4);
    prefs->SetInt("ZdStar", 9);
    prefs->SetFloat("playerYuE", std::numeric_limits<float>::infinity());
    prefs->SetInt("GiveHB", 7);
    prefs->SetInt("MaxLevel", 0);
    prefs->SetInt("LeiJiQDHB", 8);
    // T::maxLevel is the upper bound, not the field T::maxlevel that is loaded from "MaxLevel";
    // the two differ only in the case of one letter.
    prefs->SetInt("Reportlevel", T::maxLevel + 1);
    std::vector<std::string> warnings;
    // The prefix keeps unrelated warnings out of the count. The listener refers to the local list,
    // so it is removed right after the load.
    int id = engine::Log::AddListener([&](const engine::LogMessage& m) {
        if (m.type == engine::LogType::Warning && m.message.starts_with("stored")) warnings.push_back(m.message);
    });
    T::Load(*prefs);
    engine::Log::RemoveListener(id);
    EXPECT_EQ(warnings.size(), 6u);
    EXPECT_EQ(T::changeColor, 0) << "a stock below 0 is none, never its current value";
    EXPECT_EQ(T::zdstar, 9) << "the rest of the store is kept";
    EXPECT_EQ(T::playerYuE, 0.0f);
    EXPECT_EQ(T::giveHB, 0);
    EXPECT_EQ(T::maxlevel, 1);
    EXPECT_EQ(T::leijiQDHB, 0);
    EXPECT_EQ(T::reportlevel, 1);
    EXPECT_EQ(prefs->GetInt("ChangeColor"), 0) << "replaced in the store too";
    EXPECT_EQ(prefs->GetInt("MaxLevel"), 1);
    // The fallback of -1 would show up here if the key had been deleted and not rewritten.
    EXPECT_EQ(prefs->GetFloat("playerYuE", -1.0f), 0.0f);
}

// The text is compared whole and with its case. A text that is present but different, even an
// empty one, means off; the default of on is for an absent key.
TEST_F(TLoad, SwitchesAreOnOnlyForTheTextTrue) {
    struct Case { const char* stored; bool on; };
    for (Case c : {Case{"True", true}, {"False", false}, {"true", false}, {"1", false}, {"", false}, {"TRUE", false}}) {
        auto prefs = engine::PrefStore::OpenInMemory();
        prefs->SetString("musicOn", c.stored);
        prefs->SetString("soundsOn", c.stored);
        prefs->SetString("shockOn", c.stored);
        T::Load(*prefs);
        EXPECT_EQ(T::musicOn, c.on) << c.stored;
        EXPECT_EQ(T::soundsOn, c.on) << c.stored;
        EXPECT_EQ(T::shockOn, c.on) << c.stored;
    }
}

TEST_F(TLoad, ASwitchStoredAsAnIntReadsAsAbsent) {
    auto prefs = engine::PrefStore::OpenInMemory();
    prefs->SetInt("soundsOn", 1);
    T::Load(*prefs);
    EXPECT_TRUE(T::soundsOn) << "an int under the key reads as absent, so the default \"True\" holds";
}

TEST_F(TLoad, TellsTheHostWhetherSoundsAreOn) {
    RecordingBridge bridge{std::make_unique<ScriptedHost>()};
    AdUtility::SetBridge(&bridge);
    for (const char* stored : {"True", "False"}) {
        auto prefs = engine::PrefStore::OpenInMemory();
        prefs->SetString("soundsOn", stored);
        T::Load(*prefs);
        auto calls = bridge.TakeCalls();
        // Taking the calls also empties the record, so the second round again finds just its own
        // one.
        ASSERT_EQ(calls.size(), 1u);
        bool on = std::string(stored) == "True";
        EXPECT_EQ(ToJson(calls[0]), (nlohmann::json{{"method", "audioSwitch"}, {"args", {on}}}));
    }
    // AdUtility still points at the local bridge, so it must let go before the bridge is
    // destroyed.
    AdUtility::SetBridge(nullptr);
}

using TFreshProUI = TFixture;

// HaveReceiveIbu marks that the first launch is over. In plain mode the four stocks go from 2 to
// 0, are written to the store, and the display is told once; in cash mode they stay at 2 and no
// stock key is written. Both modes set the mark, so a second launch leaves a stock of 5 alone even
// with the mode switched.
TEST_F(TFreshProUI, FirstLaunchInPlainModeEmptiesThePropStockOnce) {
    struct Case {
        bool cash;
        int props;
    };
    for (Case c : {Case{false, 0}, Case{true, 2}}) {
        SCOPED_TRACE(c.cash ? "cash" : "plain");
        // The fixture resets once per test, not per row, so the second row needs its own reset to
        // start from 2 again.
        T::ResetToInitial();
        AndroidCallBack::isIbu = c.cash;
        auto prefs = engine::PrefStore::OpenInMemory();
        int shown = 0;
        AndroidCallBack::routes.propCountsChanged = [&] { ++shown; };
        T::FreshProUI(*prefs);
        EXPECT_EQ(prefs->GetInt("HaveReceiveIbu", 0), 1);
        for (int count : {T::changeColor, T::zdstar, T::deleteStar, T::exchangeStar}) EXPECT_EQ(count, c.props);
        for (const char* key : {"ChangeColor", "ZdStar", "DeleteStar", "ExchangeStar"}) {
            EXPECT_EQ(prefs->HasKey(key), !c.cash) << key;
            if (!c.cash) {
                EXPECT_EQ(prefs->GetInt(key, -1), 0) << key;
            }
        }
        EXPECT_EQ(shown, c.cash ? 0 : 1);

        // A second launch changes nothing, in either mode.
        T::changeColor = 5;
        AndroidCallBack::isIbu = !c.cash;
        T::FreshProUI(*prefs);
        EXPECT_EQ(T::changeColor, 5);
        EXPECT_EQ(shown, c.cash ? 0 : 1);
        AndroidCallBack::ResetToInitial();
    }
}
