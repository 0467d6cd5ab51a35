/*
 * Checks the splash screen's route into the game and the table of game scenes behind it. A host
 * login callback starts the progress bar, which fills frame by frame; when it is full the scene
 * for the host's language is loaded. The scripted host logs in when a test tells it to, so single
 * frames can be counted, while the "sim" host logs in by itself. The last tests work on layouts
 * and on a hand-built panel without a full game run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../ServicesFixture.h"
#include "../app/DriverFixture.h"
#include "app/StarfoldGame.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "host/GetLanguage.h"
#include "host/HostCallbacks.h"
#include "screens/GameScenes.h"
#include "screens/SplashPanel.h"

namespace {

// The run is returned as a temporary, so C++17 constructs it directly in the caller's variable
// without a copy or move.
DriverRun AtTheSplash(const std::string& host, const std::string& locale = "en_US") {
    // The scripted host answers "getLanguage" only as told; the desktop host from the locale.
    return DriverRun(1, [&](Options& o) {
        o.splash = true;
        o.host = host;
        o.locale = locale;
    });
}

// Gives null once the panel's scene has been replaced; the tests use that to prove the splash is
// gone, and must not dereference it after the load.
SplashPanel* Splash(DriverRun& run) {
    engine::Node* node = run.driver.Game().GetScene().Root().Find("SplashPanel");
    return node ? node->GetComponent<SplashPanel>() : nullptr;
}

// Compares the method name alone, so calls with different arguments count together.
int Count(const nlohmann::json& calls, const std::string& method) {
    int n = 0;
    for (const auto& call : calls) n += call["method"] == method;
    return n;
}

}  // namespace

TEST(Splash, WithoutTheLoginCallbackTheBarNeverStarts) {
    DriverRun run = AtTheSplash("script");
    auto state = run.Run("wait 5\nstate\n").back();
    EXPECT_EQ(state["scene"], "Splash");
    ASSERT_NE(Splash(run), nullptr);
    // Five seconds pass without a callback, so elapsed time by itself must not move the bar.
    EXPECT_EQ(Splash(run)->Progress(), 0.0f);
    EXPECT_FALSE(Splash(run)->isStartTime);
}

TEST(Splash, TheLoginReportsTheStartAndTheLanguageAndFillsTheBarIn50FramesThenLoadsTheGame) {
    DriverRun run = AtTheSplash("script");
    // The answers must be in place before the login, which asks for them. The closing frame and
    // question drop the calls made at startup, so calls[0] below belongs to the login.
    run.Run("answer getLanguage \"ja_JP\"\nanswer getNumberOfDigits \"0.0\"\nframes 1\ncalls\n");
    run.Run("host SplashPanel GoogleLoginCallback JPY\nframes 1\n");
    auto calls = run.One("calls\n")["calls"];
    EXPECT_EQ(calls[0], nlohmann::json::parse(R"({"method": "report", "args": ["game_splash_load"]})"));
    EXPECT_EQ(Count(calls, "getNumberOfDigits"), 1);
    EXPECT_EQ(Count(calls, "isIBU"), 1);
    EXPECT_TRUE(std::find(calls.begin(), calls.end(),
                          nlohmann::json::parse(R"({"method": "reportData", "args": ["user_language", "language", "ja_JP"]})")) !=
                calls.end());
    EXPECT_EQ(GetLanguage::moneyType, "JPY");
    EXPECT_EQ(GetLanguage::numCount, "0.0");
    // Each frame adds 0.02, so 50 frames fill the bar: one here and 49 below.
    EXPECT_NEAR(Splash(run)->Progress(), 0.02f, 1e-6f) << "the first step in the frame of the login";
    run.Run("frames 49\n");
    EXPECT_EQ(Splash(run)->Progress(), 1.0f);
    // The bar is full but the old scene is still there; the load follows within the next two
    // frames.
    EXPECT_EQ(run.One("state\n")["scene"], "Splash");
    auto state = run.Run("frames 2\nstate\n").back();
    EXPECT_EQ(state["scene"], "Game_Japanese");
    EXPECT_EQ(Splash(run), nullptr) << "the splash is gone with its scene";
}

TEST(Splash, ASecondLoginRepeatsTheReportsAndKeepsTheBarGoing) {
    DriverRun run = AtTheSplash("script");
    run.Run("host SplashPanel GoogleLoginCallback USD\nframes 10\ncalls\n");
    float before = Splash(run)->Progress();
    run.Run("host SplashPanel GoogleLoginCallback USD\nframes 1\n");
    // The first login's calls were read above, so this counts the second one alone.
    EXPECT_EQ(Count(run.One("calls\n")["calls"], "report"), 1);
    // One frame adds one step: the second login neither resets the bar nor doubles its speed.
    EXPECT_NEAR(Splash(run)->Progress(), before + 0.02f, 1e-5f);
}

TEST(Splash, TheDesktopHostLogsInByItselfSoTheGameStartsWithItsCurrency) {
    DriverRun run = AtTheSplash("sim", "in_id");
    auto state = run.Run("wait 2\nstate\n").back();
    EXPECT_EQ(state["scene"], "Game_Indonesia");
    EXPECT_EQ(GetLanguage::moneyType, "Rp");
    // This preference is written by the game scene, so it shows that the scene has run and not
    // merely been named.
    EXPECT_EQ(run.One("pref CupJson\n")["value"], "true") << "the game scene's root has started";
}

TEST(Splash, AnArabicReadersBarFillsFromTheRight) {
    for (auto [locale, origin] : {std::pair{"ar_EG", 1}, {"en_US", 0}, {"ja_JP", 0}}) {
        DriverRun run = AtTheSplash("sim", locale);
        // One frame is enough for the panel to set the fill direction: 1 for Arabic, 0 for the
        // others.
        run.Run("frames 1\n");
        engine::Node* fill = run.driver.Game().GetScene().Root().Find("SplashPanel/Progress/Bar/Fill");
        ASSERT_NE(fill, nullptr);
        EXPECT_EQ(fill->GetComponent<engine::Image>()->fillOrigin, origin) << locale;
    }
}

TEST(GameScenes, EachLanguageLoadsItsOwnScene) {
    for (auto [language, scene] : {std::pair{Language::Arabic, "Game_Arab"}, {Language::English, "Game_English"},
                                   {Language::Japanese, "Game_Japanese"}, {Language::Korean, "Game_Korean"},
                                   {Language::Hindi, "Game_Hindi"}, {Language::Portuguese, "Game_Portuguese"},
                                   {Language::Filipino, "Game_Filipino"}, {Language::Chinese, "Game_Chinese"},
                                   {Language::Thai, "Game_Thai"}, {Language::Malayan, "Game_Malayan"},
                                   {Language::Russia, "Game_Russia"}, {Language::Indonesian, "Game_Indonesia"}}) {
        EXPECT_EQ(GameScenes::ForLanguage(language), scene) << LanguageName(language);
    }
}

TEST(GameScenes, EveryGameSceneLoadsWithItsOwnFlavour) {
    ServicesFixture fx;
    // Reads the shipped assets, since the real scene layouts are under test; the fixture supplies
    // just the component registry.
    engine::AssetStore shipped(engine::AssetStore::DefaultRoot());
    engine::LayoutLoader layouts(shipped, fx.registry);
    for (auto [scene, flavour] : {std::pair{"Game_Arab", "Arab"}, {"Game_Indonesia", "Indonesian"},
                                  {"Game_English", "English"}, {"Game_Russia", "Russia"}, {"Game_Thai", "Thai"}}) {
        const nlohmann::json* d = layouts.Describe(GameScenes::LayoutPath(scene));
        ASSERT_NE(d, nullptr) << scene;
        EXPECT_EQ((*d)["name"], "GameRoot");
        // Stays false if no direct child of the root has an AndroidCallBack. With several, the
        // last one would decide.
        bool found = false;
        for (const auto& child : (*d)["children"]) {
            // The empty default lets children without components pass through the loop.
            for (const auto& c : child.value("components", nlohmann::json::array())) {
                if (c["type"] == "AndroidCallBack") found = c["language"] == flavour;
            }
        }
        EXPECT_TRUE(found) << scene;
    }
}

TEST(SplashProgress, WithoutIsEnterTheBarCreepsJustAbove09AndStays) {
    ServicesFixture fx;
    engine::Node& panel = fx.scene.Root().CreateChild("SplashPanel");
    engine::Node& fill = panel.CreateChild("Fill");
    fill.AddComponent<engine::Image>();
    // The panel is built by hand because isEnter has to be false, which holds the bar back from
    // completing.
    SplashPanel::Setup setup;
    setup.slider = "Fill";
    setup.isEnter = false;
    auto& splash = panel.AddComponent<SplashPanel>(setup);
    splash.GoogleLoginCallback("USD");
    // Thirty seconds is far longer than a normal fill takes, so a bar that could still reach 1
    // would have done so.
    fx.RunSeconds(30);
    EXPECT_GT(splash.Progress(), 0.9f);
    EXPECT_LT(splash.Progress(), 0.91f);
    EXPECT_GT(splash.time, 2.0f) << "the fast phase counts its time";
    EXPECT_TRUE(splash.isStartTime) << "it never loads the game";
}
