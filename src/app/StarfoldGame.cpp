/*
 * Builds one run of the game, advances it frame by frame and takes it down again. The constructor
 * creates the engine services from the bottom up, then the scene, the host bridge and the web
 * client, and points the game's global state at this run's objects. Begin picks the language and
 * loads the first scene; Frame calls it when the caller has not. Frame first hands over what
 * arrived since the last frame, from scenes to callbacks, web answers and pictures, and then runs
 * the scene. The destructor undoes this in an order that keeps the services alive until the scene
 * is gone.
 */
#include "app/StarfoldGame.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "board/OfflineTimeManager.h"
#include "board/StarGameMainView.h"
#include "engine/Services.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/SceneLoader.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/UrlOpener.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/text/StringTable.h"
#include "engine/ui/CanvasDraw.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/TextWidths.h"
#include "engine/ui/UiComponents.h"
#include "host/AdUtility.h"
#include "host/AndroidCallBack.h"
#include "host/CrashLog.h"
#include "host/GetLanguage.h"
#include "host/HostCallbacks.h"
#include "host/HostComponents.h"
#include "host/RemoteConfig.h"
#include "host/ServerTime.h"
#include "host/T.h"
#include "host/TavikUtility.h"
#include "hostapp/DesktopHost.h"
#include "hostapp/ScriptedHost.h"
#include "bonus/BonusComponents.h"
#include "bonus/BonusTrackers.h"
#include "screens/GameComponents.h"
#include "screens/GameScenes.h"
#include "screens/InstallPanel.h"
#include "screens/StarSettingView.h"
#include "views/Dialog.h"
#include "views/Singleton.h"
#include "views/TextShades.h"
#include "views/UIManager.h"

namespace {
// A configured address, or the page shipped with the game.
std::string PageUrl(const std::string& configured, const engine::AssetStore& assets, const char* shipped) {
    if (!configured.empty()) return configured;
    // The path is made absolute, since a file URL can't be relative to the working directory, and
    // normalised so that no "." or ".." stays in it.
    return engine::FileUrl(std::filesystem::absolute(assets.Root() / shipped).lexically_normal().string());
}

// Takes the UTC time since 1970 and adds the zone's present offset, daylight saving included. At
// two hours east of UTC tm_gmtoff is 7200, so 7,200,000,000 microseconds are added.
engine::Micros MachineLocalTime() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
    return sinceEpoch + static_cast<engine::Micros>(local.tm_gmtoff) * 1000000;
}
}

