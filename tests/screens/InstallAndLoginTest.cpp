// The app-install task, its reward offer, the login callback and the prize
// address form, each driven as the host and the player drive them.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "../LogWatch.h"
#include "../Pictures.h"
#include "../LoopbackServer.h"
#include "../app/DriverFixture.h"
#include "app/StarfoldGame.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/prefs/PrefStore.h"
#include "board/StarGameMainView.h"
#include "engine/Services.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Scene.h"
#include "engine/text/Base64.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "host/AndroidCallBack.h"
#include "hostapp/DesktopHost.h"
#include "screens/InstallPanel.h"
#include "screens/InstallRewardPanel.h"
#include "screens/WeChatCallBack.h"

namespace {

// Unlike the dialogs, the install panel hangs directly under GameRoot and not under the canvas.
constexpr const char* kButton = "GameRoot/InstallPanel/Card/Button";
constexpr const char* kIcon = "GameRoot/InstallPanel/Card/Icon";

// Lists the host calls in the order they were made and uses the record up. Tests therefore also
// call it and drop the result, to begin a fresh span before the step they check.
std::vector<std::string> CalledMethods(DriverRun& run) {
    std::vector<std::string> methods;
    auto answer = run.One("calls\n");
    for (const auto& call : answer["calls"]) {
        std::string method = call["method"];
        // A match at position 0 means the name begins with "report"; such calls are left out so
        // that they don't disturb exact comparisons.
        if (method.rfind("report", 0) != 0) methods.push_back(method);
    }
    return methods;
}

// Uses the record up as well, whatever the answer. Two checks in a row look at two different
// spans, so several names from one span must be searched in a single CalledMethods result.
bool Called(DriverRun& run, const std::string& method) {
    auto methods = CalledMethods(run);
    return std::find(methods.begin(), methods.end(), method) != methods.end();
}

// "(none)" tells a pref that was not written from one stored as an empty text, a difference the
// login and logout tests depend on. Suits text prefs alone, since a number would make get throw.
std::string Pref(DriverRun& run, const std::string& key) {
    auto value = run.One("pref " + key + "\n")["value"];
    return value.is_null() ? "(none)" : value.get<std::string>();
}

// Binary mode keeps the picture's bytes unchanged on platforms that translate line ends. A file
// that can't be opened gives an empty string.
std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string IconSprite(DriverRun& run) {
    engine::Node* icon = run.driver.Game().GetScene().Root().Find(kIcon);
    return icon ? icon->GetComponent<engine::Image>()->sprite : "(no icon)";
}

}  // namespace

TEST(WeChatCallBack, LogoutEmptiesTheAccountAndChangesNothingElse) {
    DriverRun run(1, "script");
    run.Run("setpref UserWeChat string http://a/b.png\nsetpref UserName string Ana\nsetpref peopleInput string Ana Lima\n"
            "wait 1\n");
    StarGameMainView::Instance->TakeLoginGold(7);
    CalledMethods(run);
    run.Run("host WeChatCallBack wxCallBack exit\nframes 1\n");
    EXPECT_EQ(Pref(run, "UserWeChat"), "");
    EXPECT_EQ(Pref(run, "UserName"), "");
    EXPECT_EQ(Pref(run, "peopleInput"), "Ana Lima");
    EXPECT_EQ(StarGameMainView::Instance->LoginGold(), 7);
    EXPECT_EQ(CalledMethods(run), (std::vector<std::string>{"destroyNative", "logoutWX"}));
    run.Run("wait 2\n");
    EXPECT_FALSE(Called(run, "openGame")) << "a logout loads no avatar";
}

