// One run of the game: the engine services, the scene with the game's root
// layout, pointer input and drawing. The window app and the headless driver
// both drive it, one frame at a time.
#pragma once

#include <chrono>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "hostapp/RecordingBridge.h"
#include "engine/core/Math.h"
#include "engine/platform/UrlOpener.h"

namespace engine {
class AssetStore;
class HttpClient;
class TextWidths;
class ComponentRegistry;
class LayoutLoader;
class PointerInput;
class PrefStore;
class Random;
class Scene;
class SceneLoader;
class Services;
class SoundBackend;
class SoundPlayer;
class StringTable;
struct DrawList;
}
class BonusTrackers;
class CrashLog;
class DesktopHost;
class HostBridge;
class HostCallbacks;
class StarGameMainView;

class StarfoldGame {
public:
    struct Config {
        std::filesystem::path dataDir;
        std::uint64_t seed = 0;
        std::unique_ptr<engine::SoundBackend> sound;  // null: silent
        std::unique_ptr<HostBridge> host;             // null: a scripted host that answers nothing; a
                                                      // DesktopHost is attached to the scene
        DesktopHost* desktop = nullptr;               // the desktop host app when it sits behind another
                                                      // bridge in `host` (found in `host` otherwise)
        std::string serverTimeUrl;                    // empty: the desktop host app's own service (none
                                                      // with another host)
        std::string configHost;                       // the remote configuration's host; empty: none
        bool splash = false;                          // start at the splash (the window app); otherwise at
                                                      // the game scene of the language at once
        std::unique_ptr<engine::UrlOpener> urls;      // the browser; null: pages are only remembered
        std::string privacyUrl;                       // the settings' two pages; empty: the ones
        std::string termsUrl;                         // shipped in assets/Legal
        // The local date and time at the start (microseconds since 1970-01-01 00:00
        // local); null: the machine's. Headless it then runs on the virtual clock.
        std::optional<engine::Micros> localTimeAtStart;
    };

    explicit StarfoldGame(Config config);
    ~StarfoldGame();
    StarfoldGame(const StarfoldGame&) = delete;
    StarfoldGame& operator=(const StarfoldGame&) = delete;

    // Decides the language and loads the first scene; the first frame after it wakes the game up.
    void Begin();
    bool Begun() const { return begun_; }
    // The name of the scene loaded last ("Splash", "Game_Arab"); empty before Begin or when none loaded.
    std::string SceneName() const;
    // How many scenes have loaded so far.
    std::size_t SceneLoads() const;
    // The dialogs and panels shown, in drawing order: the last is on top.
    std::vector<std::string> ShownDialogs() const;
    // The board screen the scene made (shown or not), or null: none yet, or it is going.
    StarGameMainView* Board() const;

    // One frame of `delta` real time; pointer events go in between frames.
    void Frame(engine::Micros delta);
    // Waits, in real time and at most `limit`, until the web requests, file reads and picture decodes under way
    // are done, and delivers them as a frame's start would; no game time passes. False when the limit came first.
    bool AwaitWorkers(std::chrono::milliseconds limit);
    void PointerDown(engine::Vec2 canvasPos);
    void PointerUp(engine::Vec2 canvasPos);
    // The application goes to the background (true) or comes back (false).
    void Pause(bool paused);
    // The host's back key, as the Android host sends it: "onBackPressed" to the board, between frames.
    void BackKey();

    void Draw(engine::DrawList& out);

    // The host asked the game to quit.
    bool QuitRequested() const { return quitRequested_; }

    engine::Scene& GetScene() { return *scene_; }
    engine::PointerInput& Input() { return *input_; }
    engine::PrefStore& Prefs() { return *prefs_; }
    engine::SoundPlayer& Sound() { return *sound_; }
    engine::Services& GetServices() { return *services_; }
    RecordingBridge& Host() { return *host_; }
    HostCallbacks& Callbacks() { return *callbacks_; }
    // The desktop host app of the run, attached to the scene; null with another host.
    DesktopHost* Desktop() { return desktop_; }
    // The pages the game asked the browser for since the last call, when the
    // run only remembers them (empty otherwise).
    std::vector<std::string> TakeOpenedUrls();

    // The per-user folder for the window app's data.
    static std::filesystem::path DefaultDataDir();

private:
    std::unique_ptr<engine::AssetStore> assets_;
    std::unique_ptr<engine::StringTable> strings_;
    std::unique_ptr<engine::ComponentRegistry> registry_;
    std::unique_ptr<engine::LayoutLoader> layouts_;
    std::unique_ptr<engine::PrefStore> prefs_;
    std::unique_ptr<engine::SoundPlayer> sound_;
    std::unique_ptr<engine::Random> random_;
    std::unique_ptr<engine::Services> services_;
    std::unique_ptr<engine::HttpClient> http_;
    std::unique_ptr<engine::UrlOpener> urls_;
    std::unique_ptr<engine::TextWidths> widths_;
    std::unique_ptr<engine::Scene> scene_;
    std::unique_ptr<engine::SceneLoader> scenes_;
    std::unique_ptr<engine::PointerInput> input_;
    std::unique_ptr<RecordingBridge> host_;
    std::unique_ptr<HostCallbacks> callbacks_;
    std::unique_ptr<CrashLog> crashLog_;
    // Last: it hears the game's events and asks the server, and goes first.
    std::unique_ptr<BonusTrackers> bonusTrackers_;
    DesktopHost* desktop_ = nullptr;
    bool begun_ = false;
    bool splash_ = false;
    bool quitRequested_ = false;
};