// The order of the steps matters: most objects take references to ones made earlier, as the layout
// loader does to the assets and registry, and Services to six of them. Moving a step up can
// dereference a pointer that is still null.
StarfoldGame::StarfoldGame(Config config) {
    assets_ = std::make_unique<engine::AssetStore>(engine::AssetStore::DefaultRoot());
    strings_ = std::make_unique<engine::StringTable>(
        engine::StringTable::LoadFolder(assets_->Root() / engine::StringTable::kFolder));
    registry_ = std::make_unique<engine::ComponentRegistry>();
    engine::RegisterUiComponents(*registry_, *strings_, &TextShades::All());
    RegisterGameComponents(*registry_);
    RegisterBonusComponents(*registry_);
    RegisterHostComponents(*registry_);
    layouts_ = std::make_unique<engine::LayoutLoader>(*assets_, *registry_);
    prefs_ = engine::PrefStore::Open(config.dataDir / "prefs.db");
    sound_ = std::make_unique<engine::SoundPlayer>(*assets_, std::move(config.sound));
    random_ = std::make_unique<engine::Random>(config.seed);
    services_ = std::make_unique<engine::Services>(*assets_, *layouts_, *prefs_, *sound_, *random_, *strings_);
    // Without an opener the run gets the recording one, the type TakeOpenedUrls looks for. urls_
    // keeps the ownership; the services are given a plain pointer.
    urls_ = config.urls ? std::move(config.urls) : std::make_unique<engine::RecordingUrlOpener>();
    services_->SetUrlOpener(urls_.get());
    widths_ = std::make_unique<engine::TextWidths>();
    services_->SetTextWidths(widths_.get());
    StarSettingView::ConfigureLinks(PageUrl(config.privacyUrl, *assets_, "Legal/privacy.html"),
                                    PageUrl(config.termsUrl, *assets_, "Legal/terms.html"));
    scene_ = std::make_unique<engine::Scene>(services_.get());
    // The clock gets its local time before any scene is loaded, so components start with the right
    // date.
    scene_->GetClock().SetLocalTimeAtStart(config.localTimeAtStart.value_or(MachineLocalTime()));
    scenes_ = std::make_unique<engine::SceneLoader>(*scene_, *layouts_);
    services_->SetScenes(scenes_.get());
    splash_ = config.splash;
    input_ = std::make_unique<engine::PointerInput>(scene_->Root());
    // Whatever host was configured sits inside the recording bridge, and it is this wrapper that
    // the game's global bridge pointer refers to. The host itself is reached through
    // host_->Host().
    host_ = std::make_unique<RecordingBridge>(config.host ? std::move(config.host) : std::make_unique<ScriptedHost>());
    callbacks_ = std::make_unique<HostCallbacks>();
    crashLog_ = std::make_unique<CrashLog>();
    // Only a bridge that accepts calls from any thread may be given reports directly; for the
    // others they go out when Frame calls DeliverPending.
    if (host_->TakesCallsFromAnyThread()) crashLog_->SendAtOnceThrough(host_.get());
    // The game's global state belongs to the run.
    T::ResetToInitial();
    AndroidCallBack::ResetToInitial();
    GetLanguage::ResetToInitial();
    OfflineTimeManager::ResetToInitial();
    // Quitting only raises a flag, which the driving loop reads through QuitRequested. The lambda
    // holds `this`, so the destructor has to clear the route.
    AndroidCallBack::routes.quit = [this] { quitRequested_ = true; };
    AdUtility::switchedCallsOn = true;
    TavikUtility::adsEnabled = false;
    AdUtility::SetBridge(host_.get());
    HostCallbacks::SetInstance(callbacks_.get());
    // The desktop host app draws its ads over the game and answers through the dispatcher.
    desktop_ = config.desktop ? config.desktop : dynamic_cast<DesktopHost*>(&host_->Host());
    // desktop_ is a borrowed pointer, null with any other host. Attaching needs the scene and the
    // callbacks, so both are built by now.
    if (desktop_) desktop_->Attach(*scene_, *callbacks_);
    http_ = std::make_unique<engine::HttpClient>();
    services_->SetHttp(http_.get());
    std::string serverTimeUrl = config.serverTimeUrl;
    // A configured address wins over the desktop host's own. With neither, the address stays empty
    // and is passed on like that.
    if (serverTimeUrl.empty() && desktop_) serverTimeUrl = desktop_->ServerTimeUrl();
    ServerTime::Configure(http_.get(), serverTimeUrl);
    Connet::Configure(http_.get(), config.configHost, config.dataDir);
    bonusTrackers_ = std::make_unique<BonusTrackers>(*prefs_);
}

// Quit is announced while everything still exists, so components can react to it. The members not
// reset here are destroyed after the body, in reverse order of declaration; the host is one of
// them, so it outlives the web client.
StarfoldGame::~StarfoldGame() {
    scene_->SendApplicationQuit();
    bonusTrackers_.reset();
    // The scene's components use the services: it goes first.
    input_.reset();
    // The services drop their pointer before the loader dies, so nothing torn down with the scene
    // can reach a dead loader through them. The loader refers to the scene and therefore goes
    // before it.
    services_->SetScenes(nullptr);
    scenes_.reset();
    scene_.reset();
    // A global is cleared only while it still points at this run's object. If a second game was
    // built in the meantime, its bridge, callbacks and web client stay in place.
    if (AdUtility::Bridge() == host_.get()) AdUtility::SetBridge(nullptr);
    if (HostCallbacks::Instance() == callbacks_.get()) HostCallbacks::SetInstance(nullptr);
    AndroidCallBack::routes.quit = nullptr;
    // Both classes were configured with the same client, so one test serves for the two.
    if (ServerTime::Client() == http_.get()) {
        ServerTime::Configure(nullptr, "");
        Connet::Configure(nullptr, "", {});
    }
    // Its open connections would keep the desktop host's server waiting.
    services_->SetHttp(nullptr);
    http_.reset();
}

