#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "../TestAssets.h"
#include "../app/DriverFixture.h"
#include "app/StarfoldGame.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInput.h"
#include "board/StarGameMainView.h"
#include "host/AdUtility.h"
#include "host/AndroidCallBack.h"
#include "host/HostCallbacks.h"
#include "host/T.h"
#include "host/ServerTime.h"
#include "host/TavikUtility.h"
#include "hostapp/DesktopHost.h"

namespace {

// Both pointers are dereferenced unchecked, so it may be used only on a run whose game was started
// with a desktop host.
DesktopHost& Desktop(DriverRun& run) { return *run.driver.Game().Desktop(); }

// A desktop host as the game reaches it: directly, or through the run's front.
struct ReachedHost {
    // Does not own the host: it is valid only as long as bridge, or the front behind it, keeps the
    // host alive.
    DesktopHost* desktop;
    std::unique_ptr<HostBridge> bridge;
    explicit ReachedHost(DesktopHost::Settings settings) {
        auto host = std::make_unique<DesktopHost>(std::move(settings));
        // The raw pointer has to be taken before the move below, which leaves host null.
        desktop = host.get();
        // Without a front the host itself is the bridge; with one, ownership passes to the front
        // and calls go through it, while desktop still reaches the account directly.
        bridge = TestHostFront() ? TestHostFront()(std::move(host)) : std::move(host);
    }
    HostResult Call(const HostMethod& method, const HostArgs& args) { return bridge->Call(method, args); }
};

// Also false when no node has that path, so a false result alone does not prove that a panel
// exists and is hidden.
bool Shown(DriverRun& run, const char* path) {
    engine::Node* node = run.driver.Game().GetScene().Root().Find(path);
    return node && node->ActiveInHierarchy();
}

// A screen that takes its VideoCallback through the game's dispatcher.
struct VideoScreen {
    // One entry per VideoCallback, in order of arrival, so a test comparing the whole vector also
    // catches an answer given twice.
    std::vector<std::string> statuses;
    // The registered lambda keeps this object's address, so the screen must not be copied or moved
    // and has to live as long as the game may still call back under that name.
    VideoScreen(DriverRun& run, const std::string& name) {
        run.driver.Game().Callbacks().Register(name, "VideoCallback",
                                               [this](const HostCallbacks::Args& a) { statuses.push_back(a[0]); });
    }
};

// Expects one complete JSON value on each line: a blank or broken line makes parse throw, while a
// file that cannot be opened gives an empty vector.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// Names the alternative the variant holds, not its value: 0 is Int and 0.0 is Double, and whatever
// is none of the four tested types counts as None.
HostResultType ResultTypeOf(const HostResult& r) {
    if (std::holds_alternative<bool>(r)) return HostResultType::Bool;
    if (std::holds_alternative<int>(r)) return HostResultType::Int;
    if (std::holds_alternative<double>(r)) return HostResultType::Double;
    if (std::holds_alternative<std::string>(r)) return HostResultType::String;
    return HostResultType::None;
}

// Collects warnings for as long as it lives. The vector is declared before id, so it exists before
// the listener can fire, and the destructor removes the listener before the vector goes away.
struct WarningCounter {
    std::vector<std::string> warnings;
    int id = engine::Log::AddListener([this](const engine::LogMessage& m) {
        if (m.type == engine::LogType::Warning) warnings.push_back(m.message);
    });
    ~WarningCounter() { engine::Log::RemoveListener(id); }
};

}  // namespace