TEST(WeChatCallBack, ALoginStoresTheAccountAndSetsTheGoldAMalformedOneNothing) {
    struct Case {
        const char* text;
        bool stored;
        const char* name;
        int gold;
    };
    for (const Case& c : {
             Case{"file:///nowhere/a.png,Ana,120", true, "Ana", 120},
             Case{"file:///nowhere/a.png,Ana,-3", true, "Ana", -3},
             Case{"file:///nowhere/a.png,Some,Name,120", false, "", 7},
             Case{"file:///nowhere/a.png,Ana,120,", false, "", 7},
             Case{"file:///nowhere/a.png,Ana", false, "", 7},
             Case{"file:///nowhere/a.png,Ana,12x", false, "", 7},
             Case{"file:///nowhere/a.png,Ana,", false, "", 7},
             Case{"file:///nowhere/a.png,Ana,99999999999", false, "", 7},
         }) {
        SCOPED_TRACE(c.text);
        DriverRun run(1, "script");
        run.Run("wait 1\n");
        StarGameMainView::Instance->TakeLoginGold(7);
        run.Run(std::string("host WeChatCallBack wxCallBack ") + c.text + "\nframes 1\n");
        EXPECT_EQ(StarGameMainView::Instance->LoginGold(), c.gold);
        EXPECT_EQ(Pref(run, "UserWeChat"), c.stored ? "file:///nowhere/a.png" : "(none)");
        EXPECT_EQ(Pref(run, "UserName"), c.stored ? c.name : "(none)");
        // The avatar load starts all the same, and the game says it is open after it.
        ASSERT_TRUE(FramesUntilAnswered(run));
        run.Run("wait 1.6\n");
        EXPECT_TRUE(Called(run, "openGame"));
    }
}

TEST(WeChatCallBack, AnAvatarThatCannotBeHadStillOpensTheGameOneAndAHalfSecondsLater) {
    // Gives an address on this machine from which no avatar can be loaded. The other two are an
    // address with the ftp scheme and one with no scheme at all.
    RawPort closed(false);
    for (const std::string& avatar : {closed.Url(), std::string("ftp://127.0.0.1/a.png"), std::string("a.png")}) {
        SCOPED_TRACE(avatar);
        DriverRun run(1, "script");
        run.Run("wait 1\n");
        // Must exist before the message is sent, because a refused address may be logged within
        // the very next frame.
        LogWatch refused("login avatar");
        run.Run("host WeChatCallBack wxCallBack " + avatar + ",Ana,5\nframes 1\n");
        ASSERT_TRUE(FramesUntilAnswered(run));
        // Empties the record, so the two checks below see nothing but what follows the load's end.
        CalledMethods(run);
        // 1.45 s and then 0.1 s more put the checks on either side of the 1.5 s delay.
        run.Run("wait 1.45\n");
        EXPECT_FALSE(Called(run, "openGame"));
        run.Run("wait 0.1\n");
        EXPECT_TRUE(Called(run, "openGame"));
        EXPECT_EQ(WeChatCallBack::instance->AvatarSprite(), "");
        EXPECT_FALSE(refused.seen.empty()) << "the failed or refused avatar is logged";
        // The account is stored although its picture failed.
        EXPECT_EQ(Pref(run, "UserName"), "Ana");
    }
}

TEST(WeChatCallBack, AnEndlessOrHugeAvatarIsCutAtItsLimitAndTheGameOpensAllTheSame) {
    TempDir files;
    const auto pipe = files.Path() / "avatar.png";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const auto huge = files.Path() / "huge.png";
    std::ofstream(huge, std::ios::binary) << PngHeader(16000, 16000);
    const auto large = files.Path() / "large.png";
    std::ofstream(large, std::ios::binary) << std::string(engine::PictureStore::kMaxFileBytes + 1, 'x');
    AnsweringServer endless;
    endless.AnswerEndlessly();
    struct Case {
        std::string avatar;
        std::string why;
    };
    for (const Case& c : {
             Case{"file:///dev/zero", "not a regular file"},
             Case{"file://" + pipe.string(), "not a regular file"},
             Case{"file://" + large.string(), "larger than"},
             Case{endless.Url("/avatar.png"), "larger than"},
             Case{"file://" + huge.string(), "16000 x 16000 pixels: larger than 2048 pixels a side"},
         }) {
        SCOPED_TRACE(c.avatar);
        DriverRun run(1, "script");
        run.Run("wait 1\n");
        LogWatch refused(c.why);
        run.Run("host WeChatCallBack wxCallBack " + c.avatar + ",Ana,5\nframes 1\n");
        ASSERT_TRUE(FramesUntilAnswered(run));
        CalledMethods(run);
        run.Run("wait 1.6\n");
        EXPECT_TRUE(Called(run, "openGame"));
        EXPECT_EQ(WeChatCallBack::instance->AvatarSprite(), "");
        EXPECT_EQ(refused.seen.size(), 1u) << "the refusal is logged with its reason";
        EXPECT_EQ(Pref(run, "UserName"), "Ana") << "the account is taken all the same";
    }
}

