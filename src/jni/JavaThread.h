// The JNI environment of the calling thread. A thread the JVM does not know
// (a worker, the log listener's caller) is attached for the scope and
// detached at its end; an attached thread stays as it is.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

class JavaThread {
public:
    explicit JavaThread(JavaVM* vm);
    ~JavaThread();
    JavaThread(const JavaThread&) = delete;
    JavaThread& operator=(const JavaThread&) = delete;

    // Null when the thread could not be attached (logged).
    JNIEnv* Env() const { return env_; }

private:
    JavaVM* vm_;
    JNIEnv* env_ = nullptr;
    bool attachedHere_ = false;
};

// Texts cross as UTF-16 (NewString, GetStringRegion): the modified UTF-8 of
// NewStringUTF and GetStringUTFChars would mangle emoji and embedded NULs.
// Null when the JVM is out of memory (its exception pending).
jstring ToJavaString(JNIEnv* env, std::string_view utf8);
// The empty text for a null string.
std::string FromJavaString(JNIEnv* env, jstring text);

// The pending exception's text ("java.lang.IllegalStateException: no ads"),
// cleared; empty when none was pending.
std::string TakeJavaException(JNIEnv* env);