TEST(DesktopHost, AnswersEveryHostMethodTheGameCalls) {
    // Of the answers in the table only isIBU follows the cash setting; the others must be the same
    // in both modes.
    for (bool cash : {true, false}) {
        DesktopHost::Settings settings;
        settings.cash = cash;
        ReachedHost host(settings);
        struct Case {
            const HostMethod& method;
            HostResult answer;
        };
        // Comparing variants checks the held type as well as the value, so getUserCoin must answer
        // the double 0.0 and getTomorrowCoins the int 0.
        for (const Case& c : {Case{HostMethodNamed("isIBU"), cash},
                              Case{HostMethodNamed("getMoneyUnit"), std::string("$")},
                              Case{HostMethodNamed("getNumberOfDigits"), std::string("0.00")},
                              Case{HostMethodNamed("getLanguage"), std::string("en_US")},
                              Case{HostMethodNamed("getUserCoin"), 0.0},
                              Case{HostMethodNamed("getUserMoney"), std::string("0")},
                              Case{HostMethodNamed("getFakeMoney"), std::string("$0.3")},
                              Case{HostMethodNamed("getYesterdayRewardCoins"), 0},
                              Case{HostMethodNamed("getTomorrowCoins"), 0},
                              Case{HostMethodNamed("isRewardAdReady"), false},  // nowhere to show one yet
                              Case{HostMethodNamed("isInsertReady"), false}}) {
            EXPECT_EQ(host.Call(c.method, {}), c.answer) << c.method.name;
        }
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test; the rest of the id is left open.
        EXPECT_EQ(ResultAsString(host.Call(HostMethodNamed("getUserId"), {})).rfind("desk-", 0), 0u);
    }

    // Every method of the table, with arguments of its types, answers in its result type.
    WarningCounter log;
    // Made after the counter, so warnings logged while the host is being constructed are checked
    // too.
    ReachedHost host(DesktopHost::Settings{});
    for (const HostMethod& method : kHostMethods) {
        HostArgs args;
        for (HostArgType type : method.Args()) {
            switch (type) {
                case HostArgType::Int: args.emplace_back(0); break;
                case HostArgType::Bool: args.emplace_back(true); break;
                case HostArgType::String: args.emplace_back(std::string("AndroidCallBack")); break;
            }
        }
        HostResult answer = host.Call(method, args);
        EXPECT_EQ(ResultTypeOf(answer), method.result) << method.name;
    }
    // Other warnings are allowed, since placeholder arguments may well be refused; only a method
    // the host does not know fails the test.
    for (const std::string& w : log.warnings) EXPECT_EQ(w.find("has no method"), std::string::npos) << w;
    // This changes what the host answers from then on, so the en_US check above needs hosts that
    // have not had this call.
    host.Call(HostMethodNamed("forceIdChannel"), {});
    EXPECT_EQ(ResultAsString(host.Call(HostMethodNamed("getLanguage"), {})), "in_ID") << "after forceIdChannel";
}

TEST(DesktopHost, TheCoinAccountKeepsItsBalanceInItsOwnStore) {
    TempDir data;
    DesktopHost::Settings settings;
    settings.dataDir = data.Path();
    std::string userId;
    {
        // The inner scope destroys this host before the next one opens the same directory, so the
        // balance and the user id can only come from what was stored.
        ReachedHost host(settings);
        host.desktop->Account().Credit(120);
        userId = host.desktop->Account().UserId();
    }
    ReachedHost host(settings);
    EXPECT_EQ(host.Call(HostMethodNamed("getUserCoin"), {}), HostResult(120.0));
    // 120 coins at 1000 coins a unit are 0.12.
    EXPECT_EQ(host.Call(HostMethodNamed("getUserMoney"), {}), HostResult(std::string("0.12")));
    EXPECT_EQ(host.desktop->Account().UserId(), userId);
    EXPECT_TRUE(std::filesystem::exists(data.Path() / DesktopHost::kAccountFile));
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "prefs.db")) << "nothing of the game's own store";
}

// The balance the host states is what it would pay: never rounded up to a cent the coins do not cover.
TEST(DesktopHost, ItsCashBalanceIsRoundedDownToWhatTheCoinsPay) {
    // 299 coins are 0.299, which rounding to nearest would turn into 0.30; 300 is the exact
    // boundary and must not lose a cent to the rounding down.
    for (auto [coins, cash] : {std::pair{27, "0.02"}, {299, "0.29"}, {300, "0.30"}, {1, "0.00"}}) {
        SCOPED_TRACE(coins);
        TempDir data;
        DesktopHost::Settings settings;
        // A new directory for each case, so the credits do not add up from one to the next.
        settings.dataDir = data.Path();
        ReachedHost host(settings);
        host.desktop->Account().Credit(coins);
        EXPECT_EQ(host.Call(HostMethodNamed("getUserMoney"), {}), HostResult(std::string(cash)));
    }
}

TEST(DesktopHost, TheGameScenesRateMatchesTheHostsSoCashAgrees) {
    std::ifstream in(std::string(STARFOLD_ASSET_DIR) + "/Scene/Base/Game.json");
    auto scene = nlohmann::json::parse(in);
    double rate = 0.0;
    // Looks only at the scene's direct children. If none carries the component, rate stays 0.0 and
    // the comparison fails.
    for (const auto& child : scene["children"]) {
        for (const auto& component : child.value("components", nlohmann::json::array())) {
            if (component["type"] == "AndroidCallBack") rate = component["rate"].get<double>();
        }
    }
    EXPECT_EQ(rate, DesktopHost::Settings{}.rate);
}