TEST(WeChatCallBack, TheDesktopHostsAvatarIsServedLoadedAndShownWithTheAccount) {
    DriverRun run;
    // No login is sent by this test: it comes from the desktop host itself, which needs these two
    // seconds.
    run.Run("wait 2.1\n");
    ASSERT_TRUE(FramesUntilAnswered(run));
    DesktopHost& desktop = *run.driver.Game().Desktop();
    EXPECT_EQ(Pref(run, "UserWeChat"), desktop.AvatarUrl());
    // A match at position 0 checks the start alone, because the port after it can differ.
    EXPECT_EQ(desktop.AvatarUrl().rfind("http://127.0.0.1:", 0), 0u);
    EXPECT_EQ(Pref(run, "UserName"), DesktopHost::kAccountName);
    const std::string sprite = WeChatCallBack::instance->AvatarSprite();
    // Looks the sprite's name up among the loaded pictures; a null result means the name was set
    // without its pixels.
    const auto* pixels = run.driver.Game().GetServices().Assets().Pictures().Find(sprite);
    ASSERT_TRUE(pixels) << sprite;
    EXPECT_EQ(pixels->width, 256);
    EXPECT_EQ(pixels->height, 256);
    run.Run("wait 1.6\n");
    EXPECT_TRUE(Called(run, "openGame"));
    // The settings show the account: its picture and its name.
    run.Run("click GameRoot/Canvas/StarGameMainView_English/SettingBtn\nwait 0.6\n");
    engine::Node* avatar = run.driver.Game().GetScene().Root().Find("GameRoot/Canvas/StarSettingView/Main/Avatar");
    ASSERT_TRUE(avatar);
    EXPECT_TRUE(avatar->ActiveInHierarchy());
    // The settings must use the very picture the login loaded, and not a default one.
    EXPECT_EQ(avatar->GetComponent<engine::Image>()->sprite, sprite);
    EXPECT_EQ(run.One("text GameRoot/Canvas/StarSettingView/Main/AccountName\n")["text"], DesktopHost::kAccountName);
}

TEST(WeChatCallBack, TheDesktopHostsLoginSentDuringTheSplashWaitsForTheGameScene) {
    // Declared before the game, so it is destroyed after it and the data folder outlives the
    // game's use of it.
    TempDir data;
    DesktopHost::Settings settings;
    settings.accountLoginSeconds = 0.0;  // long before the game scene
    StarfoldGame::Config config;
    config.dataDir = data.Path();
    config.splash = true;
    // The host is handed over to the config and moves into the game with it, so the settings have
    // to be complete by this line.
    config.host = std::make_unique<DesktopHost>(settings);
    StarfoldGame game(std::move(config));
    game.Begin();
    // 240 frames of 16667 microseconds make about four seconds, enough to get through the splash
    // and into the game scene.
    for (int frame = 0; frame < 4 * 60; ++frame) game.Frame(16667);
    EXPECT_EQ(game.SceneName(), "Game_English");
    // The login was due at 0 s, before the scene could take it, so a stored name shows that the
    // message was held back and not lost.
    EXPECT_EQ(game.Prefs().GetString("UserName"), DesktopHost::kAccountName);
}

