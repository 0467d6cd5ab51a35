/*
 * Tests that JniBridge turns the host method table into Java calls and Java answers back into
 * HostResult values. Several cases install a RecordingJavaHost, script an answer, call through its
 * bridge and compare the line the Java side wrote down; the failure cases run over a broken host
 * class and count the logged errors. The rest watch what calls leave behind: local references, and
 * the attachment of threads the JVM did not know. The recorded calls stay on the Java side until
 * TakeCalls removes them.
 */
#include <gtest/gtest.h>

#include <thread>

#include "../app/DriverFixture.h"
#include "JniTestRig.h"
#include "host/CrashLog.h"

namespace {

// Arguments of each type the table has, and what a Java host writes down for them.
HostArgs ArgsFor(const HostMethod& method, std::string& described) {
    HostArgs args;
    for (std::size_t i = 0; i < method.Args().size(); ++i) {
        described += i == 0 ? "" : ", ";
        switch (method.Args()[i]) {
            case HostArgType::Int:
                // The value follows from the position, so arguments passed in the wrong order show
                // up. A method taking a String and a bool gets "text 0" and true, described as
                // "String text 0, boolean true".
                args.emplace_back(static_cast<int>(i) + 2);
                described += "int " + std::to_string(i + 2);
                break;
            case HostArgType::Bool:
                args.emplace_back(i % 2 == 1);
                described += i % 2 == 1 ? "boolean true" : "boolean false";
                break;
            case HostArgType::String:
                args.emplace_back("text " + std::to_string(i));
                described += "String text " + std::to_string(i);
                break;
        }
    }
    return args;
}

}  // namespace

