/*
 * Sends named host messages to an AndroidCallBack receiver and checks what comes out: calls to the
 * scripted host, calls through the static routes, and the state of panels, bubble and shared
 * values. A typical test scripts the host's answers, makes the receiver through a ReceiverRig,
 * installs the routes it wants to watch, sends a message and compares what was recorded. Answers
 * that start-up reads, such as isIBU, have to be set before the receiver is made. The timed tests
 * count 60 frames as one second. Reading the recorded host calls also empties the record, so the
 * place of each read matters.
 */
#include <gtest/gtest.h>

#include "ReceiverRig.h"
#include "engine/core/Log.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Text.h"

// The host is asked isIBU only when isRelease is set and isHouMen is not; otherwise cash mode is
// on without a question, so the last two lists lack that call. Plain mode shows a banner where
// cash mode asks for the balance.
TEST(AndroidCallBack, StartUpDecidesCashModeAndReportsTheSplash) {
    struct Case {
        bool isRelease;
        bool hostSaysCash;
        bool hiddenSwitchUsed;
        bool cash;
        std::vector<std::string> calls;
    };
    for (const Case& c : {Case{true, true, false, true, {"isIBU", "callUpdateBalance", "report"}},
                          Case{true, false, false, false, {"isIBU", "showBanner", "report"}},
                          Case{false, false, false, true, {"callUpdateBalance", "report"}},
                          Case{true, false, true, true, {"callUpdateBalance", "report"}}}) {
        SCOPED_TRACE(std::to_string(c.isRelease) + std::to_string(c.hostSaysCash) + std::to_string(c.hiddenSwitchUsed));
        ReceiverRig rig;
        rig.host.SetAnswer("isIBU", c.hostSaysCash);
        // The switch is static, so each case writes it, false as well as true, and does so before
        // AddComponent because start-up depends on it.
        GetLanguage::isHouMen = c.hiddenSwitchUsed;
        AndroidCallBack::Settings settings = ReceiverRig::PlainSettings();
        settings.isRelease = c.isRelease;
        // The node is built by hand rather than through Make, so that the state right after
        // AddComponent can be checked before the first frame has run.
        engine::Node& node = rig.env.scene.Root().CreateChild("AndroidCallBack");
        node.CreateChild("BubbleParent");
        rig.env.layouts.Instantiate("Prefab/LoadingPanel", node);
        rig.env.layouts.Instantiate("Prefab/TipWindow", node);
        rig.receiver = &node.AddComponent<AndroidCallBack>(settings);
        EXPECT_EQ(AndroidCallBack::Instance, rig.receiver);
        EXPECT_EQ(AndroidCallBack::isIbu, c.cash);
        EXPECT_EQ(AndroidCallBack::showUserId, c.cash);
        EXPECT_EQ(AndroidCallBack::rate, 1000.0f) << "scene settings become the shared values";
        EXPECT_EQ(rig.env.prefs->GetInt("HaveReceiveIbu", 0), 0) << "the prop check waits for the first run";
        rig.Frame();
        // The whole list is compared, so an extra host call or a changed order fails too. The
        // report comes last in both modes.
        EXPECT_EQ(rig.Methods(), c.calls);
        EXPECT_EQ(rig.env.prefs->GetInt("HaveReceiveIbu", 0), 1);
        EXPECT_EQ(T::changeColor, c.cash ? 2 : 0);
        engine::Node* label = node.Find("LoadingPanel/Box/Label");
        ASSERT_TRUE(label);
        // The label already holds its text although it is inactive and neither panel is showing
        // after the first frame.
        EXPECT_FALSE(label->ActiveSelf());
        EXPECT_EQ(label->GetComponent<engine::Text>()->text, "loading...");
        EXPECT_FALSE(rig.receiver->Panels().LoadingShown());
        EXPECT_FALSE(rig.receiver->Panels().TipShown());
    }
}