TEST(InstallPanel, EachStateOfTheButtonSendsItsRequestAndTheClaimClosesThePanel) {
    struct Case {
        const char* state;
        std::vector<std::string> sent;
        bool staysOpen;
    };
    // The host's state text chooses the request: "-1", "1" and "2" each send their own, and "0"
    // sends none. Just "2", the claim, closes the panel as well.
    for (const Case& c : {
             Case{"-1", {"onIconClicked"}, true},
             Case{"1", {"startTargetApk"}, true},
             Case{"2", {"getHB"}, false},
             Case{"0", {}, true},
         }) {
        SCOPED_TRACE(c.state);
        DriverRun run(1, "script");
        run.Run("wait 1\n");
        InstallPanel& panel = *InstallPanel::instance;
        // The state is set before opening and before the click, which reads it to choose the
        // request.
        panel.iconState = c.state;
        panel.GameActive(true);
        // Open and closed are positions here: x is 0 when open and kOffScreenX when put away.
        EXPECT_EQ(panel.GetNode().rect.anchoredPosition.x, 0.0f);
        // Drops the calls made while opening, so the next reading belongs to the click.
        CalledMethods(run);
        run.Run(std::string("click ") + kButton + "\nframes 1\n");
        auto sent = CalledMethods(run);
        // showNative may come along with the click but is not the button's request, so it is taken
        // out before the exact comparison.
        std::erase(sent, "showNative");
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(panel.isOpen, c.staysOpen);
        EXPECT_EQ(panel.GetNode().rect.anchoredPosition.x, c.staysOpen ? 0.0f : InstallPanel::kOffScreenX);
        // The claim has already closed the panel, so there is no close control left to press.
        if (!c.staysOpen) continue;
        run.Run("click GameRoot/InstallPanel/Card/Close\nframes 1\n");
        EXPECT_FALSE(panel.isOpen) << "the close control puts the task away";
        sent = CalledMethods(run);
        std::erase(sent, "showNative");
        EXPECT_TRUE(sent.empty()) << "and asks the host for nothing";
    }
}

TEST(InstallPanel, TheHostsIconOpensThePanelABrokenOneIsLoggedAndTheIconStays) {
    const std::string png = FileBytes(engine::AssetStore::DefaultRoot() / "HostApp/Pictures/app_icon.png");
    DriverRun run(1, "script");
    run.Run("wait 1\n");
    const std::string shipped = IconSprite(run);
    for (const std::string& broken : {std::string("not base64!"), std::string("iVBORw0KGgo="), engine::EncodeBase64("GIF89a"),
                                     std::string("")}) {
        SCOPED_TRACE(broken);
        LogWatch logged("icon");
        run.Run("host InstallPanel GetIconSprite " + broken + "\nframes 1\n");
        ASSERT_TRUE(FramesUntilAnswered(run));
        EXPECT_EQ(IconSprite(run), shipped);
        EXPECT_FALSE(InstallPanel::instance->isOpen);
        EXPECT_EQ(logged.seen.size(), 1u);
    }
    run.Run("host InstallPanel GetIconSprite " + engine::EncodeBase64(png) + "\nframes 1\n");
    ASSERT_TRUE(FramesUntilAnswered(run));
    EXPECT_TRUE(InstallPanel::instance->isOpen);
    const std::string shown = IconSprite(run);
    EXPECT_NE(shown, shipped);
    const auto* pixels = run.driver.Game().GetServices().Assets().Pictures().Find(shown);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width, 122);
    // A broken one after a good one keeps the good one.
    run.Run("host InstallPanel GetIconSprite %%%\nframes 1\n");
    ASSERT_TRUE(FramesUntilAnswered(run));
    EXPECT_EQ(IconSprite(run), shown);
}

