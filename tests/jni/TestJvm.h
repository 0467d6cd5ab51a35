// The JVM of the test process (one per process), made on first use with the
// tests' Java classes on its class path and every JNI use checked
// (-Xcheck:jni), and small helpers to call the test classes' static methods.
#pragma once

#include <jni.h>

#include <initializer_list>
#include <string>
#include <string_view>

JavaVM* TestJvm();
// The calling thread's environment; the main thread is attached for good.
JNIEnv* TestEnv();

// A class of the tests' class path, as a global reference kept for the process.
jclass TestClass(const char* slashedName);
// The host class that lets the game down, from its own folder in a loader of its own.
jclass BrokenHostClass();

// A test class's static method; a Java exception fails the test. The
// arguments' local references are deleted after the call.
jvalue CallStatic(const char* slashedClass, const char* name, const char* signature,
                  std::initializer_list<jvalue> args = {});
// The same for a method whose answer is an ASCII text.
std::string CallStaticText(const char* slashedClass, const char* name, const char* signature,
                           std::initializer_list<jvalue> args = {});
// An ASCII text as a Java string (a local reference for CallStatic's arguments).
jvalue JavaText(std::string_view ascii);

// What the JVM writes to standard output (its -Xcheck:jni warnings) while `run` runs.
template <class Run>
std::string JvmOutputDuring(Run run);
std::string ReadCapturedOutput(int savedStdout, int captureFd);
int StartCapturingOutput(int& captureFd);

template <class Run>
std::string JvmOutputDuring(Run run) {
    int captureFd = -1;
    int saved = StartCapturingOutput(captureFd);
    run();
    return ReadCapturedOutput(saved, captureFd);
}