// A tip is looked up by the exact text passed, which may be Chinese or English: "no ad" is in the
// catalogue, "Not enough props yet" is not and comes out unchanged. In Chinese the sample shows
// the passed text itself, and an empty text stays empty.
TEST(AndroidCallBack, TipsOfTheCatalogueShowInThePlayersLanguageAndOthersAsPassed) {
    struct Case {
        Language language;
        const char* content;
        const char* shown;
    };
    for (const Case& c : {Case{Language::Indonesian, "奖励领取失败", "Gagal mengklaim hadiah"},
                          Case{Language::English, "奖励领取失败", "Failed to claim the reward"},
                          Case{Language::Arabic, "广告拉取失败", "فشل تحميل الإعلان"},
                          Case{Language::Japanese, "保存成功", "保存しました"},
                          Case{Language::Russia, "倒计时未结束", "Обратный отсчёт ещё не закончился"},
                          Case{Language::Malayan, "no ad", "Tiada iklan"},
                          Case{Language::Thai, "任务未完成", "ภารกิจยังไม่เสร็จ"},
                          Case{Language::Portuguese, "no ad", "Nenhum anúncio disponível"},
                          Case{Language::Chinese, "保存成功", "保存成功"},
                          Case{Language::Hindi, "Not enough props yet", "Not enough props yet"},
                          Case{Language::Korean, "", ""}}) {
        SCOPED_TRACE(LanguageName(c.language));
        ReceiverRig rig;
        // The language is set before the receiver is made, so it is in place for start-up as well
        // as for ShowTip.
        GetLanguage::SetLanguage(c.language);
        AndroidCallBack& receiver = rig.Make();
        receiver.ShowTip(c.content);
        EXPECT_EQ(receiver.ShownTip(), c.shown);
    }
}

// Each tip starts its own two-second timer and a newer tip does not cancel an older one. Counted
// in frames: the first tip comes at 0 and hides the window at 120, although the second came at 60.
// The third comes at 120 and is hidden at 180 by the second's timer, after only one second.
TEST(AndroidCallBack, TipShowsTheTextItIsGivenAndEachTipHidesTheWindowTwoSecondsAfterItself) {
    ReceiverRig rig;
    AndroidCallBack& receiver = rig.Make();
    receiver.ShowTip("Not enough props yet");
    EXPECT_TRUE(receiver.Panels().TipShown());
    EXPECT_EQ(receiver.Panels().TipText(), "Not enough props yet");
    rig.Frames(60);
    receiver.ShowTip("Second");
    EXPECT_EQ(receiver.Panels().TipText(), "Second") << "a second tip replaces the text";
    rig.Frames(59);
    EXPECT_TRUE(receiver.Panels().TipShown());
    rig.Frames(1);
    EXPECT_FALSE(receiver.Panels().TipShown()) << "the first tip's 2 s are up";
    receiver.ShowTip("Third");
    rig.Frames(59);
    EXPECT_TRUE(receiver.Panels().TipShown());
    rig.Frames(1);
    EXPECT_FALSE(receiver.Panels().TipShown()) << "the second tip's 2 s are up";
}

