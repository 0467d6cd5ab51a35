/*
 * Drives the settings dialog in scripted game runs: its switches, links, hidden controls, language
 * choice, opening and closing. Most tests let the board settle, press its gear, wait for the
 * opening animation and then read sprites, preferences, sounds and host calls. Reading the sounds,
 * calls or opened addresses also empties that record, so the order of the readings decides what a
 * later one contains. The flags in T, AndroidCallBack and GetLanguage are static and are set or
 * checked directly, next to what the scene shows. The last tests also send real pointer presses
 * and build the layouts of twelve languages.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../app/DriverFixture.h"
#include "../board/BoardScript.h"
#include "app/StarfoldGame.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/text/StringTable.h"
#include "engine/Services.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/layout/SceneLoader.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/AndroidCallBack.h"
#include "host/GetLanguage.h"
#include "host/T.h"
#include "screens/BGYYManger.h"
#include "screens/GameScenes.h"
#include "screens/StarMainMenuView.h"
#include "screens/StarSettingView.h"
#include "OpenDialogs.h"
#include "views/DialogHost.h"

namespace {

using json = nlohmann::json;

// The settings button of the board shown (each language has its own board).
std::string Gear(DriverRun& run) { return "GameRoot/Canvas/" + run.One("state\n")["view"].get<std::string>() + "/SettingBtn"; }
// Full paths from the scene root; unlike a relative path, they can go straight into a click
// command or into At.
const std::string kDialog = "GameRoot/Canvas/StarSettingView";
const std::string kMain = kDialog + "/Main";

// The scene the game has asked for and that loads before the next frame, if any.
std::vector<std::string> RequestedScene(DriverRun& run) {
    // Holds one name or none, so a test can compare with an empty list to say that no scene was
    // asked for. A name without a slash is kept whole, since rfind then gives npos and adding 1
    // wraps to 0.
    const auto& pending = run.driver.Game().GetServices().Scenes()->Pending();
    if (!pending) return {};
    return {pending->substr(pending->rfind('/') + 1)};
}

engine::Node* At(DriverRun& run, const std::string& path) { return run.driver.Game().GetScene().Root().Find(path); }

// A missing node counts as not shown, as does one below an inactive parent.
bool Shown(DriverRun& run, const std::string& path) {
    engine::Node* node = At(run, path);
    return node && node->ActiveInHierarchy();
}

// Needs a node that exists and has an image; neither is checked here, so a wrong path crashes
// instead of failing a comparison.
std::string Sprite(DriverRun& run, const std::string& path) { return At(run, path)->GetComponent<engine::Image>()->sprite; }

// Drops the arguments but keeps the order. Tests compare the whole list, so an extra call or a
// swapped pair fails as well as a missing one.
std::vector<std::string> Methods(const json& calls) {
    std::vector<std::string> methods;
    for (const auto& c : calls) methods.push_back(c["method"]);
    return methods;
}

// Opens the settings on a settled first level; the calls and sounds so far are dropped.
void OpenSettings(DriverRun& run) {
    // Run on its own before the click, because Gear asks the game which board is shown and that
    // should be answered once the level has settled.
    run.Run("wait 1\n");
    run.Run("click " + Gear(run) + "\nwait 0.5\ncalls\nsounds\n");
}

// Sends all the presses in one script with no frames in between; each one still counts towards the
// hidden control.
void PressCorner(DriverRun& run, int times) {
    std::string script;
    for (int i = 0; i < times; ++i) script += "click " + kMain + "/Corner\n";
    run.Run(script);
}

// Returns whether all three are shown and also fails if they disagree. With two of three visible,
// all is false and any is true, so the mismatch is reported even when the caller expects them
// hidden.
bool LanguageButtonsShown(DriverRun& run) {
    bool all = true, any = false;
    for (const char* b : {"Arab", "Indonesian", "English"}) {
        bool shown = Shown(run, kMain + "/Languages/" + b);
        all = all && shown;
        any = any || shown;
    }
    EXPECT_EQ(all, any) << "the three language buttons show together";
    return all;
}

// The first wait lets the closing animation finish. Until then the settings still count as open
// and a press on the gear does nothing.
void CloseAndReopen(DriverRun& run) { run.Run("click " + kMain + "/Close\nwait 0.5\nclick " + Gear(run) + "\nwait 0.5\n"); }

}  // namespace

TEST(Settings, AFreshInstallHasEverySwitchOnAndEachSwitchIsStoredAsText) {
    // The pointer refers to the static flag itself, so it shows the current value in either run.
    struct Row { const char* node; const char* key; bool* field; };
    for (Row row : {Row{"Music", "musicOn", &T::musicOn}, {"Sound", "soundsOn", &T::soundsOn},
                    {"Vibration", "shockOn", &T::shockOn}}) {
        // A new folder for each switch, living longer than both runs below: the second start finds
        // what the first one stored, and nothing carries over to the next switch.
        TempDir data;
        auto inData = [&](Options& o) { o.dataDir = data.Path().string(); };
        {
            // The inner block ends the first run before the second starts on the same folder.
            DriverRun run(1, inData);
            OpenSettings(run);
            for (const char* other : {"Music", "Sound", "Vibration"}) {
                EXPECT_EQ(Sprite(run, kMain + "/" + other + "/Switch"), "Image/ui/toggle_on") << other;
            }
            EXPECT_TRUE(T::musicOn && T::soundsOn && T::shockOn);
            // Read before the first press: an absent value means on, and merely opening the dialog
            // doesn't write the default.
            EXPECT_EQ(run.One(std::string("pref ") + row.key + "\n")["value"], nullptr) << "nothing stored until changed";
            run.Run("click " + kMain + "/" + row.node + "/Switch\n");
            EXPECT_FALSE(*row.field) << row.key;
            EXPECT_EQ(Sprite(run, kMain + "/" + row.node + "/Switch"), "Image/ui/toggle_off") << row.key;
            // The stored value is the text False, not a boolean, and switching back on below
            // stores the text True.
            EXPECT_EQ(run.One(std::string("pref ") + row.key + "\n")["value"], "False") << row.key;
        }
        // A later start reads the switch back off; the others stay on.
        DriverRun later(1, inData);
        OpenSettings(later);
        EXPECT_FALSE(*row.field) << row.key;
        EXPECT_EQ(Sprite(later, kMain + "/" + row.node + "/Switch"), "Image/ui/toggle_off") << row.key;
        // Pressing in the later run starts from the stored off state, so one press has to turn the
        // switch on.
        later.Run("click " + kMain + "/" + row.node + "/Switch\n");
        EXPECT_TRUE(*row.field) << row.key;
        EXPECT_EQ(later.One(std::string("pref ") + row.key + "\n")["value"], "True") << row.key;
    }
}

TEST(Settings, SoundsOffPlaysNoClickAndOnPlaysOneAndTheHostHearsOfIt) {
    DriverRun run(1, "script");
    OpenSettings(run);
    const std::string sound = "click " + kMain + "/Sound/Switch\n";
    // The switch takes effect before its own button sound is due: turning sounds off is silent,
    // while turning them on is heard.
    EXPECT_EQ(run.One(sound + "sounds\n")["sounds"], json::array()) << "switched off: silent";
    // Compares the complete call, so the host must get a real boolean, false here and true after
    // the next press.
    EXPECT_EQ(run.One("calls\n")["calls"], json::parse(R"([{"method": "audioSwitch", "args": [false]}])"));
    EXPECT_EQ(run.One(sound + "sounds\n")["sounds"], json::array({"Resources://Music/button"}));
    EXPECT_EQ(run.One("calls\n")["calls"], json::parse(R"([{"method": "audioSwitch", "args": [true]}])"));
    // With sounds off the other switches and the links are silent too.
    run.Run(sound);
    // The sound switch was pressed a third time just above, so it is off again for these two
    // presses.
    EXPECT_EQ(run.One("click " + kMain + "/Vibration/Switch\nclick " + kMain + "/Privacy\nsounds\n")["sounds"], json::array());
}

TEST(Settings, TheMusicSwitchStopsAndRestartsTheLoopingMusic) {
    DriverRun run(1, "script");
    OpenSettings(run);
    engine::SoundPlayer& player = run.driver.Game().Sound();
    // Without music playing at the start, the check for silence after the press would prove
    // nothing.
    ASSERT_FALSE(player.CurrentMusic().empty()) << "the level's music plays";
    // Only the music switch is off, so its button sound still plays; the two settings don't affect
    // each other.
    EXPECT_EQ(run.One("click " + kMain + "/Music/Switch\nsounds\n")["sounds"], json::array({"Resources://Music/button"}));
    EXPECT_TRUE(player.CurrentMusic().empty());
    // The order matters: the button sound is recorded first and the looping music starts after it.
    EXPECT_EQ(run.One("click " + kMain + "/Music/Switch\nsounds\n")["sounds"],
              json::array({"Resources://Music/button", "Music/bg"}));
    // The restarted music must have its reduced volume again, not merely be playing.
    EXPECT_FLOAT_EQ(player.MusicVolume(), 0.3f);
}

TEST(Settings, NineteenPressesShowNothingTheTwentiethShowsTheLanguageButtons) {
    DriverRun run(1, "script");
    OpenSettings(run);
    // Stops one press short, so the buttons appearing after the next single press pins the limit
    // at exactly 20.
    PressCorner(run, 19);
    EXPECT_FALSE(LanguageButtonsShown(run));
    EXPECT_EQ(run.One("sounds\n")["sounds"], json::array()) << "the hidden control makes no sound";
    PressCorner(run, 1);
    EXPECT_TRUE(LanguageButtonsShown(run));
    // The count goes back to zero as soon as the buttons are revealed, not just when the dialog is
    // reopened.
    EXPECT_EQ(OpenDialog<StarSettingView>("StarSettingView")->houmenCount, 0);
    // Closing and reopening hides them and starts the count again.
    CloseAndReopen(run);
    EXPECT_FALSE(LanguageButtonsShown(run));
    // With a count kept from before, these 19 presses could reach the limit too early.
    PressCorner(run, 19);
    EXPECT_FALSE(LanguageButtonsShown(run)) << "the count restarted at the reopening";
    PressCorner(run, 1);
    EXPECT_TRUE(LanguageButtonsShown(run));
}

TEST(Settings, EachLanguageButtonForcesItsChannel) {
    // A null message or scene means that none is expected, and a logIndex of 0 means that nothing
    // is stored, not that a zero is.
    struct Case { const char* button; Language language; const char* message; int logIndex; const char* scene; };
    for (Case c : {Case{"Arab", Language::Arabic, "forceArChannel", 0, nullptr},
                   {"Indonesian", Language::Indonesian, "forceIdChannel", 1, nullptr},
                   {"English", Language::English, nullptr, 0, "Game_English"}}) {
        DriverRun run(1, "script");
        OpenSettings(run);
        AndroidCallBack::language = Language::Korean;  // neither of the three
        // Set only after the settings are open, because the gear ignores presses while a level is
        // being finished. The language button must clear it.
        T::isnowGuoGuan = true;
        PressCorner(run, 20);
        // The calls command before the click empties the record, so the list read below holds only
        // what the language button sent.
        run.Run("calls\nclick " + kMain + "/Languages/" + c.button + "\n");
        EXPECT_TRUE(GetLanguage::isHouMen) << c.button;
        EXPECT_FALSE(T::isnowGuoGuan) << c.button;
        EXPECT_FALSE(T::isSettingPanel) << c.button;
        EXPECT_EQ(AndroidCallBack::language, c.language);
        EXPECT_EQ(run.driver.Game().GetServices().Strings().Language(), StringTableTag(c.language))
            << "texts opened from now on are the chosen language's";
        auto methods = Methods(run.One("calls\n")["calls"]);
        // Arabic and Indonesian are handed to the host with a message; English sends none and asks
        // for its scene directly.
        EXPECT_EQ(methods, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}) << c.button;
        json logIndex = run.One("pref SetLogIndex\n")["value"];
        EXPECT_EQ(logIndex, c.logIndex ? json(c.logIndex) : json(nullptr)) << c.button;
        // Read before any frames are run, since a pending scene is loaded ahead of the next frame
        // and would no longer be listed.
        EXPECT_EQ(RequestedScene(run), c.scene ? std::vector<std::string>{c.scene} : std::vector<std::string>{}) << c.button;
    }
}

TEST(Settings, OneLanguageChoicePerOpening) {
    DriverRun run(1, "script");
    OpenSettings(run);
    PressCorner(run, 20);
    // The closing calls command takes the first choice's message out of the record, so the empty
    // list below speaks for the two later presses alone.
    run.Run("click " + kMain + "/Languages/Arab\ncalls\n");
    run.Run("click " + kMain + "/Languages/Indonesian\nclick " + kMain + "/Languages/English\n");
    EXPECT_EQ(AndroidCallBack::language, Language::Arabic) << "the other two did nothing";
    EXPECT_EQ(run.One("calls\n")["calls"], json::array());
    // An Indonesian choice would have stored 1 here, so an absent value shows that the second
    // press was ignored completely.
    EXPECT_EQ(run.One("pref SetLogIndex\n")["value"], nullptr);
    EXPECT_TRUE(RequestedScene(run).empty());
    // A new opening allows a new choice.
    CloseAndReopen(run);
    // Reopening hides the buttons and resets the press count, so the full 20 presses are needed
    // again before a language can be chosen.
    PressCorner(run, 20);
    run.Run("click " + kMain + "/Languages/Indonesian\n");
    EXPECT_EQ(AndroidCallBack::language, Language::Indonesian);
    EXPECT_EQ(run.One("pref SetLogIndex\n")["value"], 1);
}

TEST(Settings, TheSecondHiddenSwitchNeedsMoreThanFivePressesOnEachControl) {
    // The scene follows the device's locale. Japanese has none of the three scenes to itself and
    // goes to the English one.
    for (auto [locale, scene] : {std::pair{"en_US", "Game_English"}, {"ar_EG", "Game_Arab"}, {"in_id", "Game_Indonesia"},
                                 {"ja_JP", "Game_English"}}) {
        // The init-capture makes a copy of the name, because C++17 doesn't let a lambda capture a
        // structured binding directly.
        DriverRun run(1, [locale = locale](Options& o) { o.locale = locale; });
        OpenSettings(run);
        T::isSettingPanel = true;
        std::string script;
        // Both controls need at least six presses. The title gets its six first and the badge
        // five, so the badge's next press is the one that completes the pair.
        for (int i = 0; i < 6; ++i) script += "click " + kMain + "/Title\n";
        for (int i = 0; i < 5; ++i) script += "click " + kMain + "/Badge\n";
        run.Run(script + "calls\n");
        EXPECT_TRUE(RequestedScene(run).empty()) << locale << ": the second control has only 5";
        EXPECT_FALSE(GetLanguage::isHouMen);
        run.Run("click " + kMain + "/Badge\n");
        EXPECT_EQ(RequestedScene(run), std::vector<std::string>{scene}) << locale;
        EXPECT_TRUE(GetLanguage::isHouMen);
        EXPECT_FALSE(T::isSettingPanel) << "the new scene's settings button must work";
        // The record was emptied after the first eleven presses, so these two calls come from the
        // deciding one, in this order.
        EXPECT_EQ(Methods(run.One("calls\n")["calls"]), (std::vector<std::string>{"destroyNative", "destroyBanner"}));
        EXPECT_TRUE(OpenDialog<StarSettingView>("StarSettingView")->isClick) << "once per run of the dialog";
        // Kept from before the scene change, to be compared with the instance found afterwards.
        BGYYManger* holder = BGYYManger::Instance;
        // The first frame loads the requested scene. One more is run before looking for the
        // holder, so that the new scene's own copy has had time to go.
        EXPECT_EQ(run.One("frames 1\nstate\n")["scene"], scene);
        run.Run("frames 1\n");
        EXPECT_EQ(BGYYManger::Instance, holder) << "the music holder outlives the scene";
        // The surviving holder sits at the top of the tree, outside GameRoot, while the copy that
        // belongs to the scene would be found below GameRoot.
        EXPECT_NE(At(run, "BGYYManger"), nullptr);
        EXPECT_EQ(At(run, "GameRoot/BGYYManger"), nullptr) << "the new scene's copy went";
    }
}

TEST(Settings, OpeningDuringALevelEndDoesNothing) {
    DriverRun run(1, "script");
    run.Run("wait 1\n" + BoardLine({"00........"}));
    StarGameMainView::Instance->SetTargetScore(0.0f);  // the level passes
    // The two readings at the end clear the sounds and calls of the tap, so that what is read
    // later belongs to the gear.
    run.Run("tap 0 9\nwait 0.5\nsounds\ncalls\n");
    ASSERT_TRUE(T::isnowGuoGuan) << "the level is being finished";
    run.Run("click " + Gear(run) + "\nframes 1\n");
    // Lists the dialogs on screen; empty means that the press opened nothing.
    EXPECT_EQ(run.One("visible\n")["visible"], json::array());
    EXPECT_EQ(run.One("sounds\n")["sounds"], json::array()) << "not even the button sound";
    // The flag must stay false as well. If the ignored press had set it, the gear would also
    // refuse the later press that has to work.
    EXPECT_FALSE(T::isSettingPanel);
    // Once the level is decided the button works again.
    run.Run("wait 3\n");
    // Confirms that the wait was long enough; otherwise the next press would be ignored for the
    // same reason as before.
    ASSERT_FALSE(T::isnowGuoGuan);
    run.Run("sounds\nclick " + Gear(run) + "\nframes 1\n");
    EXPECT_EQ(run.One("visible\n")["visible"], json::array({"StarSettingView"}));
}

TEST(Settings, OpeningTwiceWithoutClosingDoesNothing) {
    DriverRun run(1, "script");
    OpenSettings(run);
    EXPECT_TRUE(T::isSettingPanel);
    // Empties both records first and then presses again while the dialog is open, so any sound or
    // host call found below would come from that press.
    run.Run("calls\nsounds\nclick " + Gear(run) + "\nframes 1\n");
    EXPECT_EQ(run.One("sounds\n")["sounds"], json::array());
    EXPECT_EQ(run.One("calls\n")["calls"], json::array());
    engine::Node* canvas = At(run, "GameRoot/Canvas");
    int dialogs = 0;
    // Counts the nodes under the canvas instead of the visible names, so a second copy that is
    // hidden would be noticed too.
    for (std::size_t i = 0; i < canvas->ChildCount(); ++i) dialogs += canvas->Child(i)->Name() == "StarSettingView";
    EXPECT_EQ(dialogs, 1);
}

TEST(Settings, TheTemplateFollowsTheReceiversLanguage) {
    // Each language's own settings layout, or the board's, in the receiver's language.
    struct Case { Language language; const char* title; };
    // These titles are in the chosen language although the board was loaded before the change.
    for (Case c : {Case{Language::Indonesian, "Pengaturan"}, {Language::Arabic, "الإعدادات"},
                   {Language::English, "Settings"}, {Language::Japanese, "設定"}}) {
        DriverRun run(1, "script");
        run.Run("wait 1\n");
        // Changes the language after the board has loaded and before the gear is pressed, as the
        // dialog picks its layout on opening. Gear still works because it asks for the board
        // actually shown.
        AndroidCallBack::UseLanguage(c.language, run.driver.Game().GetServices().Strings());
        run.Run("click " + Gear(run) + "\nwait 0.5\n");
        ASSERT_TRUE(Shown(run, kDialog)) << LanguageName(c.language);
        EXPECT_EQ(At(run, kMain + "/Title")->GetComponent<engine::Text>()->text, c.title) << LanguageName(c.language);
    }
}

TEST(Settings, CloseHidesAfterTheAnimationAndReopeningShowsTheSameDialog) {
    // Cash mode changes which calls go to the host, not the animation or the reuse of the dialog.
    for (bool cash : {false, true}) {
        DriverRun run(1, [cash](Options& o) { o.cash = cash; });
        run.Run("wait 1\ncalls\n");
        run.Run("click " + Gear(run) + "\n");
        // Read right after the press with no frame run, while the scale is still at its start
        // value.
        EXPECT_FLOAT_EQ(At(run, kMain)->scale.x, 0.0f) << "pops in from nothing";
        run.Run("frames 1\n");
        auto opening = cash ? std::vector<std::string>{"showNative", "destroyBanner", "getUserId"}
                            : std::vector<std::string>{"showNative", "destroyBanner"};  // no user id outside cash mode
        EXPECT_EQ(Methods(run.One("calls\n")["calls"]), opening) << "cash " << cash;
        // 0.3 seconds is inside the closing animation: the dialog is still visible, the flag still
        // set and the sound not yet played. The 0.2 seconds added below take it past the end.
        run.Run("wait 0.5\nsounds\nclick " + kMain + "/Close\nwait 0.3\n");
        EXPECT_EQ(run.One("sounds\n")["sounds"], json::array()) << "the click comes at the end of the animation";
        EXPECT_TRUE(T::isSettingPanel);
        EXPECT_EQ(run.One("visible\n")["visible"], json::array({"StarSettingView"}));
        run.Run("wait 0.2\n");
        EXPECT_EQ(run.One("sounds\n")["sounds"], json::array({"Resources://Music/button"}));
        EXPECT_EQ(run.One("visible\n")["visible"], json::array());
        EXPECT_FALSE(T::isSettingPanel);
        auto methods = Methods(run.One("calls\n")["calls"]);
        // The banner comes back only outside cash mode, and it is asked for before the native ad
        // is removed.
        auto expected = cash ? std::vector<std::string>{"destroyNative"} : std::vector<std::string>{"showBanner", "destroyNative"};
        EXPECT_EQ(methods, expected) << "cash " << cash;
        engine::Node* first = At(run, kDialog);
        run.Run("click " + Gear(run) + "\nwait 0.5\n");
        // The same node is found again, because closing hides the dialog and reopening shows it
        // instead of building a new one.
        EXPECT_EQ(At(run, kDialog), first);
        EXPECT_EQ(Methods(run.One("calls\n")["calls"]), (std::vector<std::string>{"showNative", "destroyBanner"}))
            << "the user id is asked once";
        EXPECT_FLOAT_EQ(At(run, kMain)->scale.x, 1.0f);
        // The lock set for closing has to be released again, or the reopened dialog couldn't be
        // closed.
        EXPECT_TRUE(OpenDialog<StarSettingView>("StarSettingView")->canClick);
    }
}

TEST(Settings, TheUserIdShowsOnlyWhenTheReceiverAllowsIt) {
    {
        DriverRun run(1, "script");
        // Both answers are given before the settings open, since the dialog asks for the id on its
        // first opening.
        run.Run("answer isIBU true\nanswer getUserId \"u-42\"\n");
        OpenSettings(run);
        ASSERT_TRUE(Shown(run, kMain + "/UserID"));
        EXPECT_EQ(run.One("text " + kMain + "/UserID\n")["text"], "u-42");
    }
    DriverRun plain(1, "script");
    // The host would give an id here too, so the hidden label results from the missing permission
    // and not from an empty id.
    plain.Run("answer getUserId \"u-42\"\n");
    OpenSettings(plain);
    EXPECT_FALSE(AndroidCallBack::showUserId);
    EXPECT_FALSE(Shown(plain, kMain + "/UserID"));
}

TEST(Settings, TheLinksOpenTheConfiguredPages) {
    // The addresses are start options of the game, so they have to be set before the run begins.
    DriverRun run(1, [](Options& o) {
        o.privacyUrl = "https://example.org/privacy";
        o.termsUrl = "https://example.org/terms";
    });
    OpenSettings(run);
    EXPECT_EQ(run.One("click " + kMain + "/Privacy\nurls\n")["urls"], json::array({"https://example.org/privacy"}));
    // Holds only the second page, because reading the addresses for the first link emptied that
    // record.
    EXPECT_EQ(run.One("click " + kMain + "/Terms\nurls\n")["urls"], json::array({"https://example.org/terms"}));
    // One button sound for each link; sounds were last read when the settings opened, so both are
    // still in the record.
    EXPECT_EQ(run.One("sounds\n")["sounds"], json::array({"Resources://Music/button", "Resources://Music/button"}));
}

TEST(Settings, WithoutConfiguredAddressesTheLinksOpenTheShippedPages) {
    DriverRun run;
    OpenSettings(run);
    // Both links are pressed before a single reading, so the addresses come in the order of the
    // presses.
    auto urls = run.One("click " + kMain + "/Privacy\nclick " + kMain + "/Terms\nurls\n")["urls"];
    // Stops the test here if an address is missing, as the loop below indexes both entries.
    ASSERT_EQ(urls.size(), 2u);
    for (auto [url, page] : {std::pair{urls[0].get<std::string>(), "Legal/privacy.html"}, {urls[1].get<std::string>(), "Legal/terms.html"}}) {
        const std::string file = std::filesystem::path(STARFOLD_ASSET_DIR) / page;
        // The expected path is normalised, so an asset folder written with dot segments still
        // gives the address the game opens. The last check makes sure that the page really is
        // among the assets.
        EXPECT_EQ(url, "file://" + std::filesystem::path(file).lexically_normal().string());
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
    }
}

TEST(Settings, TheMusicHolderPlaysAndPausesItsSource) {
    DriverRun run;
    run.Run("wait 0.1\n");
    ASSERT_NE(BGYYManger::Instance, nullptr);
    engine::SoundPlayer& player = run.driver.Game().Sound();
    // The empty name after pausing shows that the music really stopped, so the name found after
    // PlayAudio must come from a new start.
    BGYYManger::Instance->PauseAudio();
    EXPECT_TRUE(player.CurrentMusic().empty());
    BGYYManger::Instance->PlayAudio();
    EXPECT_EQ(player.CurrentMusic(), BGYYManger::kMusic);
}

TEST(MainMenu, ReadsTheSavedScoreAndKnowsTheConfigurationCopy) {
    DriverRun run(1, "script");
    // The score is stored before the frame is run, which gives the menu a chance to read it.
    run.Run("setpref Score int 1234\nframes 1\n");
    ASSERT_NE(StarMainMenuView::Instance, nullptr);
    // The configuration copy lies in the run's own data folder, so the expected path is built from
    // that.
    EXPECT_EQ(StarMainMenuView::Instance->_txtPath, (run.data.Path() / "StarData.txt").string());
    EXPECT_EQ(T::score, 1234);
}

// Presses reach the gear and the hidden controls through the real input path: nothing lies over them.
TEST(Settings, RealPressesReachTheGearAndTheHiddenControls) {
    DriverRun run(1, "script");
    run.Run("wait 1\n");
    // Presses and releases at the node's current position on the canvas. The game itself decides
    // what lies under that point, so a control covered by another would not react, whereas a click
    // command names its target.
    auto press = [&](const std::string& path) {
        engine::Vec2 at = engine::WorldToCanvas(At(run, path)->WorldPosition());
        run.driver.Game().PointerDown(at);
        run.driver.Game().PointerUp(at);
    };
    press(Gear(run));
    run.Run("wait 0.5\n");
    ASSERT_EQ(run.One("visible\n")["visible"], json::array({"StarSettingView"}));
    // Uses the dialog's own limit, so this test follows a change of that number.
    for (int i = 0; i < StarSettingView::kHiddenPresses; ++i) press(kMain + "/Corner");
    EXPECT_TRUE(LanguageButtonsShown(run));
    // Takes turns between the two controls, since their counts are separate and need not be filled
    // one after the other.
    for (int i = 0; i < 6; ++i) {
        press(kMain + "/Title");
        press(kMain + "/Badge");
    }
    EXPECT_TRUE(OpenDialog<StarSettingView>("StarSettingView")->isClick);
    // Closing must still work by a real press after the hidden switch has been set off.
    press(kMain + "/Close");
    run.Run("wait 0.5\n");
    EXPECT_EQ(run.One("visible\n")["visible"], json::array());
}

TEST(Settings, EveryLanguageLayoutHasEveryControlAndItsOwnTexts) {
    struct Variant { Language language; const char* title; const char* privacy; };
    DriverRun run;
    run.Run("wait 1\n");
    std::vector<std::string> warnings;
    // Collects everything above the plain log level while the layouts are built. A control that
    // the dialog names but the layout lacks is logged, so it ends up in this list.
    int listener = engine::Log::AddListener([&](const engine::LogMessage& m) {
        if (m.type != engine::LogType::Log) warnings.push_back(m.message);
    });
    engine::Node* canvas = At(run, "GameRoot/Canvas");
    const engine::Services& services = run.driver.Game().GetServices();
    for (Variant v : {Variant{Language::English, "Settings", "Privacy Policy"},
                      {Language::Indonesian, "Pengaturan", "Kebijakan Privasi"},
                      {Language::Arabic, "الإعدادات", "سياسة الخصوصية"},
                      {Language::Japanese, "設定", "プライバシーポリシー"},
                      {Language::Korean, "설정", "개인정보 처리방침"},
                      {Language::Hindi, "सेटिंग्स", "गोपनीयता नीति"},
                      {Language::Portuguese, "Configurações", "Política de Privacidade"},
                      {Language::Filipino, "Mga Setting", "Patakaran sa Privacy"},
                      {Language::Malayan, "Tetapan", "Dasar Privasi"},
                      {Language::Thai, "การตั้งค่า", "นโยบายความเป็นส่วนตัว"},
                      {Language::Chinese, "设置", "隐私政策"},
                      {Language::Russia, "Настройки", "Политика конфиденциальности"}}) {
        // Made live, so the dialog binds every control it names (a missing one is logged), in its language.
        services.Strings().SetLanguage(std::string(StringTableTag(v.language)));
        // The layout is chosen by the language's flavour name, while the texts come from the
        // string table, whose language was set just before; both have to match for the expected
        // title.
        const std::string path = DialogHost::LayoutOf(services.Assets(), "StarSettingView", std::string(FlavourName(v.language)));
        engine::Node* tree = services.Layouts().Instantiate(path, *canvas);
        // Stops the test at once when a layout can't be built, because the lines below use the
        // tree without checking it.
        ASSERT_TRUE(tree) << path;
        EXPECT_EQ(tree->Find("Main/Title")->GetComponent<engine::Text>()->text, v.title) << path;
        EXPECT_EQ(tree->Find("Main/Privacy/Label")->GetComponent<engine::Text>()->text, v.privacy) << path;
        const bool rightToLeft = v.language == Language::Arabic;
        // Arabic reads from right to left, so its close button lies left of the anchor, at a
        // negative x; for the other eleven languages x must not be negative.
        EXPECT_EQ(tree->Find("Main/Close")->rect.anchoredPosition.x < 0, rightToLeft) << path << ": close on the reading end";
        // Removes the tree before the next language is built, so the copies don't pile up under
        // the canvas.
        run.driver.Game().GetScene().Destroy(*tree);
    }
    // The listener writes to the local list by reference, so it must be removed before the test
    // returns; a later log message would otherwise write to a destroyed vector.
    engine::Log::RemoveListener(listener);
    EXPECT_TRUE(warnings.empty()) << (warnings.empty() ? "" : warnings.front());
}

TEST(Settings, TheArabicDialogUsesRightToLeftSwitches) {
    DriverRun run(1, "script");
    run.Run("wait 1\n");
    // The language has to be set before the gear is pressed, so that the dialog opens in its
    // Arabic form.
    AndroidCallBack::UseLanguage(Language::Arabic, run.driver.Game().GetServices().Strings());
    run.Run("click " + Gear(run) + "\nwait 0.5\nclick " + kMain + "/Sound/Switch\n");
    // The untouched music switch and the sound switch just turned off cover both states of the
    // mirrored picture.
    EXPECT_EQ(Sprite(run, kMain + "/Music/Switch"), "Image/ui/toggle_on_rtl");
    EXPECT_EQ(Sprite(run, kMain + "/Sound/Switch"), "Image/ui/toggle_off_rtl");
}
