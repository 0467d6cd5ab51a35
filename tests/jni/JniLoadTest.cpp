/*
 * Runs the library's load step by hand in the tests' JVM, then makes one call to the host and
 * takes one callback from Java to show that both directions work.
 */
#include <gtest/gtest.h>

#include "JniTestRig.h"
#include "host/HostCallbacks.h"
#include "jni/JniLoad.h"

TEST(JniLoad, KeepsTheVmFindsTheHostClassAndRegistersTheCallbackNatives) {
    RecordingJavaHost host;
    host.Answer("getTomorrowCoins", "int", "42");
    // TestJvm registered these natives when it made the JVM. Without taking them off, the callback
    // below would arrive even if OnLoad registered nothing.
    ASSERT_EQ(TestEnv()->UnregisterNatives(TestClass(GameMessages::kClass)), JNI_OK);
    EXPECT_EQ(JniLoad::OnLoad(TestJvm()), JNI_VERSION_1_6);
    EXPECT_EQ(JniLoad::Vm(), TestJvm());
    EXPECT_EQ(JniLoad::MakeBridge()->Call(HostMethodNamed("getTomorrowCoins"), {}), HostResult(42));

    HostCallbacks callbacks;
    std::vector<std::string> balances;
    callbacks.Register("AndroidCallBack", "UpdateBalance", [&](const HostCallbacks::Args& a) { balances.push_back(a[0]); });
    ConnectedCallbacks connected(callbacks);
    CallStatic("starfold/test/CallbackSender", "sendCodePoints", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
               {JavaText("AndroidCallBack"), JavaText("UpdateBalance"), JavaText("32 2E 35")});
    callbacks.DeliverPending();
    // Hex 32 2E 35 spells 2.5.
    EXPECT_EQ(balances, std::vector<std::string>{"2.5"});
}
