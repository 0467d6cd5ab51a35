// What the JNI tests share: the recording Java host, installed afresh, and
// the bridge to it; a log listener that keeps the errors.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "TestJvm.h"
#include "engine/core/Log.h"
#include "host/HostCallbacks.h"
#include "jni/GameMessages.h"
#include "jni/JniBridge.h"

inline constexpr const char* kTestHost = "com/zorb/tools/shell/VantaRequest";
inline constexpr const char* kRecorder = "starfold/test/RecordingHost";

struct RecordingJavaHost {
    RecordingJavaHost() { CallStatic(kRecorder, "install", "()V"); }
    JniBridge bridge{TestJvm(), TestClass(kTestHost)};

    void Answer(const std::string& method, const char* kind, const std::string& value) {
        CallStatic(kRecorder, "answer", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                   {JavaText(method), JavaText(kind), JavaText(value)});
    }
    // The calls the Java host got since the last take, one a line.
    std::string TakeCalls() { return CallStaticText(kRecorder, "takeCalls", "()Ljava/lang/String;"); }
    int Instances() { return CallStatic(kRecorder, "instances", "()I").i; }
};

// The game's callbacks go to `dispatcher` for the scope.
struct ConnectedCallbacks {
    explicit ConnectedCallbacks(HostCallbacks& dispatcher) { GameMessages::Connect(&dispatcher); }
    ~ConnectedCallbacks() { GameMessages::Connect(nullptr); }
    ConnectedCallbacks(const ConnectedCallbacks&) = delete;
    ConnectedCallbacks& operator=(const ConnectedCallbacks&) = delete;
};

struct ErrorLog {
    std::mutex mutex;
    std::vector<std::string> errors;
    int id = engine::Log::AddListener([this](const engine::LogMessage& m) {
        if (m.type != engine::LogType::Error) return;
        std::lock_guard lock(mutex);
        errors.push_back(m.message);
    });
    ErrorLog() { engine::Log::SetEcho(false, false); }
    ~ErrorLog() {
        engine::Log::RemoveListener(id);
        engine::Log::SetEcho(true, false);
    }
    int Naming(const std::string& text) {
        std::lock_guard lock(mutex);
        int n = 0;
        for (const std::string& e : errors) n += e.find(text) != std::string::npos;
        return n;
    }
};