// The text is "added,total", and the flight starts at the total less the added coins: 1050 - 50 =
// 1000. A reward of 0 still reaches onLevelReward but starts no flight. Unreadable or empty text
// counts as 0 and 0, so the callback, the loading panel and the tap lock are still dealt with.
TEST(AndroidCallBack, LevelRewardHandsTheNextLevelToTheBoardWithACoinFlight) {
    struct Case {
        const char* text;
        double added, total;
        bool flight;
    };
    for (const Case& c : {Case{"50,1050", 50, 1050, true}, Case{"0,1000", 0, 1000, false},
                          Case{"abc", 0, 0, false}, Case{"", 0, 0, false}}) {
        SCOPED_TRACE(c.text);
        ReceiverRig rig;
        AndroidCallBack& receiver = rig.Make();
        // Takes the lock first, so that finding it free afterwards proves the reward released it.
        receiver.Bubble().tapLock.TryTake();
        std::vector<std::pair<double, double>> levels;
        AndroidCallBack::onLevelReward = [&](double added, double total) { levels.emplace_back(added, total); };
        std::vector<CoinFlight> flights;
        AndroidCallBack::routes.coinFlight = [&](const CoinFlight& f) { flights.push_back(f); };
        int overlayTaps = 0;
        AndroidCallBack::routes.allowOverlayTaps = [&] { ++overlayTaps; };
        // Registers a waiting callback only to show that a level reward leaves it uncalled.
        receiver.InitActon(rig.Recorder());

        rig.Send("OnReward", {c.text});
        EXPECT_EQ(levels, (std::vector<std::pair<double, double>>{{c.added, c.total}}));
        EXPECT_FALSE(receiver.Panels().LoadingShown());
        EXPECT_FALSE(receiver.Bubble().tapLock.Held());
        EXPECT_EQ(overlayTaps, 1);
        EXPECT_TRUE(rig.answers.empty()) << "a level reward is no video result";
        // An assertion that ends the test on a wrong count, because the checks below index the
        // first flight.
        ASSERT_EQ(flights.size(), c.flight ? 1u : 0u);
        if (c.flight) {
            EXPECT_EQ(flights[0].place, CoinFlight::Place::BesideRewardDialog);
            EXPECT_EQ(flights[0].from, 1000.0);
            EXPECT_EQ(flights[0].to, 1050.0);
            EXPECT_EQ(flights[0].endText, "1050");
            EXPECT_FALSE(flights[0].mirrored);
        }
    }
}

// The text holds coins, price and tomorrow's coins, in that order. The cash amount is not sent but
// worked out from the shared rate: 300 / 1000 = 0.3.
TEST(AndroidCallBack, CoinCallbackOpensTheRewardDialogWithTheHostsAmounts) {
    // With a screen waiting, the dialog gets its amounts before the screen hears "suss" (and shows it);
    // with none (the host's own reward dialogs) the dialog is asked to show itself.
    for (bool screenWaiting : {true, false}) {
        SCOPED_TRACE(screenWaiting ? "a screen waits" : "no screen waits");
        ReceiverRig rig;
        AndroidCallBack& receiver = rig.Make();
        std::vector<std::string> order;
        AndroidCallBack::routes.refreshSavingsDialog = [&] { order.push_back("savings"); };
        AndroidCallBack::routes.stopInstallActive = [&] { order.push_back("install"); };
        std::optional<RewardAmounts> dialog;
        AndroidCallBack::routes.openRewardDialog = [&](const std::optional<RewardAmounts>& a) {
            order.push_back(a ? "amounts" : "show");
            // With no screen waiting the route is called a second time without amounts, so only a
            // filled value is kept for the checks below.
            if (a) dialog = a;
        };
        if (screenWaiting) receiver.InitActon([&](const std::string& s) { order.push_back(s); });
        rig.Send("onCoinCallBack", {"300,2.5,100"});
        // One list gathers every route and the screen's answer, which lets the test check the
        // order between them and not just that each was called.
        EXPECT_EQ(order, (std::vector<std::string>{"savings", "amounts", screenWaiting ? "suss" : "show", "install"}));
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->coins, 300.0);
        EXPECT_DOUBLE_EQ(dialog->cash, 0.3);
        EXPECT_EQ(dialog->tomorrow, 100.0);
        EXPECT_EQ(dialog->price, 2.5);
        // The waiting callback is used up by its answer, so a later result cannot reach the same
        // screen twice.
        EXPECT_FALSE(receiver.Video().action);
        EXPECT_EQ(receiver.Reports()->SavedAds(), 0) << "only a video result counts a video";
    }
}

