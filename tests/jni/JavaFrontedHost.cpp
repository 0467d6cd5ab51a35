/*
 * Puts the JVM between a caller and a C++ host and turns values into Java objects and back on the
 * way. Call goes down through JniBridge into Java, whose forwarder comes back up into Forward;
 * there the arguments are unboxed, the host behind is called and its result is boxed again.
 * Callbacks run the other way through SendThroughJava. Forward is a plain native without an
 * instance, so it finds its host in g_behind, which the constructor sets and the destructor
 * clears.
 */
#include "JavaFrontedHost.h"

#include <gtest/gtest.h>

#include "TestJvm.h"
#include "hostapp/DesktopHost.h"
#include "jni/GameMessages.h"
#include "jni/JavaThread.h"

namespace {

HostBridge* g_behind = nullptr;

// The Java object's own class decides the type: Integer, Boolean, and everything else is taken for
// a String, which holds while the method table has only these three kinds. The class references
// are dropped before returning because Forward calls this in a loop.
HostArg ArgFrom(JNIEnv* env, jobject arg) {
    jclass integer = env->FindClass("java/lang/Integer");
    jclass boolean = env->FindClass("java/lang/Boolean");
    HostArg value;
    if (env->IsInstanceOf(arg, integer)) {
        value = env->CallIntMethod(arg, env->GetMethodID(integer, "intValue", "()I"));
        EXPECT_FALSE(env->ExceptionCheck());
    } else if (env->IsInstanceOf(arg, boolean)) {
        value = env->CallBooleanMethod(arg, env->GetMethodID(boolean, "booleanValue", "()Z")) == JNI_TRUE;
        EXPECT_FALSE(env->ExceptionCheck());
    } else {
        value = FromJavaString(env, static_cast<jstring>(arg));
    }
    env->DeleteLocalRef(integer);
    env->DeleteLocalRef(boolean);
    return value;
}

jobject Boxed(JNIEnv* env, const char* box, const char* signature, jvalue value) {
    jclass cls = env->FindClass(box);
    jobject boxed = env->CallStaticObjectMethodA(cls, env->GetStaticMethodID(cls, "valueOf", signature), &value);
    EXPECT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(cls);
    return boxed;
}

jobject JNICALL Forward(JNIEnv* env, jclass, jstring name, jobjectArray javaArgs) {
    const HostMethod* method = FindHostMethod(FromJavaString(env, name));
    // Null also stands for no answer, which the bridge reads as the empty value of the getter's
    // type.
    if (!method || !g_behind) return nullptr;
    HostArgs args;
    for (jsize i = 0; i < env->GetArrayLength(javaArgs); ++i) {
        jobject arg = env->GetObjectArrayElement(javaArgs, i);
        EXPECT_FALSE(env->ExceptionCheck());
        args.push_back(ArgFrom(env, arg));
        env->DeleteLocalRef(arg);
    }
    HostResult result = g_behind->Call(*method, args);
    jvalue v{};
    switch (method->result) {
        case HostResultType::None: return nullptr;
        case HostResultType::Bool: v.z = ResultAsBool(result); return Boxed(env, "java/lang/Boolean", "(Z)Ljava/lang/Boolean;", v);
        case HostResultType::Int: v.i = ResultAsInt(result); return Boxed(env, "java/lang/Integer", "(I)Ljava/lang/Integer;", v);
        case HostResultType::Double:
            v.d = ResultAsDouble(result);
            return Boxed(env, "java/lang/Double", "(D)Ljava/lang/Double;", v);
        case HostResultType::String: return ToJavaString(env, ResultAsString(result));
    }
    return nullptr;
}

// The desktop host's callback, sent by the Java host through GameMessages.
void SendThroughJava(HostCallbacks& dispatcher, const std::string& object, const std::string& method,
                     std::vector<std::string> args) {
    ASSERT_LE(args.size(), 2u) << "GameMessages sends one text or two";
    GameMessages::Connect(&dispatcher);
    JNIEnv* env = TestEnv();
    // The frame covers six references at most: the String class, the array, up to two texts and
    // the two names. Popping it frees them together, so repeated callbacks do not pile them up.
    ASSERT_EQ(env->PushLocalFrame(8), JNI_OK);
    jobjectArray texts = env->NewObjectArray(static_cast<jsize>(args.size()), env->FindClass("java/lang/String"), nullptr);
    for (std::size_t i = 0; i < args.size(); ++i) {
        env->SetObjectArrayElement(texts, static_cast<jsize>(i), ToJavaString(env, args[i]));
    }
    jclass forwarder = TestClass("starfold/test/DesktopForwarder");
    env->CallStaticVoidMethod(forwarder,
                              env->GetStaticMethodID(forwarder, "answer", "(Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;)V"),
                              ToJavaString(env, object), ToJavaString(env, method), texts);
    EXPECT_EQ(TakeJavaException(env), "");
    env->PopLocalFrame(nullptr);
}

}  // namespace

JavaFrontedHost::JavaFrontedHost(std::unique_ptr<HostBridge> host) : host_(std::move(host)) {
    EXPECT_EQ(g_behind, nullptr) << "one Java-fronted host at a time";
    g_behind = host_.get();
    JNIEnv* env = TestEnv();
    // Registered once for the process, while install runs for every host: the recording host of
    // other tests installs itself in the same JVM.
    static const bool registered = [env] {
        JNINativeMethod forward{const_cast<char*>("forward"),
                                const_cast<char*>("(Ljava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;"),
                                reinterpret_cast<void*>(&Forward)};
        return env->RegisterNatives(TestClass("starfold/test/DesktopForwarder"), &forward, 1) == JNI_OK;
    }();
    EXPECT_TRUE(registered);
    CallStatic("starfold/test/DesktopForwarder", "install", "()V");
    bridge_ = std::make_unique<JniBridge>(TestJvm(), TestClass("com/zorb/tools/shell/VantaRequest"));
    if (auto* desktop = dynamic_cast<DesktopHost*>(host_.get())) desktop->SendCallbacksThrough(&SendThroughJava);
}

JavaFrontedHost::~JavaFrontedHost() {
    // The members are destroyed after this body, so both ways in are closed before host_ goes.
    g_behind = nullptr;
    GameMessages::Connect(nullptr);
}

HostResult JavaFrontedHost::Call(const HostMethod& method, const HostArgs& args) { return bridge_->Call(method, args); }