// A second call does nothing, so a caller may begin early and still let Frame make its own check.
void StarfoldGame::Begin() {
    if (begun_) return;
    begun_ = true;
    // Has to come first: both the string table's language and the choice of scene below read
    // GetLanguage::current.
    GetLanguage::Start(*prefs_);
    // Until a game scene names its flavour, texts are those of the detected language.
    strings_->SetLanguage(std::string(StringTableTag(GetLanguage::current)));
    const std::string first = splash_ ? GameScenes::kSplash : GameScenes::ForLanguage(GetLanguage::current);
    scenes_->Load(GameScenes::LayoutPath(first));
}

std::string StarfoldGame::SceneName() const {
    const std::string& path = scenes_->Current();
    // Keeps what follows the last slash: "a/Game_Arab" gives "Game_Arab". Without a slash rfind
    // returns npos, and npos + 1 wraps to 0, so the whole text is kept, and an empty path stays
    // empty.
    return path.substr(path.rfind('/') + 1);
}

std::size_t StarfoldGame::SceneLoads() const { return scenes_->LoadCount(); }

namespace {
// The shown panels inside a screen that draw over it on a layer of their own (the overlay's
// target panel, not the guidance that only holds the first-play hand), in drawing order.
void AddShownPanels(const engine::Node& node, std::vector<std::pair<int, std::string>>& panels) {
    // A parent is added before its children. A hidden or dying node is skipped with everything
    // below it, which is why ActiveSelf is enough here: the walk only descends through active
    // nodes.
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        const engine::Node* child = node.Child(i);
        if (!child->ActiveSelf() || child->IsDestroying()) continue;
        const auto* layer = child->GetComponent<engine::SortingLayer>();
        if (layer && child->GetComponent<Dialog>()) panels.emplace_back(layer->sortingOrder, child->Name());
        AddShownPanels(*child, panels);
    }
}
}  // namespace

StarGameMainView* StarfoldGame::Board() const {
    engine::Node* canvas = scene_->Root().Find("GameRoot/Canvas");
    // Walks from the last child to the first, so the latest board wins when two exist. The test
    // also decrements: with three children i is 2, 1, 0 in the body, and without a canvas the loop
    // doesn't run.
    for (std::size_t i = canvas ? canvas->ChildCount() : 0; i-- > 0;) {
        engine::Node* child = canvas->Child(i);
        // A board on its way out is passed over, so that during a change of boards nothing is sent
        // to the old one.
        if (child->DestroyRequested()) continue;
        if (auto* board = child->GetComponent<StarGameMainView>()) return board;
    }
    return nullptr;
}