TEST(InstallPanel, TheDesktopHostsTaskPaysOnceAndItsCoinResultClosesThePanel) {
    DriverRun run(1, [](Options& o) { o.fillRate = 1.0; });
    // The traffic button, offered after the first withdrawal, opens the host's app box.
    run.Run("wait 1\nhost AndroidCallBack HaveCompletedTX\nwait 0.1\nclick "
            "GameRoot/Canvas/StarGameMainView_English/Offer/DaiLiang\nwait 0.5\nclick HostApp/Page/Close\nwait 0.5\n");
    ASSERT_TRUE(FramesUntilAnswered(run));
    ASSERT_TRUE(InstallPanel::instance->isOpen) << "the app box sends the task's icon";
    DesktopHost& desktop = *run.driver.Game().Desktop();
    const int before = desktop.Account().Coins();
    run.Run(std::string("click ") + kButton + "\nwait 1.5\n");
    const int paid = desktop.Account().Coins() - before;
    EXPECT_GT(paid, 0);
    EXPECT_FALSE(InstallPanel::instance->isOpen);
    // The reward dialog says what was paid; the offer of more waits under it.
    // (The first reward dialog ever shows its new-item part.)
    EXPECT_EQ(run.One("text GameRoot/Canvas/RewardPanel/Panel/FirstMain/b_2\n")["text"], "+" + std::to_string(paid));
    auto visible = run.One("visible\n")["visible"];
    EXPECT_NE(std::find(visible.begin(), visible.end(), InstallRewardPanel::kName), visible.end()) << visible;
    // A second claim of the same task is refused, and pays nothing.
    InstallPanel::instance->GameActive(true);
    run.Run(std::string("click ") + kButton + "\nwait 1.5\n");
    EXPECT_EQ(desktop.Account().Coins() - before, paid);
    // Any coin result of the host closes the panel.
    InstallPanel::instance->GameActive(true);
    run.Run("host AndroidCallBack onCoinCallBack 10,0,5\nframes 1\n");
    EXPECT_FALSE(InstallPanel::instance->isOpen);
}

TEST(InstallRewardPanel, OkTakesNothingMoreDoubleAnswersAsItsVideoDid) {
    struct Case {
        const char* result;
        bool open;
    };
    // The two spellings of the error keep the offer open for another try, while a success and a
    // missing video both close it.
    for (const Case& c : {Case{"suss", false}, Case{"error", true}, Case{"NoAd", false}, Case{"Error", true}}) {
        SCOPED_TRACE(c.result);
        DriverRun run(1, "script");
        run.Run("answer isRewardAdReady true\nwait 1\n");
        // State "2" makes the button a claim, and the claim brings up the offer that is clicked
        // below.
        InstallPanel::instance->iconState = "2";
        InstallPanel::instance->GameActive(true);
        run.Run(std::string("click ") + kButton + "\nwait 0.5\nclick GameRoot/Canvas/InstallRewardPanel/Body/Double\n"
                "frames 1\n");
        EXPECT_TRUE(AndroidCallBack::isDouble);
        // Reading the calls here also clears them, so the check after the second press can find
        // nothing but a new request.
        auto sent = CalledMethods(run);
        EXPECT_NE(std::find(sent.begin(), sent.end(), "playRewardedVideo"), sent.end());
        // A press while the video is out asks for nothing more.
        run.Run("click GameRoot/Canvas/InstallRewardPanel/Body/Double\nframes 1\n");
        EXPECT_FALSE(Called(run, "playRewardedVideo"));
        run.Run(std::string("host AndroidCallBack onVideoCoinsCallBack ") + c.result + "\nframes 1\n");
        auto* panel = run.driver.Game().GetScene().Root().Find("GameRoot/Canvas/InstallRewardPanel");
        EXPECT_EQ(panel->ActiveInHierarchy(), c.open);
    }
    DriverRun run(1, "script");
    run.Run("wait 1\n");
    InstallPanel::instance->iconState = "2";
    InstallPanel::instance->GameActive(true);
    // Leftovers of a reward, 1 + 2 + 3 = 6, and a set double flag are planted so that OK visibly
    // has to clear both.
    AndroidCallBack::SaveReward(1.0, 2.0, 3.0);
    AndroidCallBack::isDouble = true;
    run.Run(std::string("click ") + kButton + "\nwait 0.5\nclick GameRoot/Canvas/InstallRewardPanel/Body/OK\nwait 0.5\n");
    EXPECT_FALSE(AndroidCallBack::isDouble);
    EXPECT_EQ(AndroidCallBack::a + AndroidCallBack::b + AndroidCallBack::c, 0.0);
    EXPECT_FALSE(run.driver.Game().GetScene().Root().Find("GameRoot/Canvas/InstallRewardPanel")->ActiveInHierarchy());
    EXPECT_FALSE(Called(run, "playRewardedVideo"));
}

