/*
 * Drives ActivationReports with ad counts, play seconds and revenue figures, and checks which
 * events reach the recorded bridge and what is stored in the preferences. Building a second object
 * on the same store plays the part of a later run. Play time is also tested through the receiver,
 * frame by frame, and the last test checks the receiver's texts by language.
 */
#include <gtest/gtest.h>

#include "ReceiverRig.h"
#include "engine/prefs/PrefStore.h"
#include "host/ActivationReports.h"
#include "../GameStrings.h"

namespace {

// Installs its bridge for AdUtility while it lives and removes it at the end, so no call reaches a
// destroyed bridge.
struct Reports {
    RecordingBridge bridge{std::make_unique<ScriptedHost>()};
    std::unique_ptr<engine::PrefStore> prefs = engine::PrefStore::OpenInMemory();
    Reports() { AdUtility::SetBridge(&bridge); }
    ~Reports() { AdUtility::SetBridge(nullptr); }
    // Returns the first argument of the calls recorded since the last time, so a second read
    // without new calls is empty. It throws if a call has no arguments or its first one is not a
    // string.
    std::vector<std::string> Events() {
        std::vector<std::string> events;
        for (const auto& call : bridge.TakeCalls()) events.push_back(std::get<std::string>(call.args.at(0)));
        return events;
    }
};

}  // namespace

TEST(ActivationReports, TheAdCountIsReportedOnceWhenReached) {
    Reports r;
    ActivationReports reports({.adCount = 3}, *r.prefs);
    reports.AddAdCount();
    reports.AddAdCount();
    EXPECT_TRUE(r.Events().empty());
    // OcAdCount holds the running count. AdCount_Oc, read below, is the mark that the report was
    // sent.
    EXPECT_EQ(r.prefs->GetInt("OcAdCount", 0), 2);
    reports.AddAdCount();
    EXPECT_EQ(r.Events(), (std::vector<std::string>{"adCount"}));
    EXPECT_EQ(r.prefs->GetInt("AdCount_Oc", 0), 1);
    reports.AddAdCount();
    EXPECT_TRUE(r.Events().empty());

    ActivationReports nextRun({.adCount = 3}, *r.prefs);
    nextRun.AddAdCount();
    EXPECT_TRUE(r.Events().empty()) << "already reported in an earlier run";
}

TEST(ActivationReports, CountsGoOnAcrossRunsAndZeroSwitchesTheReportOff) {
    Reports r;
    // This object is gone after one ad, so the count can reach the next one only through the
    // store.
    ActivationReports({.adCount = 2}, *r.prefs).AddAdCount();
    ActivationReports later({.adCount = 2}, *r.prefs);
    EXPECT_EQ(later.SavedAds(), 1);
    later.AddAdCount();
    EXPECT_EQ(r.Events(), (std::vector<std::string>{"adCount"}));

    // The new bridge takes over from the one in r, whose events have been read by now.
    Reports off;
    ActivationReports none({.adCount = 0}, *off.prefs);
    for (int i = 0; i < 5; ++i) none.AddAdCount();
    EXPECT_TRUE(off.Events().empty());
    // With a threshold of zero the ads are not even counted.
    EXPECT_EQ(none.SavedAds(), 0);
}

TEST(ActivationReports, BothConditionsGiveOneCombinedReportWhicheverComesLast) {
    for (bool adsFirst : {true, false}) {
        SCOPED_TRACE(adsFirst ? "videos first" : "play time first");
        Reports r;
        ActivationReports reports({.adCount = 1, .gameTime = 2, .isAll = true}, *r.prefs);
        auto ads = [&] { reports.AddAdCount(); };
        // AddPlaySecond returns true on the call that reaches gameTime, here the second.
        auto time = [&] {
            EXPECT_FALSE(reports.AddPlaySecond());
            EXPECT_TRUE(reports.AddPlaySecond());
        };
        if (adsFirst) {
            ads();
            EXPECT_TRUE(r.Events().empty());
            time();
        } else {
            time();
            EXPECT_TRUE(r.Events().empty());
            ads();
        }
        // One joint event is sent, yet both conditions are marked as done in the store.
        EXPECT_EQ(r.Events(), (std::vector<std::string>{"gameTime_adCount"}));
        EXPECT_EQ(r.prefs->GetInt("AdCount_Oc", 0), 1);
        EXPECT_EQ(r.prefs->GetInt("GameTime_Oc", 0), 1);
    }
}

