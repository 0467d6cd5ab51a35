#include "app/WindowApp.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/HostChoice.h"
#include "app/StarfoldGame.h"
#include "app/StartupTimer.h"
#include "engine/Services.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/SdlSystem.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/SdlRenderer.h"

namespace {

// A long stall (a dragged window, a debugger) must not fast-forward the game.
constexpr engine::Micros kLongestFrame = 100000;

bool HasDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) return false;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

int RunWindowApp(const Options& options) {
    if (!HasDisplay()) return -1;
    engine::SdlSystem sdl({.video = true, .audio = true});
    if (!sdl.Ok()) return -1;
    auto window = engine::Window::Create("Starfold");
    if (!window) return -1;

    StarfoldGame::Config config;
    config.dataDir = options.dataDir.empty() ? StarfoldGame::DefaultDataDir() : std::filesystem::path(options.dataDir);
    config.seed = options.seed.value_or(engine::Random::SeedFromEntropy());
    config.sound = engine::MakeMixerBackend();
    config.urls = engine::MakeSystemUrlOpener();
    Options withLocale = options;
    if (withLocale.locale.empty()) withLocale.locale = SystemLocale();
    config.host = MakeHost(withLocale, config.dataDir);
    config.serverTimeUrl = options.timeServer;
    config.configHost = options.configHost;
    config.splash = true;
    config.privacyUrl = options.privacyUrl;
    config.termsUrl = options.termsUrl;
    StarfoldGame game(std::move(config));
    auto renderer = engine::SdlRenderer::CreateForWindow(*window, game.GetServices().Assets());
    if (!renderer) return -1;

    engine::DrawList list;
    StartupTimer startup;
    auto last = std::chrono::steady_clock::now();
    for (bool running = true; running;) {
        for (const engine::InputEvent& e : window->PollEvents()) {
            switch (e.type) {
                case engine::InputEvent::Quit: running = false; break;
                case engine::InputEvent::PointerDown: game.PointerDown(e.canvasPos); break;
                case engine::InputEvent::PointerUp: game.PointerUp(e.canvasPos); break;
                case engine::InputEvent::PointerMove:
                case engine::InputEvent::Resized: break;
            }
        }
        auto now = std::chrono::steady_clock::now();
        engine::Micros delta = std::chrono::duration_cast<std::chrono::microseconds>(now - last).count();
        last = now;
        game.Frame(std::min(delta, kLongestFrame));
        if (game.QuitRequested()) running = false;
        game.Draw(list);
        renderer->Render(list);
        startup.AfterFrame(game);
        window->WaitFrame();
    }
    return 0;
}
