/*
 * Tests AdUtility over a recording bridge with a scripted host behind it: a test scripts the
 * host's answers, calls AdUtility's static functions, and compares the result or the host calls
 * recorded. AdUtility and AndroidCallBack hold static state shared by all tests, so a Bridge must
 * be built before the first call and before any switch or rate is set. Its constructor resets that
 * state, and its destructor does so again.
 */
#include <gtest/gtest.h>

#include <functional>

#include "host/AdUtility.h"
#include "host/AndroidCallBack.h"
#include "hostapp/RecordingBridge.h"
#include "hostapp/ScriptedHost.h"

namespace {

struct Bridge {
    RecordingBridge bridge{std::make_unique<ScriptedHost>()};
    // Refers into the bridge and so must stay declared after it. The cast holds because the line
    // above creates the ScriptedHost.
    ScriptedHost& host = static_cast<ScriptedHost&>(bridge.Host());
    Bridge() {
        AndroidCallBack::ResetToInitial();
        AdUtility::switchedCallsOn = true;
        AdUtility::SetBridge(&bridge);
    }
    ~Bridge() {
        // Runs before the members are destroyed, so AdUtility never keeps a pointer to a bridge
        // that is gone.
        AdUtility::SetBridge(nullptr);
        AdUtility::switchedCallsOn = true;
        AndroidCallBack::ResetToInitial();
    }
    // The calls since the last look; each must be a method of the table with arguments of its types.
    std::vector<nlohmann::json> Calls() {
        std::vector<nlohmann::json> out;
        for (const auto& call : bridge.TakeCalls()) {
            // A mismatch is recorded as a failure but the call is still returned, so the
            // comparison in the test also shows it.
            EXPECT_TRUE(FitsItsHostMethod(call)) << ToJson(call);
            out.push_back(ToJson(call));
        }
        return out;
    }
    static bool FitsItsHostMethod(const RecordingBridge::HostCall& call) {
        const HostMethod* method = FindHostMethod(call.method);
        // The counts must agree before the loop, which uses one index for both lists.
        if (!method || method->Args().size() != call.args.size()) return false;
        for (std::size_t i = 0; i < call.args.size(); ++i) {
            const HostArg& arg = call.args[i];
            // The held type must match exactly, with no conversion: the string "1" does not pass
            // for an Int, nor 1 for a Bool. Each break leaves the switch, and the loop goes on to
            // the next argument.
            switch (method->Args()[i]) {
                case HostArgType::Int: if (!std::holds_alternative<int>(arg)) return false; break;
                case HostArgType::Bool: if (!std::holds_alternative<bool>(arg)) return false; break;
                case HostArgType::String: if (!std::holds_alternative<std::string>(arg)) return false; break;
            }
        }
        return true;
    }
};

// Builds the shape that ToJson gives, so calls compare with ==. The default is an empty array and
// not null, to match a call without arguments.
nlohmann::json Call(const char* method, nlohmann::json args = nlohmann::json::array()) {
    return {{"method", method}, {"args", args}};
}

}  // namespace

TEST(AdUtility, MoneyTextTrimsTrailingZerosAfterTheSymbol) {
    struct Case {
        const char* symbol;
        const char* answer;
        std::optional<std::string> text;
    };
    // Zeros go only after a decimal point: "12.50" loses one and "3.00" also its point, but "100"
    // stays. Answers that are not plain numbers, among them an empty one, a comma, a leading space
    // and "nan", give no text at all.
    for (const Case& c : {Case{"$", "0", "$0"}, Case{"$", "12.50", "$12.5"}, Case{"$", "100", "$100"},
                          Case{"$", "3.00", "$3"}, Case{"Rp", "12.5", "Rp12.5"}, Case{"Rp", "0.0", "Rp0"},
                          Case{"$", "0.125", "$0.125"}, Case{"$", "", std::nullopt}, Case{"$", "12,5", std::nullopt},
                          Case{"$", "abc", std::nullopt}, Case{"$", " 12", std::nullopt},
                          Case{"$", "nan", std::nullopt}}) {
        SCOPED_TRACE(c.answer);
        Bridge b;
        b.host.SetAnswer("getMoneyUnit", c.symbol);
        b.host.SetAnswer("getUserMoney", c.answer);
        EXPECT_EQ(AdUtility::GetUserMoney(), c.text);
    }
}

// Rounded down: the cash shown is what the host can pay from the coins.
TEST(AdUtility, CoinsToCashFollowsTheNumberPatternRoundedDown) {
    struct Case {
        float rate;
        double coins;
        const char* pattern;
        float cash;
    };
    // Has to outlive the loop, as its row keeps only a pointer to the characters.
    const std::string longPattern = "0." + std::string(400, '0');
    // Cash is coins divided by rate, cut to as many decimals as the pattern has after its point:
    // 299 / 1000 is 0.299, so "0.00" gives 0.29 and "0.0" gives 0.2. A rate of 0 gives 0. The
    // float 0.1 is slightly above a tenth, so 7 / 0.1f comes out just under 70; a bare cut would
    // show 69, and the row demands 70.
    for (const Case& c : {Case{0.1f, 123, "0.00", 1230.0f}, Case{3.0f, 1, "0.00", 0.33f}, Case{10.0f, 27, "0", 2.0f},
                          Case{0.1f, 10, "0", 100.0f}, Case{0.1f, 7, "0", 70.0f}, Case{1000.0f, 120, "0.00", 0.12f},
                          Case{1000.0f, 120, "", 0.12f}, Case{1000.0f, 0, "0.00", 0.0f},
                          Case{0.0f, 50, "0.00", 0.0f}, Case{1000.0f, 299, "0.00", 0.29f},
                          Case{3.0f, 2, "0.00", 0.66f}, Case{1000.0f, 299, "0.0", 0.2f},
                          Case{1000.0f, 290, "0.00", 0.29f}, Case{1000.0f, 1, "0.000000000000", 0.001f},
                          Case{1000.0f, 299, longPattern.c_str(), 0.299f}}) {
        SCOPED_TRACE(std::to_string(c.rate) + " " + std::to_string(c.coins) + " " + c.pattern);
        Bridge b;
        // Set after the Bridge is built, because its constructor resets AndroidCallBack.
        AndroidCallBack::rate = c.rate;
        b.host.SetAnswer("getUserCoin", c.coins);
        b.host.SetAnswer("getNumberOfDigits", c.pattern);
        EXPECT_FLOAT_EQ(AdUtility::GetCoinATranCash(), c.cash);
    }
}