// The receiver starts in plain mode, so the first ChangeIbu has a banner to remove; the second
// finds cash mode already on and only asks for the balance. HaveCompletedTX then sets two flags
// and calls both withdrawal routes once.
TEST(AndroidCallBack, CashModeSwitchAndFirstWithdrawal) {
    ReceiverRig rig;
    rig.host.SetAnswer("isIBU", false);
    AndroidCallBack& receiver = rig.Make();
    // The host's "no" must have taken effect, or the switch below would prove nothing.
    ASSERT_FALSE(AndroidCallBack::isIbu);
    int rebuilt = 0;
    AndroidCallBack::routes.boardChangeIbu = [&] { ++rebuilt; };
    rig.Send("ChangeIbu", {"$"});
    EXPECT_TRUE(AndroidCallBack::isIbu);
    EXPECT_TRUE(AndroidCallBack::showUserId);
    // The calls of start-up itself (isIBU, showBanner, report) are not in this list: the record is
    // empty once Make returns.
    EXPECT_EQ(rig.Methods(), (std::vector<std::string>{"destroyBanner", "callUpdateBalance"}))
        << "the plain mode's banner goes";
    EXPECT_EQ(rebuilt, 1);
    rig.Send("ChangeIbu", {"$"});
    EXPECT_EQ(rig.Methods(), (std::vector<std::string>{"callUpdateBalance"})) << "no banner in cash mode to take away";

    int done = 0;
    AndroidCallBack::routes.firstWithdrawalDone = [&] { ++done; };
    int boardDone = 0;  // the board's buttons: a route of their own beside the reward dialog's
    AndroidCallBack::routes.boardFirstWithdrawal = [&] { ++boardDone; };
    EXPECT_FALSE(receiver.haveTxCompleted());
    rig.Send("HaveCompletedTX", {""});
    EXPECT_TRUE(receiver.haveTxCompleted());
    EXPECT_TRUE(receiver.shoutiHaveTxCompleted());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(boardDone, 1);
}

// The overlay route gets the message's method name beside its text, so one function can serve
// several messages. The empty announcement is dropped, and the task text goes to a route of its
// own.
TEST(AndroidCallBack, BalanceAndAnnouncementCallbacksReachTheOverlay) {
    ReceiverRig rig;
    rig.Make();
    std::vector<std::string> got;
    AndroidCallBack::routes.overlay = [&](const std::string& m, const std::string& t) { got.push_back(m + ":" + t); };
    std::vector<std::string> tasks;
    AndroidCallBack::routes.withdrawalTask = [&](const std::string& t) { tasks.push_back(t); };
    rig.Send("UpdateBalance", {"0.12"});
    rig.Send("FreshMoneyTxt", {"1.5"});
    rig.Send("ChangeLogo", {"logo"});
    rig.Send("GetAnnouncements", {""});
    rig.Send("GetAnnouncements", {"news"});
    rig.Send("onTaskCallBack", {"task"});
    rig.Methods();  // the balance callbacks asked for the balance (below)
    // These three must reach neither a route nor the host. They are sent before the lists are
    // compared, so a stray entry would show up in one of them.
    for (const char* ignored : {"RemoteCallback", "IsFake", "ShowTXTip"}) rig.Send(ignored, {"x"});
    EXPECT_EQ(got, (std::vector<std::string>{"UpdateBalance:0.12", "FreshMoneyTxt:1.5", "ChangeLogo:logo",
                                             "GetAnnouncements:news"}));
    EXPECT_EQ(tasks, (std::vector<std::string>{"task"}));
    EXPECT_TRUE(rig.Methods().empty());
}

