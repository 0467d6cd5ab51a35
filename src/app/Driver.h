// The headless driver: runs the game on the virtual clock (frames of exactly
// 1/60 s), reading one command per line and answering with one JSON object
// per line. The game starts with the first line that advances time.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Options.h"
#include "host/HostBridge.h"

class ScriptedHost;
class StarfoldGame;
namespace engine {
class Node;
class RenderBackend;
class SdlSystem;
}

class Driver {
public:
    // Puts a bridge in front of the host the options choose (the JNI tests
    // reach the desktop host app through the Java host class).
    using HostFront = std::function<std::unique_ptr<HostBridge>(std::unique_ptr<HostBridge> host)>;

    Driver(const Options& options, std::ostream& out, const HostFront& front = {});
    ~Driver();

    // Limits on one line: nonsense gets an error instead of a hang.
    static constexpr std::size_t kMaxLineBytes = 65536;
    static constexpr long kMaxWaitSeconds = 3600;
    static constexpr long kMaxFrames = kMaxWaitSeconds * 60;

    // Runs every line of `in`; returns the process exit code.
    int Run(std::istream& in);
    // Runs one line; false once the run should end (quit). Bytes that are
    // not UTF-8 are replaced first.
    bool Execute(const std::string& rawLine);

    StarfoldGame& Game() { return *game_; }

private:
    using Args = std::vector<std::string>;
    using Answer = std::optional<nlohmann::ordered_json>;

    void Print(const nlohmann::ordered_json& answer);
    void AdvanceFrames(long frames);
    Answer Wait(const Args& args);
    Answer Frames(const Args& args);
    Answer Tap(const Args& args);
    Answer Click(const Args& args);
    Answer Board(const Args& args);
    Answer SetPref(const Args& args);
    Answer Pref(const Args& args);
    // The desktop host app's account store (host-account.db), as `pref` reads the game's.
    Answer HostPref(const Args& args);
    Answer Await(const Args& args);
    Answer State(const Args& args);
    Answer Sounds(const Args& args);
    Answer Visible(const Args& args);
    Answer TextAt(const Args& args);
    Answer Screenshot(const Args& args);
    Answer Host(const std::string& rest);
    Answer AnswerCommand(const Args& args);
    Answer Calls(const Args& args);
    Answer Urls(const Args& args);
    Answer Prop(const Args& args);
    Answer Choose(const Args& args);
    Answer Type(const Args& args);
    Answer Open(const Args& args);
    // Presses and releases the pointer over a node's centre, as a player would.
    void PressNode(const engine::Node& node);

    std::ostream& out_;
    std::unique_ptr<StarfoldGame> game_;
    std::unique_ptr<engine::SdlSystem> sdl_;
    std::unique_ptr<engine::RenderBackend> renderer_;
    long frameCount_ = 0;
    ScriptedHost* scripted_ = nullptr;  // when the run uses the scripted host
};

// A line split at blanks; a '#' starts a comment.
std::vector<std::string> SplitCommandLine(const std::string& line);
