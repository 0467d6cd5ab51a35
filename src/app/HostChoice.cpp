#include "app/HostChoice.h"

#include "engine/core/Random.h"
#include "hostapp/DesktopHost.h"
#include "hostapp/ScriptedHost.h"

std::unique_ptr<HostBridge> MakeHost(const Options& options, const std::filesystem::path& dataDir) {
    if (options.host == "script") return std::make_unique<ScriptedHost>();
    DesktopHost::Settings settings;
    settings.dataDir = dataDir;
    settings.cash = options.cash;
    settings.fillRate = options.fillRate;
    settings.locale = options.locale.empty() ? kDefaultLocale : options.locale;
    // The login callback is for the splash; a run that starts at the board has none to answer it.
    if (options.headless && !options.splash) settings.loginSeconds = -1.0;
    // The window's host starts the sign-in board's check after the splash; the driver's scripts do it themselves
    // (`host SignInPanel onSplashClose`), so that the panel stands over no other step.
    settings.startSignIn = !options.headless;
    // Likewise the bubble envelope, which the game never starts itself (`host AndroidCallBack InsQiPao`).
    settings.startBubble = !options.headless;
    // Its own stream of draws, repeatable under --seed.
    settings.seed = options.seed ? *options.seed ^ 0x9e3779b97f4a7c15ULL : engine::Random::SeedFromEntropy();
    return std::make_unique<DesktopHost>(std::move(settings));
}