TEST(DesktopHost, AVideoWithoutCoinRewardAnswersTheScreenWhenWatchedAndNotWhenClosedEarly) {
    struct Case {
        const char* name;
        const char* beforeClose;
        std::vector<std::string> statuses;
    };
    for (const Case& c : {Case{"watched, closed after the game's 10 s", "wait 12\n", {"suss"}},
                          Case{"closed at 2 s", "wait 2\n", {"false"}}}) {
        SCOPED_TRACE(c.name);
        // A fill rate of 1.0 makes a video available each time; with 0.0 JudgeGG answers "false"
        // instead.
        DriverRun run(1, [](Options& o) { o.fillRate = 1.0; });
        run.Run("wait 1\n");
        // Registered before the video is asked for, and under the same name as is passed to
        // JudgeGG, because the answer is delivered to the screen of that name.
        VideoScreen screen(run, "GameOverView");
        ASSERT_EQ(T::JudgeGG("GameOverView"), "true");
        run.Run("wait 0.1\n");
        EXPECT_TRUE(Shown(run, "HostApp/VideoAd"));
        EXPECT_FALSE(AndroidCallBack::Instance->Panels().LoadingShown()) << "the video is up: the game stops waiting";
        auto answers = run.Run(std::string(c.beforeClose) + "click HostApp/VideoAd/Close\nwait 0.1\ncalls\n");
        // Waits and successful clicks give no answer, so a single one means that only "calls"
        // replied; a click that failed would have added an error entry.
        ASSERT_EQ(answers.size(), 1u) << answers.front().dump();
        // The 12 s case runs past the game's 10 s with the video still up, and the game must not
        // ask the host to stop it in that time.
        for (const auto& call : answers[0]["calls"]) EXPECT_NE(call["method"], "stopPlayAd");
        EXPECT_FALSE(Shown(run, "HostApp/VideoAd"));
        EXPECT_EQ(screen.statuses, c.statuses);
        EXPECT_EQ(Desktop(run).Account().Coins(), 0) << "a plain video credits no coins";
    }
}

TEST(DesktopHost, AVideoWithCoinRewardCreditsTheAccountOnlyWhenWatched) {
    for (bool watched : {true, false}) {
        SCOPED_TRACE(watched ? "watched" : "closed early");
        DriverRun run(1, [](Options& o) { o.fillRate = 1.0; });
        std::optional<RewardAmounts> dialog;
        run.Run("wait 1\n");
        AndroidCallBack::routes.openRewardDialog = [&](const std::optional<RewardAmounts>& a) {
            if (a) dialog = a;
        };
        // The two waits sit just either side of the 5 s after which this video counts as watched.
        std::string watch = watched ? "wait 5.1\n" : "wait 4.9\n";
        // The first "calls" empties the log of what the start produced, so the second holds only
        // the calls made since.
        auto answers = run.Run("calls\nhost AndroidCallBack ShowProgress\n" + watch +
                               "click HostApp/VideoAd/Close\nwait 0.1\ncalls\n");
        ASSERT_EQ(answers.size(), 2u);
        // The last report; the login's "openGame" may come in between, when its avatar has arrived.
        nlohmann::json lastReport;
        for (const auto& call : answers[1]["calls"]) {
            if (call["method"] == "reportData") lastReport = call;
        }
        const char* result = watched ? "ad_result_type" : "click_adError";
        EXPECT_EQ(lastReport, (nlohmann::json{{"method", "reportData"}, {"args", {result, "type", "dailiang"}}}));
        int coins = Desktop(run).Account().Coins();
        if (watched) {
            // The reward varies within a range, so the exact checks below compare the dialog with
            // the account rather than with a fixed number.
            EXPECT_GE(coins, 80);
            EXPECT_LE(coins, 200);
            ASSERT_TRUE(dialog);
            EXPECT_EQ(dialog->coins, coins) << "the dialog shows what the account got";
            // The same 1000 coins a unit as the balance: 80 coins show as 0.08.
            EXPECT_DOUBLE_EQ(dialog->cash, coins / 1000.0);
            EXPECT_EQ(dialog->tomorrow, Desktop(run).Account().TomorrowCoins());
        } else {
            EXPECT_EQ(coins, 0);
            EXPECT_FALSE(dialog);
        }
    }
}

