// The Android bridge against a real JVM: one host call that returns an int
// (the instance the getters make, the static call, the local frame), and one
// callback from Java through the GameMessages native to its handler on the
// main thread. The host class is the tests' own, answering from Java alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "host/HostCallbacks.h"
#include "jni/GameMessages.h"
#include "jni/JniBridge.h"

namespace {

JNIEnv* BenchEnv() {
    static JNIEnv* env = [] {
        std::string classPath = std::string("-Djava.class.path=") + STARFOLD_JNI_CLASSES;
        JavaVMOption option{classPath.data(), nullptr};
        JavaVMInitArgs init{JNI_VERSION_1_6, 1, &option, JNI_FALSE};
        JavaVM* vm = nullptr;
        void* made = nullptr;
        if (JNI_CreateJavaVM(&vm, &made, &init) != JNI_OK) std::abort();
        auto* jni = static_cast<JNIEnv*>(made);
        if (!GameMessages::RegisterNatives(jni, jni->FindClass(GameMessages::kClass))) std::abort();
        return jni;
    }();
    return env;
}

void BM_JniHostCallReturningInt(benchmark::State& state) {
    JNIEnv* env = BenchEnv();
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    JniBridge bridge(vm, env->FindClass("com/zorb/tools/shell/VantaRequest"));
    const HostMethod& method = HostMethodNamed("getTomorrowCoins");
    for (auto _ : state) benchmark::DoNotOptimize(bridge.Call(method, {}));
}
BENCHMARK(BM_JniHostCallReturningInt);

void BM_JniCallbackToTheMainThread(benchmark::State& state) {
    JNIEnv* env = BenchEnv();
    jclass messages = env->FindClass(GameMessages::kClass);
    jmethodID send =
        env->GetStaticMethodID(messages, "send", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    jstring object = env->NewStringUTF("AndroidCallBack");
    jstring method = env->NewStringUTF("UpdateBalance");
    jstring text = env->NewStringUTF("12.50");
    HostCallbacks callbacks;
    std::size_t delivered = 0;
    callbacks.Register("AndroidCallBack", "UpdateBalance", [&](const HostCallbacks::Args& a) { delivered += a[0].size(); });
    GameMessages::Connect(&callbacks);
    for (auto _ : state) {
        env->CallStaticVoidMethod(messages, send, object, method, text);
        callbacks.DeliverPending();
    }
    GameMessages::Connect(nullptr);
    if (delivered != 5 * static_cast<std::size_t>(state.iterations())) state.SkipWithError("callbacks were lost");
}
BENCHMARK(BM_JniCallbackToTheMainThread);

}  // namespace
