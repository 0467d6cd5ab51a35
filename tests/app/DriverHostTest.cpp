/*
 * Runs driver scripts in-process against a scripted host to check which calls the game makes to
 * it, then checks how command-line words and a locale variable become options. The driver tests go
 * through DriverRun, whose Run returns one parsed JSON value per printed line, so a command that
 * succeeds silently, such as answer or wait, leaves no entry to index. The option tests call
 * ParseOptions and LocaleFromEnvironment directly and start no game.
 */
#include <gtest/gtest.h>

#include "DriverFixture.h"
#include "app/Options.h"

TEST(DriverHost, TheScriptedHostAnswersWhatTheScriptSetsAndCallsListWhatWasAsked) {
    DriverRun run(1, [](Options& o) { o.host = "script"; });
    auto answers = run.Run("answer isIBU true\nwait 0.1\ncalls\ncalls\n");
    ASSERT_EQ(answers.size(), 2u);
    // JSON arrays compare by order and count, so an added, dropped or moved host call during
    // startup fails here, and the repeated getUserCoin entries are both required.
    EXPECT_EQ(answers[0], nlohmann::json::parse(R"({"calls": [
        {"method": "getLanguage", "args": []}, {"method": "getFakeMoney", "args": []}, {"method": "isIBU", "args": []}, {"method": "callUpdateBalance", "args": []},
        {"method": "report", "args": ["splash_complete"]}, {"method": "setLoginCount", "args": ["0"]},
        {"method": "audioSwitch", "args": [true]}, {"method": "getMoneyUnit", "args": []},
        {"method": "getUserCoin", "args": []}, {"method": "getUserCoin", "args": []},
        {"method": "getMoneyUnit", "args": []}, {"method": "getFakeMoney", "args": []},
        {"method": "callUpdateBalance", "args": []}]})"));
    EXPECT_EQ(answers[1], nlohmann::json::parse(R"({"calls": []})")) << "only the calls since the last";
}

TEST(DriverHost, HostCallbacksWithSeveralTextsDriveTheRewardedVideoProtocol) {
    DriverRun run(1, [](Options& o) { o.host = "script"; });
    // The first calls command empties the list of startup calls, so answers[1] holds just what the
    // two callbacks caused. The JSON array hands OnReward two texts; the comma in "-2,0" belongs
    // to the first.
    auto answers = run.Run("answer isRewardAdReady true\nwait 0.1\ncalls\n"
                           "host AndroidCallBack ShowProgress\nwait 0.1\n"
                           "host AndroidCallBack OnReward [\"-2,0\",\"\"]\nwait 0.1\ncalls\n");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1], nlohmann::json::parse(R"({"calls": [
        {"method": "reportData", "args": ["rewardad_play", "type", "dailiang"]},
        {"method": "isRewardAdReady", "args": []},
        {"method": "playRewardedVideo", "args": ["AndroidCallBack", true]},
        {"method": "reportData", "args": ["ad_result_type", "type", "dailiang"]}]})"));
}

TEST(DriverHost, AnswerNeedsTheScriptedHostAndAValue) {
    // This run keeps the default host, so answer is refused although its value is well formed.
    DriverRun sim;
    EXPECT_TRUE(sim.One("answer isIBU true\n").contains("error"));
    DriverRun run(1, [](Options& o) { o.host = "script"; });
    for (const char* bad : {"answer isIBU\n", "answer isIBU {\"a\":1}\n", "answer isIBU nope\n",
                            "host AndroidCallBack OnReward [1,2]\n", "host AndroidCallBack\n"}) {
        // One wraps anything but a single answer in an object keyed "answers", so a line that
        // printed nothing also fails this check.
        EXPECT_TRUE(run.One(bad).contains("error")) << bad;
    }
}

TEST(DriverHost, HostOptionsAreCheckedWhenParsed) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
    };
    // Both ends of the fill range, 0 and 1, are accepted.
    for (const Case& c : {Case{{"--fill", "0"}, true}, Case{{"--fill", "1"}, true}, Case{{"--fill", "0.25"}, true},
                          Case{{"--fill", "1.5"}, false}, Case{{"--fill", "-0.1"}, false}, Case{{"--fill", "x"}, false},
                          Case{{"--fill"}, false}, Case{{"--locale", "pt_BR"}, true}, Case{{"--locale"}, false},
                          Case{{"--host", "sim", "--plain"}, true}, Case{{"--host", "jni"}, false}}) {
        std::string error;
        auto options = ParseOptions(c.args, error);
        EXPECT_EQ(options.has_value(), c.ok) << c.args[0] << " " << error;
    }
    std::string error;
    auto options = ParseOptions({"--fill", "0.25", "--locale", "pt_BR", "--plain"}, error);
    ASSERT_TRUE(options);
    // 0.25 has an exact binary form, so comparing for equality is sound.
    EXPECT_EQ(options->fillRate, 0.25);
    EXPECT_EQ(options->locale, "pt_BR");
    EXPECT_FALSE(options->cash);
}

TEST(Options, TheWindowTakesTheSystemLocaleWithoutItsEncoding) {
    struct Case { const char* environment; const char* locale; };
    // Whatever follows the dot is dropped, modifier included; C, POSIX, empty and unset all fall
    // back to en_US.
    for (Case c : {Case{"pt_BR.UTF-8", "pt_BR"}, {"ar_EG.UTF-8@calendar", "ar_EG"}, {"in_ID", "in_ID"}, {"C", "en_US"},
                   {"POSIX", "en_US"}, {"C.UTF-8", "en_US"}, {"", "en_US"}, {nullptr, "en_US"}}) {
        EXPECT_EQ(LocaleFromEnvironment(c.environment), c.locale) << (c.environment ? c.environment : "(unset)");
    }
}

TEST(Options, TheSettingsPagesAreOptions) {
    std::string error;
    auto options = ParseOptions({"--privacy-url", "https://a.example/p", "--terms-url", "https://a.example/t"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->privacyUrl, "https://a.example/p");
    EXPECT_EQ(options->termsUrl, "https://a.example/t");
    for (const char* bare : {"--privacy-url", "--terms-url"}) {
        EXPECT_FALSE(ParseOptions({bare}, error)) << bare;
        EXPECT_EQ(error, std::string(bare) + " needs a value");
    }
    auto defaults = ParseOptions({}, error);
    EXPECT_TRUE(defaults->privacyUrl.empty() && defaults->termsUrl.empty()) << "empty: the shipped pages";
}