std::vector<std::string> StarfoldGame::ShownDialogs() const {
    std::vector<std::string> names;
    // The install task's panel sits over the board, under the dialogs.
    if (const InstallPanel* install = InstallPanel::instance; install && install->isOpen) {
        names.push_back(install->GetNode().Name());
    }
    // May be null, in which case each shown child of the canvas is listed as a dialog by its own
    // name.
    const UIManager* views = Singleton<UIManager>::Instance();
    if (engine::Node* canvas = scene_->Root().Find("GameRoot/Canvas")) {
        for (std::size_t i = 0; i < canvas->ChildCount(); ++i) {
            engine::Node* child = canvas->Child(i);
            if (!child->ActiveInHierarchy() || child->IsDestroying()) continue;
            // The stack's views are screens, with panels of their own (the overlay's target panel);
            // every other shown child is a dialog or panel.
            if (views && views->IsCachedView(*child)) {
                std::vector<std::pair<int, std::string>> panels;
                AddShownPanels(*child, panels);
                // The sort is stable so that panels on the same layer keep their tree order:
                // orders 5, 2, 5 become 2, 5, 5 with the two fives as they were found.
                std::stable_sort(panels.begin(), panels.end(),
                                 [](const auto& a, const auto& b) { return a.first < b.first; });
                for (auto& panel : panels) names.push_back(std::move(panel.second));
            } else {
                names.push_back(child->Name());
                if (const auto* dialog = child->GetComponent<Dialog>()) {
                    // These follow their dialog's name because they are drawn over it, which keeps
                    // the last entry the topmost.
                    for (std::string& panel : dialog->ShownPanelsOnTop()) names.push_back(std::move(panel));
                }
            }
        }
    }
    return names;
}

// Everything that came in between frames is delivered before RunFrame, so components see it in
// this same frame. A waiting scene is applied first of all, so the callbacks that follow meet the
// new scene and not the one being left.
void StarfoldGame::Frame(engine::Micros delta) {
    if (!begun_) Begin();
    scenes_->ApplyPending();  // a scene asked for during the last frame loads between frames
    scene_->BeginFrame(delta);
    callbacks_->DeliverPending();  // host callbacks arrive between frames
    crashLog_->DeliverPending();   // and crash reports leave between frames
    http_->Poll();                 // finished web requests answer between frames too
    assets_->Pictures().Poll();    // and pictures decoded off the main thread come in
    scene_->RunFrame();
}

// Polls and tests for completion before looking at the deadline, so even a limit of zero delivers
// what is ready and can return true. The steady clock keeps the limit right when the system's time
// is changed.
bool StarfoldGame::AwaitWorkers(std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
        http_->Poll();
        assets_->Pictures().Poll();  // a download's answer may bring a picture to decode
        if (http_->Pending() == 0 && assets_->Pictures().Pending() == 0) return true;
        if (std::chrono::steady_clock::now() > until) return false;
        // Gives the worker threads time to run instead of spinning on the two counters.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::vector<std::string> StarfoldGame::TakeOpenedUrls() {
    // Any other opener has handed its pages on already, so the cast fails and the list is empty.
    auto* recording = dynamic_cast<engine::RecordingUrlOpener*>(urls_.get());
    return recording ? recording->TakeOpened() : std::vector<std::string>{};
}

void StarfoldGame::PointerDown(engine::Vec2 canvasPos) { input_->PointerDown(canvasPos); }
void StarfoldGame::PointerUp(engine::Vec2 canvasPos) { input_->PointerUp(canvasPos); }

void StarfoldGame::Pause(bool paused) { scene_->SendApplicationPause(paused); }

void StarfoldGame::BackKey() {
    if (StarGameMainView* board = Board()) {
        // Posted, not called: the message waits for DeliverPending in the next Frame. It is
        // addressed by the node's name, and a board that is present but hidden gets it too.
        callbacks_->Post(board->GetNode().Name(), "onBackPressed", {""});
    } else {
        engine::Log::Info("back key: no board to take it yet");
    }
}

void StarfoldGame::Draw(engine::DrawList& out) {
    // The caller may pass the same list each frame; without the clear the new commands would pile
    // up on the old ones.
    out.Clear();
    engine::DrawScene(scene_->Root(), out);
}

// An empty variable counts as unset. With HOME=/home/me and no XDG_DATA_HOME the answer is
// /home/me/.local/share/starfold. The path is only put together here, not created.
std::filesystem::path StarfoldGame::DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "starfold";
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local/share/starfold";
    return std::filesystem::current_path() / "starfold-data";
}
