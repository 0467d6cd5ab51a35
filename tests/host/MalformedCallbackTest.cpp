// Whatever the host sends, the game never crashes, never grants a reward the
// host did not state and never shows an amount that is not a number.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "ReceiverRig.h"
#include "engine/core/Random.h"
#include "host/CallbackText.h"

namespace {

// 1 << 20 is 1,048,576 characters. That many nines are far beyond the range of a double, and that
// many commas split into 1,048,577 empty parts.
const std::string kHuge(1 << 20, '9');
const std::string kHugeCommas(1 << 20, ',');

// Collects what a test's callbacks caused. `levels` holds pairs of added amount and total, and
// `finiteAmounts` stays false once a single bad number has been seen.
struct Effects {
    std::vector<std::string> answers;
    int dialogs = 0;
    int flights = 0;
    std::vector<std::pair<double, double>> levels;
    bool finiteAmounts = true;
};

// Routes that write down what reached the screens.
void Watch(Effects& fx) {
    // The routes are static and refer to `fx`, so `fx` must live as long as frames run. Call Watch
    // after building the rig, whose constructor resets AndroidCallBack and would clear them.
    AndroidCallBack::routes.openRewardDialog = [&fx](const std::optional<RewardAmounts>& a) {
        ++fx.dialogs;
        // A dialog may open without amounts; it is still counted, but there are no numbers to
        // check.
        if (a && !(std::isfinite(a->coins) && std::isfinite(a->cash) && std::isfinite(a->price) &&
                   std::isfinite(a->tomorrow))) {
            fx.finiteAmounts = false;
        }
    };
    AndroidCallBack::routes.coinFlight = [&fx](const CoinFlight& f) {
        ++fx.flights;
        if (!std::isfinite(f.from) || !std::isfinite(f.to)) fx.finiteAmounts = false;
    };
    AndroidCallBack::onLevelReward = [&fx](double added, double total) { fx.levels.emplace_back(added, total); };
}

}  // namespace

TEST(MalformedCallbacks, MoneyTextsThatAreNotNumbersGrantNothing) {
    struct Case {
        const char* name;
        std::string method;
        std::vector<std::string> args;
        std::vector<std::string> answers;  // what the pending handler gets
        int counted;
    };
    const Case cases[] = {
        {"empty video result", "OnReward", {"", ""}, {"Error"}, 0},
        {"coin result of words", "OnReward", {"abc,def,ghi", ""}, {"Error"}, 0},
        {"coin result of commas", "OnReward", {",,", ""}, {"Error"}, 0},
        {"coin result with a hex number", "OnReward", {"0x20,1,1", ""}, {"Error"}, 0},
        {"coin result of infinity", "OnReward", {"1e999,1,1", ""}, {"Error"}, 0},
        {"coin result of a huge text", "OnReward", {kHuge, ""}, {"Error"}, 0},
        {"plain result of a huge text", "OnReward", {"-2," + kHuge, ""}, {}, 0},
        {"result of a megabyte of commas", "OnReward", {kHugeCommas, ""}, {"Error"}, 0},
        {"negative coin result", "OnReward", {"-300", ""}, {"Error"}, 0},
        {"negative coin result with amounts", "OnReward", {"-300,1,1", ""}, {"Error"}, 0},
        {"a code that only starts like -2", "OnReward", {"-25,x", ""}, {"Error"}, 0},
        {"a code that only ends like -1", "OnReward", {"x-1", ""}, {"Error"}, 0},
        {"a plain video code inside words", "OnReward", {"a-2b,0", ""}, {"Error"}, 0},
        {"empty coin callback", "onCoinCallBack", {""}, {"Error"}, 0},
        {"negative coin callback", "onCoinCallBack", {"-300,1,1"}, {"Error"}, 0},
        {"coin callback of words", "onCoinCallBack", {"many,coins"}, {"Error"}, 0},
        {"coin callback without arguments", "onCoinCallBack", {}, {"Error"}, 0},
        {"coin result beyond the money range", "OnReward", {"1e20,1,1", ""}, {"Error"}, 0},
        {"coin callback beyond the money range", "onCoinCallBack", {"1e308,1,1"}, {"Error"}, 0},
        {"coin callback a hundredth beyond the range", "onCoinCallBack", {"10000000.01,1,1"}, {"Error"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReceiverRig rig;
        AndroidCallBack& receiver = rig.Make();
        Effects fx;
        Watch(fx);
        receiver.InitActon(rig.Recorder());
        rig.Send(c.method, c.args);
        EXPECT_EQ(rig.answers, c.answers);
        EXPECT_EQ(fx.dialogs, 0);
        EXPECT_EQ(receiver.Reports()->SavedAds(), c.counted);
        EXPECT_FALSE(receiver.Video().action);
        EXPECT_FALSE(receiver.Panels().LoadingShown());
    }
}

TEST(MalformedCallbacks, AMalformedLevelRewardStillEndsTheWaitWithoutACoinFlight) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {}, {""}, {"50"}, {"fifty,1050"}, {"50,"}, {kHuge}, {"50," + kHuge + "x"}, {"50,1e20"}, {"1e308,1e308"},
             {"1e20,50"}}) {
        SCOPED_TRACE(args.empty() ? "no argument" : ShortenedForLog(args[0]));
        ReceiverRig rig;
        rig.Make();
        Effects fx;
        Watch(fx);
        rig.Send("OnReward", args);
        EXPECT_EQ(fx.levels, (std::vector<std::pair<double, double>>{{0.0, 0.0}}));
        EXPECT_EQ(fx.flights, 0);
    }
}