// With no overlay route set, a logo and an announcement are held, one of each, and a newer one
// replaces the older. After the handover the logo is kept for the next overlay, while the
// announcement is given out once.
TEST(AndroidCallBack, LogosAndAnAnnouncementSentBeforeTheOverlayStartsAreHandedToIt) {
    ReceiverRig rig;
    rig.Make();
    rig.Send("ChangeLogo", {"first"});
    rig.Send("ChangeLogo", {"second"});
    rig.Send("GetAnnouncements", {"old news"});
    rig.Send("GetAnnouncements", {"news"});
    rig.Send("GetAnnouncements", {""});  // nothing to announce keeps what waits
    std::vector<std::string> got;
    AndroidCallBack::routes.overlay = [&](const std::string& m, const std::string& t) { got.push_back(m + ":" + t); };
    // Setting the route delivers nothing by itself; this call hands over what waits, the logo
    // before the announcement.
    AndroidCallBack::OverlayStarted();
    EXPECT_EQ(got, (std::vector<std::string>{"ChangeLogo:second", "GetAnnouncements:news"})) << "the last of each";

    // An overlay made later (a new scene's) shows the logos again, but not an announcement already shown.
    got.clear();
    rig.Send("GetAnnouncements", {"shown at once"});
    AndroidCallBack::OverlayStarted();
    // The first entry came straight from the message, as the route was already set; the second is
    // the replay, where the announcement is not repeated.
    EXPECT_EQ(got, (std::vector<std::string>{"GetAnnouncements:shown at once", "ChangeLogo:second"}));
}

// The messages carry empty text, since the amount comes from the host's getUserCoin. Coins are
// divided by the rate and closing zeros dropped: 2500 / 1000 is 2.50 in the host's format and
// shows as "Rp 2.5", and 3000 shows as "Rp 3".
TEST(AndroidCallBack, BalanceCallbacksAndSetCoinsShowTheHostsBalanceInTheBoardsMoneyTexts) {
    ReceiverRig rig;
    AndroidCallBack& receiver = rig.Make();
    rig.host.SetAnswer("getMoneyUnit", "Rp");
    rig.host.SetAnswer("getNumberOfDigits", "0.00");
    std::vector<std::string> shown;
    AndroidCallBack::routes.boardMoney = [&](const std::string& coins, const std::string& cash) {
        shown.push_back(coins + "|" + cash);
    };
    rig.host.SetAnswer("getUserCoin", 2500);
    receiver.SetCoins();
    rig.host.SetAnswer("getUserCoin", 3000);
    for (const char* method : {"UpdateBalance", "FreshMoneyTxt", "SetCoins"}) rig.Send(method, {""});
    // The scene's rate is 1000 coins to one unit of cash.
    EXPECT_EQ(shown, (std::vector<std::string>{"2500|Rp 2.5", "3000|Rp 3", "3000|Rp 3", "3000|Rp 3"}));
    // An empty route cannot be called, so the receiver has to test for one before it shows the
    // money.
    AndroidCallBack::routes.boardMoney = nullptr;
    rig.Send("SetCoins", {""});  // no board yet: logged, nothing else
    EXPECT_EQ(shown.size(), 4u);
}

// The flight starts from what the statics already hold, oldCoin for the number and oldGold2 for
// the text, and ends at the balance the host gives. The message has no argument. The new cash text
// is 2500 / 1000, written "$ 2.5".
TEST(AndroidCallBack, CoinPoolCallbackFliesFromTheOldBalanceToTheHostsBalance) {
    ReceiverRig rig;
    rig.Make();
    rig.host.SetAnswer("getUserCoin", 2500);
    rig.host.SetAnswer("getMoneyUnit", "$");
    rig.host.SetAnswer("getNumberOfDigits", "0.00");
    AndroidCallBack::oldCoin = 2000.0f;
    AndroidCallBack::oldGold2 = "2000";
    std::vector<CoinFlight> flights;
    AndroidCallBack::routes.coinFlight = [&](const CoinFlight& f) { flights.push_back(f); };
    rig.Send("OnApplyCoinPoolCallback", {});
    EXPECT_EQ(AndroidCallBack::newGoldTxt, "2500");
    EXPECT_EQ(AndroidCallBack::newGoldTxt2, "$ 2.5");
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0].place, CoinFlight::Place::ScreenRoot);
    EXPECT_EQ(flights[0].from, 2000.0);
    EXPECT_EQ(flights[0].to, 2500.0);
    EXPECT_EQ(flights[0].startText, "2000");
    EXPECT_TRUE(flights[0].mirrored) << "the mirrored template for every flavour but Indonesian";
}

