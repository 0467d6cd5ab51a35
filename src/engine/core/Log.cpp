/*
 * Turns a message into one escaped line, adds a stack trace to the severe types, echoes it to
 * stderr if the flags allow and then hands it to the listeners. One registry holds the listeners,
 * guarded by its mutex, and the echo flags, which are atomics so that Write reads them without the
 * lock. Stack frames come from the C library as text and have their C++ names demangled where
 * possible.
 */
#include "engine/core/Log.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Utf8.h"

namespace engine {

std::string_view LogTypeName(LogType type) {
    switch (type) {
        case LogType::Log: return "Log";
        case LogType::Warning: return "Warning";
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

namespace Log {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<std::pair<int, Listener>> listeners;
    int nextId = 1;
    std::atomic<bool> echoErrors{true};
    std::atomic<bool> echoVerbose{false};
};

// Built on first use, so code that logs during static initialisation finds it ready.
Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

int AddListener(Listener listener) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    int id = r.nextId++;
    r.listeners.emplace_back(id, std::move(listener));
    return id;
}

void RemoveListener(int id) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    // An unknown id removes nothing. A Write that has already copied the list may still call the
    // listener after this returns.
    std::erase_if(r.listeners, [id](const auto& entry) { return entry.first == id; });
}

void SetEcho(bool echoErrors, bool echoVerbose) {
    registry().echoErrors = echoErrors;
    registry().echoVerbose = echoVerbose;
}

namespace {

// The length of the UTF-8 sequence a lead byte starts; 0 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
    // C0 and C1 could only start overlong forms, and F5 upwards would pass U+10FFFF, so none of
    // them counts as a lead.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

void AppendHex(std::string& out, const char* prefix, unsigned value, int digits) {
    static constexpr char kDigits[] = "0123456789abcdef";
    out += prefix;
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += kDigits[(value >> shift) & 0xF];
}

}  // namespace

std::string EscapedControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0x20 && byte < 0x7F) {
            out += text[at++];
            continue;
        }
        if (byte < 0x80) {
            if (byte == '\n') out += "\\n";
            else if (byte == '\r') out += "\\r";
            else if (byte == '\t') out += "\\t";
            else AppendHex(out, "\\x", byte, 2);
            ++at;
            continue;
        }
        std::size_t length = SequenceLength(byte);
        // The length is checked before the bytes are validated. A bad byte is escaped alone and
        // the scan moves on by one, so a valid character right after it survives.
        if (length == 0 || at + length > text.size() || !IsValidUtf8(text.substr(at, length))) {
            AppendHex(out, "\\x", byte, 2);
            ++at;
            continue;
        }
        // U+0080..U+009F: the C1 controls, which some terminals obey as ESC sequences.
        const auto second = static_cast<unsigned char>(text[at + 1]);
        if (byte == 0xC2 && second < 0xA0) AppendHex(out, "\\u00", second, 2);
        else out.append(text, at, length);
        at += length;
    }
    return out;
}

void Write(LogType type, std::string_view message) {
    LogMessage msg{type, EscapedControls(message), {}};
    bool severe = type == LogType::Error || type == LogType::Assert || type == LogType::Exception;
    // Skips the frames of CaptureStackTrace and Write, so the trace starts at the caller.
    if (severe) msg.stackTrace = CaptureStackTrace(2);

    auto& r = registry();
    // Warnings follow the error flag, though they carry no trace.
    bool echo = severe || type == LogType::Warning ? r.echoErrors.load() : r.echoVerbose.load();
    if (echo) {
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LogTypeName(type).size()), LogTypeName(type).data(),
                     static_cast<int>(msg.message.size()), msg.message.data());
    }
    // Copy the listeners so that a listener may add or remove listeners.
    std::vector<Listener> copy;
    {
        std::lock_guard lock(r.mutex);
        copy.reserve(r.listeners.size());
        for (auto& entry : r.listeners) copy.push_back(entry.second);
    }
    // Called after the lock is released: the mutex is not recursive, so a listener that logs or
    // changes the list would otherwise deadlock.
    for (auto& listener : copy) listener(msg);
}

namespace {

// "binary(_ZN3Foo3BarEv+0x1c) [0x55d1]" -> "binary(Foo::Bar()+0x1c) [0x55d1]";
// lines without a mangled name stay as they are.
std::string DemangledFrame(std::string_view frame) {
    std::size_t open = frame.find('(');
    std::size_t plus = frame.find('+', open == std::string_view::npos ? 0 : open);
    // A frame such as "binary(+0x1c)" has no name between the bracket and the plus.
    if (open == std::string_view::npos || plus == std::string_view::npos || plus == open + 1) return std::string(frame);
    std::string mangled(frame.substr(open + 1, plus - open - 1));
    int status = 0;
    // The demangler allocates its result with malloc, hence the free below.
    char* readable = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
    if (status != 0 || !readable) return std::string(frame);
    std::string out = std::string(frame.substr(0, open + 1)) + readable + std::string(frame.substr(plus));
    std::free(readable);
    return out;
}

}  // namespace

std::string CaptureStackTrace(int skipFrames) {
    void* frames[48];
    int count = backtrace(frames, 48);
    // One malloc'd block holds the array and its strings, so a single free releases both; when it
    // is null, each frame prints as "?".
    char** symbols = backtrace_symbols(frames, count);
    std::string out;
    for (int i = skipFrames; i < count; ++i) {
        out += symbols ? DemangledFrame(symbols[i]) : "?";
        out += '\n';
    }
    std::free(symbols);
    return out;
}

}  // namespace Log
}  // namespace engine