TEST(MalformedCallbacks, RevenueFiguresThatAreNotNumbersReportNothing) {
    ReceiverRig rig;
    rig.Make();
    // All rows share one rig, so a stray report from any of them would show in the single check
    // after the loop.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {}, {""}, {"20000"}, {"20000,"}, {"lots,5"}, {"20000", "high"}, {kHuge, "5"}}) {
        rig.Send("SaveCPM", args);
    }
    EXPECT_TRUE(rig.Methods().empty());
    // The check above has already emptied the call record, so what is seen next comes from this
    // pair alone.
    rig.Send("SaveCPM", {"20000", "5"});
    EXPECT_EQ(rig.Methods(), (std::vector<std::string>{"report"})) << "a well-formed pair still reports";
}

TEST(MalformedCallbacks, UnknownObjectsAndMethodsAreDropped) {
    ReceiverRig rig;
    AndroidCallBack& receiver = rig.Make();
    receiver.InitActon(rig.Recorder());
    // Posted directly, because Send always names the receiver as its target. One frame below
    // delivers all four.
    rig.callbacks.Post("NoSuchObject", "OnReward", {"-2,0", ""});
    rig.callbacks.Post(AndroidCallBack::kObjectName, "NoSuchMethod", {"-2,0"});
    rig.callbacks.Post(kHuge, kHuge, {kHuge});
    rig.callbacks.Post("", "", {});
    rig.Frame();
    EXPECT_TRUE(rig.answers.empty());
    // The request is untouched: its handler is still set and the panel still up. Had the "-2,0"
    // reached the receiver's OnReward, both would be gone.
    EXPECT_TRUE(receiver.Video().action);
    EXPECT_TRUE(receiver.Panels().LoadingShown());
}

TEST(MalformedCallbacks, TextsThatAreNotUtf8AreRepairedOnTheWayIn) {
    ReceiverRig rig;
    rig.Make();
    std::vector<std::string> delivered;
    rig.callbacks.Register("Probe", "Echo", [&](const HostCallbacks::Args& args) { delivered = args; });
    // The byte ff never occurs in UTF-8, and e2 82 is a three-byte character missing its last
    // byte. Each becomes one replacement character, EF BF BD; the cut-off pair gives one, not two.
    rig.callbacks.Post("Probe", "Echo", {"Rp\xff", "\xe2\x82"});
    rig.Frame();
    EXPECT_EQ(delivered, (std::vector<std::string>{"Rp\xEF\xBF\xBD", "\xEF\xBF\xBD"}));
    rig.host.SetAnswer("getMoneyUnit", std::string("\xc3"));
    EXPECT_EQ(AndroidCallBack::MoneyType(), "\xEF\xBF\xBD") << "a host's answer too";
}