TEST(JniBridge, BuildsEachJavaSignatureFromTheTable) {
    struct Case {
        const char* method;
        const char* signature;
    };
    for (const Case& c : {Case{"destroyNative", "()V"}, Case{"showNative", "(I)V"}, Case{"showInsertAd", "(Z)V"},
                          Case{"playRewardedVideo", "(Ljava/lang/String;Z)V"}, Case{"isIBU", "()Z"},
                          Case{"getTomorrowCoins", "()I"}, Case{"getUserCoin", "()D"},
                          Case{"getUserMoney", "()Ljava/lang/String;"},
                          Case{"reportCrash",
                               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"}}) {
        EXPECT_EQ(JavaSignature(*FindHostMethod(c.method)), c.signature) << c.method;
    }
}

TEST(JniBridge, CallsEveryHostMethodWithItsArgumentsAndReadsItsResultType) {
    ErrorLog log;
    RecordingJavaHost host;
    struct Answer {
        const char* kind;
        const char* value;
        HostResult read;
    };
    // What the Java host is told to answer for each result type, and what the bridge must make of
    // it. A method without a result is given a text too, which must not come through.
    const std::map<HostResultType, Answer> answers{
        {HostResultType::None, {"String", "ignored", {}}},
        {HostResultType::Bool, {"boolean", "true", true}},
        {HostResultType::Int, {"int", "-7", -7}},
        {HostResultType::Double, {"double", "12.5", 12.5}},
        {HostResultType::String, {"String", "Rp", std::string("Rp")}},
    };
    // Walking the table itself brings a newly added method under test without a change here; a new
    // result type makes answers.at throw until it gets an entry.
    for (const HostMethod& method : kHostMethods) {
        SCOPED_TRACE(std::string(method.name));
        const Answer& answer = answers.at(method.result);
        host.Answer(std::string(method.name), answer.kind, answer.value);
        std::string described;
        HostArgs args = ArgsFor(method, described);
        const int instancesBefore = host.Instances();
        EXPECT_EQ(host.bridge.Call(method, args), answer.read);
        EXPECT_EQ(host.TakeCalls(), std::string(method.name) + "(" + described + ")");
        // The typed getters make an instance first; the other forms do not.
        EXPECT_EQ(host.Instances() - instancesBefore, method.result == HostResultType::None ? 0 : 1);
    }
    EXPECT_EQ(log.Naming(""), 0) << "every method of the table is found with its signature";
}

TEST(JniBridge, AGetterTheHostLeavesUnansweredReadsAsItsTypesEmptyValue) {
    RecordingJavaHost host;  // answers null to everything
    EXPECT_EQ(host.bridge.Call(HostMethodNamed("getUserMoney"), {}), HostResult(std::string()));
    EXPECT_EQ(host.bridge.Call(HostMethodNamed("getTomorrowCoins"), {}), HostResult(0));
    EXPECT_EQ(host.bridge.Call(HostMethodNamed("isIBU"), {}), HostResult(false));
    EXPECT_EQ(host.bridge.Call(HostMethodNamed("getUserCoin"), {}), HostResult(0.0));
}

TEST(JniBridge, AMissingAWrongSignatureAndAThrowingMethodEachLogOnceAndAnswerEmpty) {
    ErrorLog log;
    JniBridge bridge(TestJvm(), BrokenHostClass());
    struct Case {
        const char* method;
        HostResult empty;
        const char* logged;
    };
    // The first two fail when the method is looked up, where JNI reports a missing method and one
    // of another signature alike; the third is found and throws when it runs.
    for (const Case& c : {Case{"getTomorrowCoins", 0, "getTomorrowCoins()I (missing"},
                          Case{"getYesterdayRewardCoins", 0, "getYesterdayRewardCoins()I (missing, or of another"},
                          Case{"getUserMoney", std::string(), "the account is locked"}}) {
        SCOPED_TRACE(c.method);
        // Three calls and one log entry: the failure is reported the first time, and later calls
        // answer empty in silence.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(bridge.Call(*FindHostMethod(c.method), {}), c.empty);
        EXPECT_EQ(log.Naming(c.method), 1);
        EXPECT_EQ(log.Naming(c.logged), 1);
    }
    // A Java exception left pending would spoil the next JNI call on this thread, so a good method
    // is called after the throwing one.
    EXPECT_EQ(bridge.Call(HostMethodNamed("isIBU"), {}), HostResult(true)) << "the exception was cleared";
    EXPECT_FALSE(TestEnv()->ExceptionCheck());
}

TEST(JniBridge, TheGameRunsOnOverAHostClassThatLetsItDown) {
    ErrorLog log;
    TempDir data;
    Options options;
    options.headless = true;
    options.seed = 3;
    options.dataDir = data.Path().string();
    options.host = "script";
    std::ostringstream out;
    // The front keeps the host the options made, unused.
    struct BrokenJavaHost : JniBridge {
        explicit BrokenJavaHost(std::unique_ptr<HostBridge> unused)
            : JniBridge(TestJvm(), BrokenHostClass()), kept(std::move(unused)) {}
        std::unique_ptr<HostBridge> kept;
    };
    Driver driver(options, out, [](std::unique_ptr<HostBridge> scripted) -> std::unique_ptr<HostBridge> {
        return std::make_unique<BrokenJavaHost>(std::move(scripted));
    });
    std::istringstream script("wait 2\ntap 0 0\nwait 2\nstate\n");
    driver.Run(script);
    auto state = nlohmann::json::parse(out.str());
    EXPECT_EQ(state["view"], "StarGameMainView_English") << out.str();
    EXPECT_EQ(state["language"], "English") << "an empty getLanguage answer reads as English";
    // The bracket keeps a name from matching as the start of a longer one. The bound is at most
    // one, not exactly one, since the game need not call every method in this short run.
    for (const HostMethod& method : kHostMethods) EXPECT_LE(log.Naming(std::string(method.name) + "("), 1) << method.name;
}

TEST(JniBridge, AHundredThousandCallsKeepTheLocalReferenceTableFlat) {
    RecordingJavaHost host;
    host.Answer("getUserMoney", "String", "12.50");
    JNIEnv* env = TestEnv();
    struct Case {
        const char* name;
        std::function<void()> loop;
        bool warned;
    };
    const Case cases[] = {
        {"the bridge's calls, with texts both ways and an instance each", [&] {
             for (int i = 0; i < 100000; ++i) {
                 if (i % 2 == 0) {
                     host.bridge.Call(HostMethodNamed("getUserMoney"), {});
                 } else {
                     host.bridge.Call(HostMethodNamed("reportData"), {std::string("a"), std::string("b"), std::string("c")});
                 }
             }
         }, false},
        // The check itself sees a loop that forgets its references.
        {"a loop that keeps 100 strings", [&] {
             for (int i = 0; i < 100; ++i) env->NewStringUTF("kept");
         }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With room planned for one reference, -Xcheck:jni prints its warning once the live ones
        // clearly outgrow the frame. Popping the frame also frees the strings the second loop
        // keeps, so they do not stay behind for later tests.
        ASSERT_EQ(env->PushLocalFrame(1), JNI_OK);
        std::string output = JvmOutputDuring(c.loop);
        env->PopLocalFrame(nullptr);
        EXPECT_EQ(output.find("JNI local refs") != std::string::npos, c.warned) << output.substr(0, 400);
        if (!c.warned) {
            EXPECT_EQ(output.find("WARNING"), std::string::npos) << output.substr(0, 400);
        }
        host.TakeCalls();
    }
}

TEST(JniBridge, AThreadTheJvmDoesNotKnowIsAttachedForTheCallAndDetachedAfter) {
    RecordingJavaHost host;
    jint before = 0;
    jint after = 0;
    // A new std::thread is unknown to the JVM, and GetEnv only reports that without attaching it.
    // The join comes before the results are read, so plain variables are enough.
    std::thread([&] {
        void* env = nullptr;
        before = TestJvm()->GetEnv(&env, JNI_VERSION_1_6);
        host.bridge.Call(HostMethodNamed("reportCrash"),
                         {std::string("2026/12/25 06:00:00"), std::string("Error"), std::string("worker"), std::string("at Run")});
        after = TestJvm()->GetEnv(&env, JNI_VERSION_1_6);
    }).join();
    EXPECT_EQ(before, JNI_EDETACHED);
    EXPECT_EQ(after, JNI_EDETACHED);
    EXPECT_EQ(host.TakeCalls(), "reportCrash(String 2026/12/25 06:00:00, String Error, String worker, String at Run)");
}

TEST(JniBridge, AnErrorLoggedOnAnUnattachedNativeThreadReachesTheHostAtOnceAsACrashReport) {
    RecordingJavaHost host;
    engine::Log::SetEcho(false, false);
    jint after = 0;
    {
        CrashLog crashes;
        crashes.SendAtOnceThrough(&host.bridge);
        std::thread([&after] {
            engine::Log::Error("the decoder failed");
            void* env = nullptr;
            // Read right after the log call on the same thread, so the report has to be sent and
            // the attachment undone by the time Error returns.
            after = TestJvm()->GetEnv(&env, JNI_VERSION_1_6);
        }).join();
    }
    engine::Log::SetEcho(true, false);
    EXPECT_EQ(after, JNI_EDETACHED) << "attached for the report only";
    std::string calls = host.TakeCalls();
    // Searching backwards from position 0 finds only a match at the very start. The first and last
    // texts of the report are not compared, only that they are there.
    EXPECT_EQ(calls.rfind("reportCrash(String ", 0), 0u) << calls;
    EXPECT_NE(calls.find(", String Error, String the decoder failed, String "), std::string::npos) << calls;
}
