/*
 * Gives a scope a usable JNIEnv and converts strings and exceptions between Java and C++. The
 * object must be destroyed on the thread that made it, since attaching and detaching act on the
 * calling thread.
 */
#include "jni/JavaThread.h"

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

JavaThread::JavaThread(JavaVM* vm) : vm_(vm) {
    void* env = nullptr;
    jint state = vm_->GetEnv(&env, JNI_VERSION_1_6);
    if (state == JNI_OK) {
        env_ = static_cast<JNIEnv*>(env);
        return;
    }
    if (state == JNI_EDETACHED && vm_->AttachCurrentThread(&env, nullptr) == JNI_OK) {
        env_ = static_cast<JNIEnv*>(env);
        // Only an attachment made here is undone; detaching a thread that Java code is running on
        // would break its caller.
        attachedHere_ = true;
        return;
    }
    engine::Log::Warning("this thread cannot reach the JVM (JNI state " + std::to_string(state) + ")");
}

JavaThread::~JavaThread() {
    if (attachedHere_) vm_->DetachCurrentThread();
}

jstring ToJavaString(JNIEnv* env, std::string_view utf8) {
    std::u16string text = engine::Utf8ToUtf16(utf8);
    // The cast below reads char16_t units as jchar, which needs equal sizes.
    static_assert(sizeof(jchar) == sizeof(char16_t));
    return env->NewString(reinterpret_cast<const jchar*>(text.data()), static_cast<jsize>(text.size()));
}

std::string FromJavaString(JNIEnv* env, jstring text) {
    if (!text) return {};
    std::u16string units(static_cast<std::size_t>(env->GetStringLength(text)), u'\0');
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    return engine::Utf16ToUtf8(units);
}

std::string TakeJavaException(JNIEnv* env) {
    jthrowable thrown = env->ExceptionOccurred();
    if (!thrown) return {};
    // Must come before the lookups below: JNI forbids most calls while an exception is pending.
    // `thrown` keeps the object reachable.
    env->ExceptionClear();
    std::string text = "an exception";
    jclass throwable = env->FindClass("java/lang/Throwable");
    jmethodID toString = throwable ? env->GetMethodID(throwable, "toString", "()Ljava/lang/String;") : nullptr;
    if (toString) {
        auto described = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
        // toString may throw itself; the text then stays "an exception".
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
        } else {
            text = FromJavaString(env, described);
        }
        env->DeleteLocalRef(described);
    }
    // Clears what a failed class or method lookup left pending.
    env->ExceptionClear();
    env->DeleteLocalRef(throwable);
    env->DeleteLocalRef(thrown);
    return text;
}