TEST(ActivationReports, RevenueThresholdsReportTheFirstUnsentRuleOnce) {
    Reports r;
    ActivationReports reports({}, *r.prefs);
    struct Step {
        double coins, price;
        std::vector<std::string> events;
    };
    // Both limits must be exceeded, not just met: 5000 coins or a price of 3 sends nothing, while
    // 5001 with 3.1 sends the first rule. A call sends at most one rule, so 20000 with 5 needs
    // four calls to work through the other four, and the next call finds nothing left.
    for (const Step& s : {Step{5000, 5, {}}, Step{5001, 3, {}}, Step{5001, 3.1, {"6h5000d_1imp3cpm"}},
                          Step{5001, 3.1, {}}, Step{20000, 5, {"6h10000d_1imp3.5cpm"}},
                          Step{20000, 5, {"6h10000d_1imp4cpm"}}, Step{20000, 5, {"6h12000d_1imp4cpm"}},
                          Step{20000, 5, {"6h15000d_1imp4cpm"}}, Step{20000, 5, {}}}) {
        reports.SaveCPM(s.coins, s.price);
        EXPECT_EQ(r.Events(), s.events) << s.coins << " " << s.price;
    }
    // The sent marks are the string "true", under keys numbered from 1.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(r.prefs->GetString("CpmReport_" + std::to_string(i)), "true");

    Reports hours;
    // With isHours set, figures that passed the rules above send nothing.
    ActivationReports off({.isHours = true}, *hours.prefs);
    off.SaveCPM(20000, 5);
    EXPECT_TRUE(hours.Events().empty());
}

TEST(ActivationReports, PlayTimeIsCountedOnTheClockOnceTheHostStartsIt) {
    ReceiverRig rig;
    AndroidCallBack::Settings settings = ReceiverRig::PlainSettings();
    settings.gameTime = 3;
    AndroidCallBack& receiver = rig.Make(settings);
    rig.Frames(600);
    EXPECT_EQ(receiver.Reports()->PlayedSeconds(), 0.0f) << "the game does not start the counter itself";
    rig.Send("SaveTime", {});
    // At 60 frames a second this is one frame short of the three seconds in gameTime. Two whole
    // seconds are stored, and the next frame completes the third and sends the report.
    rig.Frames(179);
    EXPECT_TRUE(rig.Methods().empty());
    EXPECT_EQ(rig.env.prefs->GetFloat("OcTimeGame", 0.0f), 2.0f);
    rig.Frames(1);
    EXPECT_EQ(rig.Methods(), (std::vector<std::string>{"report"}));
    EXPECT_TRUE(receiver.Reports()->PlayTimeMet());
    rig.Frames(600);
    EXPECT_TRUE(rig.Methods().empty()) << "the counter stopped";
}

TEST(ReceiverTexts, LanguagesWithoutTheirOwnTextUseTheEnglishOne) {
    struct Case {
        const char* language;
        std::string network, noAd, loading;
    };
    const engine::StringTable strings = GameStrings();
    // The fallback goes key by key, not by whole language: "zh" and "th" show the English network
    // text beside their own two other texts.
    for (const Case& c : {Case{"en", "Network anomalies, please try again later",
                               "Network anomalies, please try again later", "loading..."},
                          Case{"ru", "Network anomalies, please try again later",
                               "Network anomalies, please try again later", "loading..."},
                          Case{"id", "Anomali jaringan, silakan coba lagi nanti",
                               "Anomali jaringan, silakan coba lagi nanti", "Memuat..."},
                          Case{"zh", "Network anomalies, please try again later", "网络异常，请稍后再试", "加载中..."},
                          Case{"th", "Network anomalies, please try again later",
                               "ความผิดปกติของเครือข่าย \nโปรดลองอีกครั้งในภายหลัง", "กำลังโหลด..."}}) {
        EXPECT_EQ(strings.Get(c.language, "receiver.networkTip"), c.network) << c.language;
        EXPECT_EQ(strings.Get(c.language, "receiver.noAdTip"), c.noAd) << c.language;
        EXPECT_EQ(strings.Get(c.language, "receiver.loading"), c.loading) << c.language;
    }
}