// The host would answer 500, so a result of 0 together with an empty record shows that the switch
// is checked before the host is asked.
TEST(AdUtility, WithTheAdSwitchOffNoCoinsAreAskedFor) {
    Bridge b;
    b.host.SetAnswer("getUserCoin", 500);
    AdUtility::switchedCallsOn = false;
    EXPECT_EQ(AdUtility::GetCoin(), 0.0);
    EXPECT_TRUE(b.Calls().empty());
}

TEST(AdUtility, OperationsSendTheirHostMethodsAndOnlyTheSwitchedOnesStopWithTheSwitch) {
    // "sends" lists the expected calls in order with the switch on; "switched" tells whether they
    // stop when it is off.
    struct Case {
        const char* name;
        std::function<void()> run;
        std::vector<nlohmann::json> sends;
        bool switched;
    };
    const std::vector<Case> cases{
        {"Report", [] { AdUtility::Report("game_start", true); }, {Call("report", {"game_start"})}, false},
        {"Report with a key", [] { AdUtility::Report("props_click", "type", "bomb"); },
         {Call("reportData", {"props_click", "type", "bomb"})}, true},
        {"ReportBundle", [] { AdUtility::ReportBundle(R"({"level":1})"); },
         {Call("reportBundle", {"game_over", R"({"level":1})"})}, true},
        {"ReportCrash", [] { AdUtility::ReportCrash("2024/01/02 03:04:05", "Error", "boom", "at x"); },
         {Call("reportCrash", {"2024/01/02 03:04:05", "Error", "boom", "at x"})}, false},
        {"SetAudioSwitch", [] { AdUtility::SetAudioSwitch(false); }, {Call("audioSwitch", {false})}, false},
        {"ShowCardAd", [] { AdUtility::ShowCardAd(2); }, {Call("showNative", {2})}, false},
        {"DestroyCardAd", [] { AdUtility::DestroyCardAd(); }, {Call("destroyNative")}, false},
        {"ShowBanner", [] { AdUtility::ShowBanner(); }, {Call("showBanner")}, true},
        {"DestroyBanner", [] { AdUtility::DestroyBanner(); }, {Call("destroyBanner")}, true},
        {"ShowInsertAd", [] { AdUtility::ShowInsertAd(); }, {Call("showInsertAd", {false})}, false},
        {"ShowRewardDialog", [] { AdUtility::ShowRewardDialog(2); }, {Call("showRewardDialog", {2})}, true},
        {"SetRewardAmount", [] { AdUtility::SetRewardAmount(); }, {Call("setRewardAmount", {"1"})}, true},
        {"OpenTXPanel reward", [] { AdUtility::OpenTXPanel(1); },
         {Call("launchCash"), Call("reportData", {"cashpage_click", "type", "reward"})}, true},
        {"OpenTXPanel game", [] { AdUtility::OpenTXPanel(0); },
         {Call("launchCash"), Call("reportData", {"cashpage_click", "type", "game"})}, true},
        {"ShowDialog first withdrawal", [] { AdUtility::ShowDialog(0); },
         {Call("showDialog", {0}), Call("report", {"firstcash_click"})}, true},
        {"ShowDialog app box", [] { AdUtility::ShowDialog(1); },
         {Call("showDialog", {1}), Call("report", {"appbox_click"})}, true},
        {"empty hooks", [] {
             // None of these reaches the host with the switch on or off, so the expected list is
             // empty in both runs.
             AdUtility::Universal("wxtx", std::string("100"));
             AdUtility::Universal("loadAds");
             AdUtility::CustomerEvent("qiandaohigh");
         }, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bridge b;
        c.run();
        EXPECT_EQ(b.Calls(), c.sends);
        // The look above emptied the record, so the next one sees only what the second run sends.
        AdUtility::switchedCallsOn = false;
        c.run();
        EXPECT_EQ(b.Calls(), c.switched ? std::vector<nlohmann::json>{} : c.sends);
    }
}

// Both calls name "AndroidCallBack" as the receiver and pass the flag on unchanged.
TEST(AdUtility, ARewardedVideoIsAskedOfTheOneReceiverOnlyWhileTheSwitchIsOn) {
    Bridge b;
    AdUtility::playRewardedVideo(true);
    AdUtility::playRewardedVideo(false);
    EXPECT_EQ(b.Calls(), (std::vector<nlohmann::json>{Call("playRewardedVideo", {"AndroidCallBack", true}),
                                                     Call("playRewardedVideo", {"AndroidCallBack", false})}));
    AdUtility::switchedCallsOn = false;
    AdUtility::playRewardedVideo(true);
    EXPECT_TRUE(b.Calls().empty());
}
