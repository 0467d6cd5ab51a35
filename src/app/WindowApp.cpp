/*
 * Opens the window, builds the game from the options and drives it until the player or the game
 * asks to quit. Each round of the loop passes input to the game, advances it by the real time
 * elapsed, turns the scene into a draw list, renders that and presents it. The renderer's count of
 * unchanged frames then sets the pace and helps decide when caches are given up. Failure to get a
 * display, SDL, a window or a renderer returns -1 before the loop starts.
 */
#include "app/WindowApp.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <optional>

#include "app/CacheRelease.h"
#include "app/FrameReport.h"
#include "app/HostChoice.h"
#include "app/StarfoldGame.h"
#include "app/StartupTimer.h"
#include "app/WindowInput.h"
#include "engine/Services.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/SdlSystem.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlProbe.h"
#include "engine/render/SdlRenderer.h"

namespace {

// A long stall (a dragged window, a debugger) must not fast-forward the game.
constexpr engine::Micros kLongestFrame = 100000;
// Half a second without a change and the loop slows to a still screen's pace.
constexpr std::size_t kStillFramesBeforeSlowing = 30;
// A move's effects are over two seconds after its tap.
constexpr auto kLeftAlone = std::chrono::seconds(2);

// The "offscreen" and "dummy" video drivers count as no display even when DISPLAY is set.
// Otherwise a non-empty X11 or Wayland variable is enough.
bool HasDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) return false;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// An unknown name falls back to Auto without an error.
engine::RendererChoice Choice(const std::string& name) {
    if (name == "gl") return engine::RendererChoice::Gl;
    if (name == "software") return engine::RendererChoice::Software;
    return engine::RendererChoice::Auto;
}

}  // namespace

int RunWindowApp(const Options& options) {
    if (!HasDisplay()) return -1;
    // Asked before this process starts SDL's video, and answered while the game loads.
    engine::RendererChoice choice = Choice(options.renderer);
    std::optional<engine::GlProbe> probe;
    if (choice == engine::RendererChoice::Auto) probe.emplace(engine::GlProbe::Start());
    // Declared before the window, the game and the renderer, so it is destroyed after them and SDL
    // stays up while they close.
    engine::SdlSystem sdl({.video = true, .audio = true});
    if (!sdl.Ok()) return -1;
    auto window = engine::Window::Create("Starfold");
    if (!window) return -1;

    StarfoldGame::Config config;
    config.dataDir = options.dataDir.empty() ? StarfoldGame::DefaultDataDir() : std::filesystem::path(options.dataDir);
    config.seed = options.seed.value_or(engine::Random::SeedFromEntropy());
    config.sound = engine::MakeMixerBackend();
    config.urls = engine::MakeSystemUrlOpener();
    // The options are const, so a copy carries the system's locale to MakeHost. A locale given on
    // the command line is kept.
    Options withLocale = options;
    if (withLocale.locale.empty()) withLocale.locale = SystemLocale();
    config.host = MakeHost(withLocale, config.dataDir);
    config.serverTimeUrl = options.timeServer;
    config.configHost = options.configHost;
    config.splash = true;
    config.privacyUrl = options.privacyUrl;
    config.termsUrl = options.termsUrl;
    config.payoutRecords = options.payoutRecords;
    StarfoldGame game(std::move(config));
    // Read only now, so that the probe had the whole of the game's loading to finish in. An
    // explicit "gl" or "software" started no probe and stands as it is.
    if (probe) choice = probe->Choice();
    // Uses the game's asset store, so it is made after the game and, as a later local, destroyed
    // before it.
    auto renderer = engine::SdlRenderer::CreateForWindow(*window, game.GetServices().Assets(), choice);
    if (!renderer) return -1;

    engine::DrawList list;
    StartupTimer startup;
    std::optional<FrameReport> frames;
    if (options.frameReport) {
        frames.emplace(kStillFramesBeforeSlowing);
        std::string asked = probe && choice == engine::RendererChoice::Software ? " (" + probe->Found() + ", asked in a child process)" : "";
        std::fprintf(stderr, "starfold: renderer: %s%s\n", renderer->Description().c_str(), asked.c_str());
    }
    const bool presentWaits = renderer->PresentWaitsForRefresh();
    auto last = std::chrono::steady_clock::now();
    auto lastInput = last;
    CacheRelease release;
    for (bool running = true; running;) {
        for (const engine::InputEvent& e : window->PollEvents()) {
            // Clearing `running` doesn't leave the loop at once: the remaining events and this
            // round's frame are still handled.
            if (!HandToGame(game, e)) running = false;
            // Only presses count as input here; typing and releases don't put off the cache
            // release below.
            if (e.type == engine::InputEvent::PointerDown) lastInput = std::chrono::steady_clock::now();
        }
        auto now = std::chrono::steady_clock::now();
        engine::Micros delta = std::chrono::duration_cast<std::chrono::microseconds>(now - last).count();
        last = now;
        std::size_t scenesBefore = game.SceneLoads();
        // After a 3 s stall delta is 3,000,000 but the game gets 100,000. `last` has already moved
        // to now, so the rest is dropped and not made up in later frames.
        game.Frame(std::min(delta, kLongestFrame));
        // Comparing load counts instead of names also notices the same scene being loaded again.
        if (game.SceneLoads() != scenesBefore) renderer->KeepShowingUntilCovered();
        if (game.QuitRequested()) running = false;
        auto updated = std::chrono::steady_clock::now();
        game.Draw(list);
        auto drawn = std::chrono::steady_clock::now();
        renderer->Draw(list);
        auto rendered = std::chrono::steady_clock::now();
        // Read after Draw, so the count takes in the frame just rendered.
        std::size_t still = renderer->Stats().stillFrames;
        window->WaitFrame(still >= kStillFramesBeforeSlowing, presentWaits);
        renderer->Present();
        auto shown = std::chrono::steady_clock::now();
        // Comes after Present, so the first-frame time includes getting that frame onto the
        // screen.
        startup.AfterFrame(game);
        if (frames) {
            // The four spans are the game's update, building the draw list, rendering it, and
            // waiting plus presenting.
            frames->AfterFrame(renderer->Stats(), {updated - now, drawn - updated, rendered - drawn, shown - rendered});
            std::vector<std::string> dialogs = game.ShownDialogs();
            frames->TopDialog(dialogs.empty() ? std::string() : dialogs.back());
        }
        // When the screen comes to rest, or the player has left it alone a while (a hint may keep pulsing), the
        // caches forget what it has not shown lately, and that goes back to the system.
        bool atRest = still >= kStillFramesBeforeSlowing || now - lastInput >= kLeftAlone;
        // An empty answer means there is nothing to release this frame. Otherwise it holds the
        // moment before which unused cache entries may go.
        if (std::optional<engine::CacheMoment> since = release.AfterFrame(now, atRest, renderer->CacheUses())) {
            renderer->ReleaseUnusedSince(*since);
            // Freed memory can stay in the C library's heap; this asks it to return what it can to
            // the system.
            malloc_trim(0);
        }
    }
    return 0;
}