// Readiness is asked one second after InsQiPao and then every five seconds, at frames 60, 360 and
// 660. The answer turns true after frame 360, so the question at frame 660 brings the bubble.
TEST(AndroidCallBack, FloatingBubbleWaitsForAVideoAndOpensTheRewardDialogOnceInTwoSeconds) {
    ReceiverRig rig;
    rig.host.SetAnswer("isIBU", true);
    rig.host.SetAnswer("isRewardAdReady", false);
    AndroidCallBack& receiver = rig.Make();
    rig.Send("InsQiPao", {});
    rig.Frames(60 * 6);
    EXPECT_FALSE(receiver.Bubble().Bubble()) << "no video yet: no bubble";
    EXPECT_EQ(rig.Methods(), (std::vector<std::string>{"isRewardAdReady", "isRewardAdReady"}))
        << "asked at 1 s and 6 s";
    rig.host.SetAnswer("isRewardAdReady", true);
    rig.Frames(60 * 5);
    ASSERT_TRUE(receiver.Bubble().Bubble());
    EXPECT_TRUE(receiver.Bubble().Bubble()->ActiveInHierarchy());
    // Drops the readiness question of the eleventh second, so that the next list holds only what
    // the taps cause.
    rig.Methods();

    engine::PointerInput input(rig.env.scene.Root());
    ASSERT_EQ(input.Click(*receiver.Bubble().Bubble()), engine::ClickResult::Clicked);
    input.Click(*receiver.Bubble().Bubble());
    // A tap that counts makes two calls, the report before the dialog. Two quick taps must leave
    // just one such pair.
    EXPECT_EQ(rig.Calls(), (std::vector<nlohmann::json>{
                               {{"method", "report"}, {"args", {"float_treasure_click"}}},
                               {{"method", "showRewardDialog"}, {"args", {1}}}}))
        << "the second tap within 2 s is ignored";
    // These 120 frames are the two seconds after which the bubble takes taps again; the next tap
    // makes the same pair of calls.
    rig.Frames(120);
    input.Click(*receiver.Bubble().Bubble());
    EXPECT_EQ(rig.Methods().size(), 2u);
}

TEST(AndroidCallBack, BubbleDriftsWithinItsAreaAndPlainModeHasNone) {
    {
        ReceiverRig rig;
        rig.host.SetAnswer("isIBU", true);
        rig.host.SetAnswer("isRewardAdReady", true);
        AndroidCallBack& receiver = rig.Make();
        rig.Send("InsQiPao", {});
        rig.Send("Load", {});
        rig.Frames(60);
        ASSERT_TRUE(receiver.Bubble().Bubble());
        // Samples the position five times, 180 frames or three seconds apart. It checks the
        // limits, x from 100 to 453 and y from 400 to 699, and not the path or that the bubble
        // moved.
        for (int leg = 0; leg < 5; ++leg) {
            rig.Frames(180);
            engine::Vec2 at = receiver.Bubble().Bubble()->AnchoredPosition();
            EXPECT_GE(at.x, 100.0f);
            EXPECT_LE(at.x, 453.0f);
            EXPECT_GE(at.y, 400.0f);
            EXPECT_LE(at.y, 699.0f);
        }
    }
    // The inner braces have destroyed the first rig by now; two at once would share
    // AndroidCallBack's static instance and routes. A video is ready here, so only plain mode can
    // hold the bubble back, and 120 frames go well past the first question at one second.
    ReceiverRig rig;
    rig.host.SetAnswer("isIBU", false);
    rig.host.SetAnswer("isRewardAdReady", true);
    AndroidCallBack& receiver = rig.Make();
    rig.Send("InsQiPao", {});
    rig.Frames(120);
    EXPECT_FALSE(receiver.Bubble().Bubble());
}

