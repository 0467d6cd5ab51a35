// The engine's log: typed messages, written to stderr unless silenced, and
// handed to listeners. Any thread may log; listeners are called on the thread
// that logged, so they must be thread-safe themselves. Messages often carry
// outside text (host callbacks, stored values), so each is escaped as it is
// written: one message is one line, and nothing in it drives a terminal.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Log, Warning, Error, Assert, Exception };

std::string_view LogTypeName(LogType type);

struct LogMessage {
    LogType type = LogType::Log;
    std::string message;     // control characters escaped (EscapedControls)
    std::string stackTrace;  // filled for errors, asserts and exceptions; one frame a line
};

namespace Log {

using Listener = std::function<void(const LogMessage&)>;

// Returns an id for RemoveListener.
int AddListener(Listener listener);
void RemoveListener(int id);

// Whether messages are echoed to stderr (plain messages only when verbose).
void SetEcho(bool echoErrors, bool echoVerbose);

// `text` with each control character written out: "\n", "\r", "\t", others
// (C0, DEL, C1) as "\x1b" or "\u009b", and each byte that is not UTF-8 as
// "\xff". Backslashes stay as they are: the form is for reading, not parsing.
std::string EscapedControls(std::string_view text);

void Write(LogType type, std::string_view message);
inline void Info(std::string_view m) { Write(LogType::Log, m); }
inline void Warning(std::string_view m) { Write(LogType::Warning, m); }
inline void Error(std::string_view m) { Write(LogType::Error, m); }

// A readable stack trace of the calling thread.
std::string CaptureStackTrace(int skipFrames = 1);

}  // namespace Log
}  // namespace engine