TEST(DesktopHost, AFillRateOfZeroNeverHasAVideo) {
    DriverRun run(1, [](Options& o) { o.fillRate = 0.0; });
    run.Run("wait 1\ncalls\n");
    EXPECT_EQ(T::JudgeGG("GameOverView"), "false");
    auto answers = run.Run("host AndroidCallBack ShowProgress\nwait 0.1\ncalls\n");
    ASSERT_EQ(answers.size(), 1u);
    // The log was emptied before JudgeGG, so this list must hold the calls of both attempts, in
    // order and with nothing in between.
    EXPECT_EQ(answers[0]["calls"], nlohmann::json::parse(R"([
        {"method": "isRewardAdReady", "args": []},
        {"method": "reportData", "args": ["rewardad_play", "type", "dailiang"]},
        {"method": "isRewardAdReady", "args": []},
        {"method": "reportData", "args": ["click_noad", "type", "dailiang"]}])"));
    EXPECT_FALSE(Shown(run, "HostApp/VideoAd"));
    EXPECT_TRUE(AndroidCallBack::Instance->Panels().TipShown());
}

TEST(DesktopHost, TheLevelsRewardDialogCreditsCoinsAndAnswersWithWhatItAdded) {
    DriverRun run;
    run.Run("wait 1\n");
    // A balance that is not zero separates the amount added from the total: with a reward of 40
    // the account holds 1040 but the dialog must say 40.
    Desktop(run).Account().Credit(1000);
    std::vector<RewardAmounts> dialogs;
    AndroidCallBack::routes.openRewardDialog = [&](const std::optional<RewardAmounts>& a) {
        if (a) dialogs.push_back(*a);
    };
    AdUtility::ShowRewardDialog(0);
    run.Run("wait 0.1\n");
    ASSERT_EQ(dialogs.size(), 1u);
    const double added = dialogs[0].coins;
    EXPECT_GE(added, 20);
    EXPECT_LE(added, 60);
    EXPECT_EQ(Desktop(run).Account().Coins(), 1000 + added);
    EXPECT_EQ(dialogs[0].tomorrow, Desktop(run).Account().TomorrowCoins()) << "what it saved, from none";
    EXPECT_EQ(dialogs[0].price, 0.0) << "no video: no revenue figure";
    EXPECT_EQ(Desktop(run).Account().LevelRewards(), 1);
    EXPECT_TRUE(Shown(run, "HostApp/Toast"));
    run.Run("wait 3\n");
    EXPECT_FALSE(Shown(run, "HostApp/Toast"));

    // The doubled claim asked for before a video pays the last reward once more.
    AdUtility::SetRewardAmount();
    AdUtility::ShowRewardDialog(0);
    run.Run("wait 0.1\n");
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[1].coins, added);
    // The second payment repeats the first instead of drawing a new amount: a reward of 40 takes
    // the account from 1040 to 1080.
    EXPECT_EQ(Desktop(run).Account().Coins(), 1000 + 2 * added);
    // Half the coins, with the fraction dropped: 41 added gives 20. The account's running total
    // for tomorrow would be larger by now.
    EXPECT_EQ(dialogs[1].tomorrow, static_cast<int>(added) / 2) << "each result states only what it added";
    EXPECT_EQ(Desktop(run).Account().LevelRewards(), 1) << "the doubled claim is the same level's reward";
}

TEST(DesktopHost, TheBubblesAndBoxsRewardDialogAnswersWithACoinResultNotTheNextLevel) {
    DriverRun run;
    run.Run("wait 1\n");
    int levels = 0;
    AndroidCallBack::onLevelReward = [&](double, double) { ++levels; };
    std::vector<RewardAmounts> dialogs;
    AndroidCallBack::routes.openRewardDialog = [&](const std::optional<RewardAmounts>& a) {
        if (a) dialogs.push_back(*a);
    };
    AdUtility::ShowRewardDialog(1);
    run.Run("wait 0.1\n");
    // Argument 1 must leave the level path alone: onLevelReward is not called, and the account's
    // level count checked below stays at 0.
    EXPECT_EQ(levels, 0);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].coins, Desktop(run).Account().Coins());
    EXPECT_GE(dialogs[0].coins, 50);
    EXPECT_LE(dialogs[0].coins, 150);
    EXPECT_EQ(Desktop(run).Account().LevelRewards(), 0);
}