// The raw text is compared, so key order and the lack of spaces count. A default nlohmann::json
// object sorts its keys and would put "allscore" first.
TEST(AndroidCallBack, GetJsonIsTheCompactBundleInFieldOrder) {
    EXPECT_EQ(AndroidCallBack::GetJson(3, 120, 4500, 1), R"({"level":3,"score":120,"allscore":4500,"pass":1})");
    EXPECT_EQ(AndroidCallBack::GetJson(1, 0, 0, 0), R"({"level":1,"score":0,"allscore":0,"pass":0})");
}

// The route stands in for the real exit, so the test process keeps running.
TEST(AndroidCallBack, QuitReachesTheApplication) {
    ReceiverRig rig;
    rig.Make();
    bool quit = false;
    AndroidCallBack::routes.quit = [&] { quit = true; };
    rig.Send("Quit", {});
    EXPECT_TRUE(quit);
}

// Two receivers overlap, as when one scene replaces another. The one made last takes Instance, and
// destroying the older one must not clear it, or the message below would find no receiver.
TEST(AndroidCallBack, AReceiverOfANewerSceneKeepsTheCallbacksWhenTheOldOneGoes) {
    ReceiverRig rig;
    AndroidCallBack& old = rig.Make();
    engine::Node& node = rig.env.scene.Root().CreateChild("AndroidCallBack2");
    AndroidCallBack& newer = node.AddComponent<AndroidCallBack>(ReceiverRig::PlainSettings());
    EXPECT_EQ(AndroidCallBack::Instance, &newer);
    rig.env.scene.DestroyImmediate(old.GetNode());
    // The old receiver is destroyed, so the rig is pointed at the newer one before it is used
    // again.
    rig.receiver = &newer;
    newer.InitActon(rig.Recorder());
    rig.Send("onVideoCoinsCallBack", {"suss"});
    EXPECT_EQ(rig.answers, (std::vector<std::string>{"suss"}));
}

// Layouts use the flavour spelling, so "Arab" is accepted and "Arabic" is not. A refused name
// gives English and one warning; a missing field gives English silently.
TEST(AndroidCallBack, TheScenesLanguageIsReadInTheFlavourSpellingAndAnotherIsReportedAsEnglish) {
    struct Case {
        const char* fields;
        Language language;
        bool warned;
    };
    for (const Case& c : {Case{R"({"language": "Arab"})", Language::Arabic, false},
                          Case{R"({"language": "Russia"})", Language::Russia, false},
                          Case{R"({})", Language::English, false},
                          Case{R"({"language": "Arabic"})", Language::English, true},
                          Case{R"({"language": "Klingon"})", Language::English, true}}) {
        SCOPED_TRACE(c.fields);
        int warnings = 0;
        // The comparison adds 1 for a warning and 0 for other messages. The listener refers to a
        // local of this loop pass, so it is removed before that local goes away.
        int id = engine::Log::AddListener([&](const engine::LogMessage& m) { warnings += m.type == engine::LogType::Warning; });
        auto settings = AndroidCallBack::Settings::FromLayout(nlohmann::json::parse(c.fields));
        engine::Log::RemoveListener(id);
        EXPECT_EQ(settings.language, c.language);
        EXPECT_EQ(warnings, c.warned ? 1 : 0);
    }
    ReceiverRig rig;
    AndroidCallBack::Settings settings = ReceiverRig::PlainSettings();
    // Settings made in code hold the Language value itself, so no spelling is checked here. Making
    // the receiver copies it to the static language and switches the string table.
    settings.language = Language::Thai;
    rig.Make(settings);
    EXPECT_EQ(AndroidCallBack::language, Language::Thai);
    EXPECT_EQ(rig.env.strings.Language(), "th") << "the scene's layouts show its language";
}
