// What the game's library does when the host app loads it: it keeps the
// JavaVM, finds the host class in the loader that loaded the library (a
// thread the game starts later would see only the system's classes), and
// registers the natives of GameMessages.
#pragma once

#include <jni.h>

#include <memory>

class JniBridge;

namespace JniLoad {

// JNI_OnLoad's work; returns the JNI version the library needs, or JNI_ERR
// when the JVM gives no environment.
jint OnLoad(JavaVM* vm);

// The JavaVM kept at load; null before.
JavaVM* Vm();

// A bridge to the host class found at load (every call answers empty when
// the class was missing, logged at load).
std::unique_ptr<JniBridge> MakeBridge();

}  // namespace JniLoad