TEST(DesktopHost, BalanceRequestsAnswerWithTheWithdrawalProgressOfItsAccount) {
    DriverRun run;
    std::vector<std::string> balances;
    AndroidCallBack::routes.overlay = [&](const std::string& method, const std::string& text) {
        if (method == "UpdateBalance") balances.push_back(text);
    };
    // The overlay route is replaced before the first script runs, because the game asks for the
    // balance as it starts.
    run.Run("wait 0.1\n");
    EXPECT_EQ(balances, (std::vector<std::string>{"$0.3@$0.3@0"})) << "cash mode asks for the balance at start";
    // Against the first cash tier of 0.30 (1000 coins a unit), as the overlay shows it.
    run.Run("wait 1\n");
    struct Case {
        int credit;
        std::string shown;  // the text of the part that shows
        const char* part;
        float bar;
    };
    const std::string card = "GameRoot/Canvas/StarGameMainView_English/TxPro/";
    // The credits add up over the cases to 250, 300 and 2500 coins. 250 coins are 0.25, which
    // leaves 0.05 to go and fills 0.25 / 0.30 = 0.8333 of the bar; 300 reaches the tier exactly,
    // and at 2500 the bar stays capped at 1 with the same tier shown.
    for (const Case& c : {Case{250, "$0.05", "Dis/Num", 0.8333f}, Case{50, "$0.3", "Can/Num", 1.0f},
                          Case{2200, "$0.3", "Can/Num", 1.0f}}) {
        Desktop(run).Account().Credit(c.credit);
        AdUtility::SendMesToAndriod("callUpdateBalance");
        // The frame lets the host's answer reach the overlay before the text is read.
        auto answers = run.Run("frames 1\ntext " + card + c.part + "\n");
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0]["text"], c.shown) << c.credit;
        engine::Node* fill = run.driver.Game().GetScene().Root().Find(card.substr(0, card.size() - 1) + "/Bar/Fill");
        EXPECT_FLOAT_EQ(fill->GetComponent<engine::Image>()->fillAmount, c.bar) << c.credit;
    }
}

TEST(DesktopHost, TheOverlayGetsTheTargetAmountTheLogosAndNowAndThenAnAnnouncement) {
    DriverRun run;
    const std::string board = "GameRoot/Canvas/StarGameMainView_English/";
    // The waits add up, so the announcement line is read at 30.5 s and again at 120.5 s of game
    // time, and has to have changed in between.
    auto answers = run.Run("wait 1\ntext " + board + "FakePart/FakeBtn/MoneyBg/TargetMoneyTxt\ntext " + board +
                           "TxPro/Dis/Num\nwait 29.5\ntext " + board + "Coin/PMD/Mask/Txt\nwait 90\ntext " + board +
                           "Coin/PMD/Mask/Txt\n");
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[0]["text"], "$0.3") << "the first cash tier";
    EXPECT_EQ(answers[1]["text"], "$0.3") << "all of it still needed";
    EXPECT_EQ(answers[2]["text"],
              "Clear a group of two or more pieces of one colour: the bigger the group, the more it scores.");
    EXPECT_EQ(answers[3]["text"], "Every piece you pop in cash mode kicks a football toward the football target.");
    for (const char* logo : {"TxPro/LittleLogo", "TxPro/BigLogo", "FakePart/FakeBtn/MoenyIcon"}) {
        EXPECT_TRUE(StarGameMainView::Instance->GetNode().Find(logo)->ActiveSelf()) << logo;
    }
}

TEST(DesktopHost, ReportsAreAppendedAsJsonLines) {
    DriverRun run;
    run.Run("wait 1\n");
    AdUtility::ReportBundle(AndroidCallBack::GetJson(2, 120, 4500, 1));
    AdUtility::Report("props_click", "type", "bomb");
    AdUtility::ReportCrash("2024/06/11 10:00:00", "Error", "boom", "at Frame");
    // Read while the host is still running, so each report must already be in the file when its
    // call returns.
    auto lines = Lines(Desktop(run).ReportsFile());
    // One line from the start and the three reports made above. The start may write more in
    // between, so only the first line and the last three are compared; the check also keeps end()
    // - 3 within the vector.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines.front(), nlohmann::json::parse(R"({"method": "report", "args": ["splash_complete"]})"));
    std::vector<nlohmann::json> last(lines.end() - 3, lines.end());
    EXPECT_EQ(last, (std::vector<nlohmann::json>{
                        nlohmann::json::parse(R"({"method": "reportBundle", "args": ["game_over",
                            "{\"level\":2,\"score\":120,\"allscore\":4500,\"pass\":1}"]})"),
                        nlohmann::json::parse(R"({"method": "reportData", "args": ["props_click", "type", "bomb"]})"),
                        nlohmann::json::parse(R"({"method": "reportCrash",
                            "args": ["2024/06/11 10:00:00", "Error", "boom", "at Frame"]})")}));
}