// Random texts of every shape to every callback, with frames between them.
TEST(MalformedCallbacks, FuzzEveryCallbackNeverCrashesOrShowsANonNumber) {
    const std::vector<std::string> methods{
        "OnReward", "onCoinCallBack", "onVideoCoinsCallBack", "NoAdCallback", "OnApplyCoinPoolCallback",
        "onTaskCallBack", "UpdateBalance", "FreshMoneyTxt", "ChangeLogo", "GetAnnouncements", "ChangeIbu",
        "HaveCompletedTX", "ShowProgress", "PlayVideoEvent", "HideProgress", "InsQiPao", "Load", "AddAdCount",
        "SaveTime", "SaveCPM", "Quit", "RemoteCallback", "IsFake", "SetCoins", "ShowTXTip", "Unknown"};
    // Commas, minus signs and points are repeated so that they are drawn more often. The
    // multi-byte characters at the end are picked byte by byte, so they mostly arrive broken.
    const std::string alphabet = "0123456789,,,---..eE+ abcxyz\n\t\xd8\xa3\xe2\x82\xac\xff";
    // The seed is fixed so that a failing sequence can be run again.
    engine::Random random(20240611);
    // Relies on the integer Range leaving out its upper bound; otherwise
    // `methods[pick(methods.size())]` could read past the end.
    auto pick = [&](std::size_t count) { return static_cast<std::size_t>(random.Range(0, static_cast<int>(count))); };
    auto letter = [&] { return alphabet[pick(alphabet.size())]; };
    auto part = [&]() -> std::string {
        // Draws 0 to 6, so the default branch with its junk word of 1 to 11 letters takes two
        // draws in seven.
        switch (random.Range(0, 7)) {
            case 0: return std::to_string(random.Range(-3, 100000));
            case 1: return std::to_string(random.Range(0.0f, 10.0f));
            case 2: return random.Range(0, 2) == 0 ? "-1" : "-2";
            case 3: return "0";
            case 4: return "";
            default: {
                std::string word;
                for (int i = random.Range(1, 12); i > 0; --i) word += letter();
                return word;
            }
        }
    };
    // Empty, huge, or a few parts joined by "," (numbers, markers, empties, junk).
    auto text = [&] {
        // One text in ten is empty and one in ten is a single letter repeated, up to about a
        // million times. The rest have one to four parts.
        int kind = random.Range(0, 10);
        if (kind == 0) return std::string();
        if (kind == 1) return std::string(static_cast<std::size_t>(random.Range(1, 1 << 20)), letter());
        std::string out = part();
        for (int i = random.Range(0, 4); i > 0; --i) out += "," + part();
        return out;
    };

    ReceiverRig rig;
    rig.host.SetAnswer("isRewardAdReady", true);
    rig.host.SetAnswer("getUserCoin", 1200);
    AndroidCallBack& receiver = rig.Make();
    Effects fx;
    Watch(fx);
    for (int round = 0; round < 600; ++round) {
        // A handler is set only every seventh round, so results arrive both with a request pending
        // and without one, and both reward paths get random texts.
        if (round % 7 == 0) receiver.InitActon(rig.Recorder());
        std::vector<std::string> args;
        for (int n = random.Range(0, 4); n > 0; --n) args.push_back(text());
        const std::string& method = methods[pick(methods.size())];
        // About one post in ten goes to an object that isn't the receiver. The 1 to 89 frames that
        // follow last up to about 1.5 s, so a request can still be open when the next text
        // arrives.
        rig.callbacks.Post(random.Range(0, 10) == 0 ? "Other" : AndroidCallBack::kObjectName, method, std::move(args));
        rig.Frames(random.Range(1, 90));
    }
    // 15 s without callbacks, so that a request still open after the last round can run into its
    // timeout.
    rig.Frames(15 * 60);
    // Without these two counts the finiteness checks could pass simply because no text ever got
    // through.
    EXPECT_GT(fx.dialogs, 0) << "the texts reach the reward paths";
    EXPECT_GT(fx.levels.size(), 0u);
    EXPECT_TRUE(fx.finiteAmounts);
    // Level rewards are checked here because Watch only records them and doesn't fold them into
    // `finiteAmounts`.
    for (const auto& [added, total] : fx.levels) EXPECT_TRUE(std::isfinite(added) && std::isfinite(total));
    EXPECT_FALSE(receiver.Panels().LoadingShown()) << "every request ends: answered, dropped or timed out";
}

TEST(MalformedCallbacks, ACoinResultAtTheTopOfTheMoneyRangeIsTakenAndTomorrowBeyondItCountsNone) {
    ReceiverRig rig;
    AndroidCallBack& receiver = rig.Make();
    std::vector<RewardAmounts> shown;
    AndroidCallBack::routes.openRewardDialog = [&shown](const std::optional<RewardAmounts>& a) {
        if (a) shown.push_back(*a);
    };
    receiver.InitActon(rig.Recorder());
    rig.Send("onCoinCallBack", {"10000000,1,1e20"});
    EXPECT_EQ(rig.answers, std::vector<std::string>{"suss"});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].coins, 10'000'000.0);
    EXPECT_EQ(shown[0].tomorrow, 0.0) << "coins for tomorrow the game cannot hold are none";
}
