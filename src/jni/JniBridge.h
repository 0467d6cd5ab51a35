// The host bridge of the Android host app: each host method of the table is
// a public static method of the host class, called through JNI with the
// table's Java signature ("(Ljava/lang/String;Z)V"). The typed getters first
// make an instance with the no-argument constructor, as the host expects.
//
// Method ids are looked up once, when the bridge is made. A method the class
// lacks (or has with another signature), and one that throws, is logged once
// by name, its exception cleared, and the call answers its type's empty
// result (false, 0, 0.0, ""): the game goes on. Each call runs in a local
// frame of its own, so no local reference outlives it. Any thread may call:
// a thread the JVM does not know is attached for the call and detached after.
#pragma once

#include <jni.h>

#include <array>
#include <atomic>
#include <string>

#include "host/HostBridge.h"

// The Java signature of a host method: "(I)V", "()Ljava/lang/String;".
std::string JavaSignature(const HostMethod& method);

class JniBridge : public HostBridge {
public:
    // `hostClass`: the host class, found by the caller in the class loader
    // that holds it (JNI_OnLoad's, or a test's). The bridge keeps its own
    // global reference.
    JniBridge(JavaVM* vm, jclass hostClass);
    ~JniBridge() override;
    JniBridge(const JniBridge&) = delete;
    JniBridge& operator=(const JniBridge&) = delete;

    HostResult Call(const HostMethod& method, const HostArgs& args) override;
    bool TakesCallsFromAnyThread() const override { return true; }

private:
    struct Method {
        jmethodID id = nullptr;        // null: the class lacks it (logged)
        std::atomic<bool> threwBefore{false};
    };
    HostResult Invoke(JNIEnv* env, const HostMethod& method, Method& entry, const HostArgs& args);
    void MakeInstance(JNIEnv* env);

    JavaVM* vm_;
    jclass class_ = nullptr;
    jmethodID constructor_ = nullptr;
    std::atomic<bool> constructorThrewBefore_{false};
    std::array<Method, kHostMethods.size()> methods_;
};