TEST(AddressUI, TheFormShowsWhatWasSavedAndSavesWhatIsTyped) {
    struct Case {
        const char* name;
        std::string people, phone, address;
        std::string storedPeople;
    };
    // Texts are stored as typed, with outer and double spaces, markup and Arabic letters intact.
    // The one repair is for bytes that are not UTF-8: the lone 0xFF becomes EF BF BD, the
    // replacement character U+FFFD. That is why the people field has a separate expected value.
    for (const Case& c : {
             Case{"an empty form stores three empty texts", "", "", "", ""},
             Case{"as typed", "  Ana  Lima ", "+62 812", "<b>Jl. Merdeka</b> 1", "  Ana  Lima "},
             Case{"Arabic", "أحمد", "0501234567", "دبي", "أحمد"},
             Case{"not UTF-8 is repaired", "Ana\xff", "1", "2", "Ana\xEF\xBF\xBD"},
         }) {
        SCOPED_TRACE(c.name);
        DriverRun run(1, "script");
        // Old values are saved before the game starts so that the form has something to show. The
        // form is reached through the settings, with 0.6 s after each click for the dialog to
        // open.
        run.Run("setpref peopleInput string Old Name\nsetpref phoneInput string 000\nsetpref addressInput string Old St\n"
                "wait 1\nclick GameRoot/Canvas/StarGameMainView_English/SettingBtn\nwait 0.6\n"
                "click GameRoot/Canvas/StarSettingView/Main/Address\nwait 0.6\n");
        engine::Node& form = *run.driver.Game().GetScene().Root().Find("GameRoot/Canvas/AddressUI/Panel");
        // Looks a field up by name on each use and expects it to exist, since the result is used
        // unchecked.
        auto field = [&](const char* name) { return form.Find(name)->GetComponent<engine::InputField>(); };
        EXPECT_EQ(field("People")->Value(), "Old Name");
        EXPECT_EQ(field("Phone")->Value(), "000");
        EXPECT_EQ(field("Address")->Value(), "Old St");
        // All three fields are replaced, so no old value can pass for a newly saved one.
        field("People")->SetValue(c.people);
        field("Phone")->SetValue(c.phone);
        field("Address")->SetValue(c.address);
        run.Run("click GameRoot/Canvas/AddressUI/Panel/Save\nwait 0.6\n");
        EXPECT_EQ(Pref(run, "peopleInput"), c.storedPeople);
        EXPECT_EQ(Pref(run, "phoneInput"), c.phone);
        EXPECT_EQ(Pref(run, "addressInput"), c.address);
        EXPECT_EQ(AndroidCallBack::Instance->ShownTip(), "Saved");
        EXPECT_FALSE(run.driver.Game().GetScene().Root().Find("GameRoot/Canvas/AddressUI")->ActiveInHierarchy());
    }
}

TEST(AddressUI, TheDriverTypesAsAPlayerAndCloseSavesNothing) {
    DriverRun run(1, "script");
    run.Run("wait 1\nclick GameRoot/Canvas/StarGameMainView_English/SettingBtn\nwait 0.6\n"
            "click GameRoot/Canvas/StarSettingView/Main/Address\nwait 0.6\n"
            "type GameRoot/Canvas/AddressUI/Panel/People Ana Lima\n");
    // Typing through the driver leaves the field focused, as a player's tap would.
    EXPECT_EQ(engine::InputField::Focused(),
              run.driver.Game().GetScene().Root().Find("GameRoot/Canvas/AddressUI/Panel/People")->GetComponent<engine::InputField>());
    // Read from the text node under the field, so what is drawn is checked and not just the stored
    // value.
    EXPECT_EQ(run.One("text GameRoot/Canvas/AddressUI/Panel/People/Text\n")["text"], "Ana Lima");
    run.Run("click GameRoot/Canvas/AddressUI/Panel/Close\nwait 0.6\n");
    // "(none)" shows that the pref was not written at all, not even as an empty text.
    EXPECT_EQ(Pref(run, "peopleInput"), "(none)");
    // The title is not an input field, so the driver must answer with an error and not drop the
    // text silently.
    auto answer = run.One("type GameRoot/Canvas/StarSettingView/Main/Title x\n");
    EXPECT_TRUE(answer.contains("error")) << answer;
}
