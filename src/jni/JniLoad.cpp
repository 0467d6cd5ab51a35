/*
 * Keeps, from the moment the JVM loads the library, what later calls need: the JavaVM and a global
 * reference to the host class. OnLoad must come before MakeBridge, which passes both on. A class
 * that is not found is logged and the load still succeeds; without the host class the bridge
 * answers empty.
 */
#include "jni/JniLoad.h"

#include <string>

#include "engine/core/Log.h"
#include "jni/GameMessages.h"
#include "jni/JavaThread.h"
#include "jni/JniBridge.h"

namespace {
JavaVM* g_vm = nullptr;
jclass g_hostClass = nullptr;

// The class named `dotted` ("com.zorb.tools.shell.VantaRequest") as a global reference, or null (logged).
jclass GlobalClass(JNIEnv* env, std::string dotted) {
    std::string slashed = dotted;
    // FindClass wants slashes: "a.b.C" becomes "a/b/C", and a name already slashed passes
    // unchanged.
    for (char& c : slashed) c = c == '.' ? '/' : c;
    jclass found = env->FindClass(slashed.c_str());
    if (!found) {
        engine::Log::Error("the game's library finds no class " + dotted + ": " + TakeJavaException(env));
        return nullptr;
    }
    auto global = static_cast<jclass>(env->NewGlobalRef(found));
    env->DeleteLocalRef(found);
    return global;
}
}  // namespace

jint JniLoad::OnLoad(JavaVM* vm) {
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    auto* jni = static_cast<JNIEnv*>(env);
    g_vm = vm;
    if (!g_hostClass) g_hostClass = GlobalClass(jni, kHostClass);
    if (jclass messages = GlobalClass(jni, GameMessages::kClass)) {
        GameMessages::RegisterNatives(jni, messages);
        // Only the registration needed this reference; the natives stay bound to the class.
        jni->DeleteGlobalRef(messages);
    }
    return JNI_VERSION_1_6;
}

JavaVM* JniLoad::Vm() { return g_vm; }

std::unique_ptr<JniBridge> JniLoad::MakeBridge() { return std::make_unique<JniBridge>(g_vm, g_hostClass); }