TEST(DesktopHost, PlainModeShowsTheBannerAndInterstitialsCloseOnlyAfterTheirCountdown) {
    DriverRun run(1, [](Options& o) {
        o.cash = false;
        o.fillRate = 1.0;
    });
    run.Run("wait 0.1\n");
    EXPECT_FALSE(AndroidCallBack::isIbu);
    EXPECT_TRUE(Shown(run, "HostApp/Banner"));
    ASSERT_TRUE(AdUtility::IsInsertReady());
    AdUtility::ShowInsertAd(false);
    // At 2.9 s the close button is still inactive, so the click is answered with an error; the 0.1
    // s waited below completes the 3 s countdown.
    auto early = run.One("wait 2.9\nclick HostApp/Interstitial/Close\n");
    EXPECT_NE(early["error"].get<std::string>().find("inactive"), std::string::npos) << early.dump();
    // No answer at all means that the click was accepted.
    EXPECT_TRUE(run.Run("wait 0.1\nclick HostApp/Interstitial/Close\n").empty());
    EXPECT_FALSE(Shown(run, "HostApp/Interstitial"));
    AdUtility::DestroyBanner();
    EXPECT_FALSE(Shown(run, "HostApp/Banner"));
}

TEST(DesktopHost, TheStandInsDrawAboveTheGame) {
    DriverRun run(1, [](Options& o) { o.fillRate = 1.0; });
    run.Run("wait 1\nhost AndroidCallBack ShowProgress\nwait 0.1\n");
    // A press in the middle of the screen lands on the video, not the board.
    engine::Node* hit = run.driver.Game().Input().HitTest({540, 960});
    ASSERT_TRUE(hit);
    // A prefix test, so a hit on the video panel or on a node below it counts.
    EXPECT_EQ(hit->Path().rfind("HostApp/VideoAd", 0), 0u) << hit->Path();
}

TEST(DesktopHost, DailyFeaturesAskTheHostsOwnServerDayBetweenFrames) {
    DriverRun run;
    StarfoldGame& game = run.driver.Game();
    // The requests below go to this endpoint, so the equality is what ties them to the host's own
    // server.
    EXPECT_EQ(ServerTime::Endpoint(), Desktop(run).ServerTimeUrl());
    std::optional<bool> first;
    std::optional<bool> second;
    // The second request is made inside the first one's callback, so it starts only once the first
    // has been answered. The same day asked for again under the same key must then no longer be
    // new.
    TavikUtility::GetServerTime(game.Prefs(), "Now", [&](bool newDay) {
        first = newDay;
        TavikUtility::GetServerTime(game.Prefs(), "Now", [&](bool again) { second = again; });
    });
    // Frames run on the virtual clock; the real wait is for the loopback network only.
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // If no answer comes, the loop gives up after 10 s and the empty optionals fail the checks
    // below instead of the test hanging.
    while (!second && std::chrono::steady_clock::now() < limit) {
        game.Frame(16667);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(first, true);
    EXPECT_EQ(second, false);
}

TEST(DesktopHost, ErrorsLoggedOnAnyThreadReachTheHostAsCrashReportsAfterAFrame) {
    DriverRun run;
    StarfoldGame& game = run.driver.Game();
    game.Frame(16667);
    // Throws away the calls made so far, so that only reports caused by the messages below are
    // counted.
    game.Host().TakeCalls();
    engine::Log::SetEcho(false, false);
    // Joined at once, so the error is certainly logged before the first look at the calls; finding
    // none there shows that the report waits for a frame.
    std::thread([] { engine::Log::Error("worker failed"); }).join();
    engine::Log::Warning("only a warning");
    engine::Log::SetEcho(true, false);
    // Each use empties the call log, so it returns only the reports made since the last one.
    // Argument 2 of reportCrash is the message, after the time and the type.
    auto crashes = [&] {
        std::vector<std::string> out;
        for (const auto& call : game.Host().TakeCalls()) {
            if (call.method == "reportCrash") out.push_back(std::get<std::string>(call.args.at(2)));
        }
        return out;
    };
    EXPECT_TRUE(crashes().empty());
    game.Frame(16667);
    // One entry only: the warning must not be reported, nor the error twice.
    EXPECT_EQ(crashes(), std::vector<std::string>{"worker failed"});
}
