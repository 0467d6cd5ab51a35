/*
 * Builds the game's view services, takes them down again, and keeps the cup and football counts.
 * Awake publishes Instance and registers the host callbacks; Start then creates the view
 * singletons and, on a first run, the cup record. The counts live in the preferences, so the
 * progress text, ratio and tip are worked out afresh from them and the two targets on each call.
 */
#include "views/GameRoot.h"

#include "views/LevelRecords.h"
#include "engine/Services.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/prefs/PrefStore.h"
#include "engine/text/StringTable.h"
#include "engine/scene/Node.h"
#include "host/AdUtility.h"
#include "host/CallbackText.h"
#include "host/ScreenRoutes.h"
#include "engine/core/Log.h"
#include "host/PrefKeys.h"
#include "host/ReceiverState.h"
#include "host/TavikUtility.h"
#include "views/ContextManager.h"
#include "views/DialogHost.h"
#include "views/Singleton.h"
#include "views/UIManager.h"

GameRoot::~GameRoot() {
    // Guards a newer root: if Instance already points elsewhere, it is left alone.
    if (Instance == this) Instance = nullptr;
}

void GameRoot::Awake() {
    Instance = this;
    TavikUtility::adsEnabled = true;
    // Asked once here; the overlay asks again when it shows the value.
    AdUtility::GetString("getFakeMoney");
    const std::string& self = GetNode().Name();
    hostCallbacks_.Add(self, "MoneyCallback", [this](const HostCallbacks::Args& args) { MoneyCallback(args[0]); });
    // Accepted with no action, even when the host sends no arguments.
    hostCallbacks_.Add(self, "TaskCallBack", [](const HostCallbacks::Args&) {}, 0);
}

void GameRoot::MoneyCallback(const std::string& curtotal) {
    // The two numbers are checked only for the log; the reward dialog is requested either way.
    if (!ParseCallbackNumber(CallbackPart(curtotal, 0)) || !ParseCallbackNumber(CallbackPart(curtotal, 1))) {
        engine::Log::Warning("host money callback is not two numbers: '" + ShortenedForLog(curtotal) + "'");
    }
    Forward("the reward dialog", ReceiverState::routes.openRewardDialog, std::nullopt);
}

void GameRoot::Start() {
    footballEffCanvas = GetServices().Layouts().Instantiate(kFootballLayer, GetNode());
    UIManager& views = Singleton<UIManager>::Create(GetNode(), GetServices().Layouts());
    // The variant is a function, asked whenever a dialog is made, so a language change reaches
    // dialogs made later.
    Singleton<DialogHost>::Create(views.Canvas(), GetServices().Layouts(), GetServices().Assets(),
                                  [] { return std::string(FlavourName(ReceiverState::language)); });
    // Comes last because its constructor pushes the main menu at once, when the canvas and the
    // dialog host must already stand.
    Singleton<ContextManager>::Create(views);
    engine::PrefStore& prefs = GetServices().Prefs();
    // Built once: a later change of the cup levels leaves an existing record alone.
    if (prefs.GetString(PrefKey::CupJson).empty()) {
        engine::PrefStore::Batch batch(prefs);
        prefs.SetString(PrefKey::CupJsonData, ToJson(NewCupRecord(cupLevel)));
        // This is only the mark that a record exists; the record itself is under CupJsonData and
        // is written first.
        prefs.SetString(PrefKey::CupJson, "true");
    }
}

void GameRoot::OnDestroy() {
    // Callbacks go first, as MoneyCallback captures this root. The singletons then fall in reverse
    // order of creation, since the later ones hold references into UIManager's side.
    hostCallbacks_.Drop();
    Singleton<ContextManager>::Destroy();
    Singleton<DialogHost>::Destroy();
    Singleton<UIManager>::Destroy();
    iswaitzerofive.Release();
}

int GameRoot::Cup() const { return GetServices().Prefs().GetInt(PrefKey::Cup, 0); }
void GameRoot::SetCup(int value) { GetServices().Prefs().SetInt(PrefKey::Cup, value); }

int GameRoot::FootBall() const { return GetServices().Prefs().GetInt(PrefKey::UserFootBallCount, 0); }
void GameRoot::SetFootBall(int value) {
    GetServices().Prefs().SetInt(PrefKey::UserFootBallCount, value);
    // Told after the write, so a listener that reads FootBall() gets the new count.
    if (onFootBallChanged) onFootBallChanged();
}

std::string GameRoot::fakeMoney() {
    std::string money = AdUtility::GetString("getFakeMoney");
    return money.empty() ? "$100" : money;
}

std::string GameRoot::GetFakeValue(const std::string& type) const {
    // Any type other than "FootBall" is read as the cup. With 3 footballs of 10 the text is 3/10,
    // the 3 in red.
    const bool football = type == "FootBall";
    return "<color=red>" + std::to_string(football ? FootBall() : Cup()) + "</color>/" +
           std::to_string(football ? footBallTarget : cupTarget);
}

float GameRoot::GetFakeProgress(const std::string& type) const {
    // A target of 0 or less is a broken layout: read as reached.
    auto progress = [](int count, int target) { return target > 0 ? static_cast<float>(count) / target : 1.0f; };
    return type == "FootBall" ? progress(FootBall(), footBallTarget) : progress(Cup(), cupTarget);
}

bool GameRoot::FakeTargetsReached() const { return FootBall() >= footBallTarget && Cup() >= cupTarget; }

std::optional<std::string> GameRoot::GetTips() const {
    const int footballs = FootBall();
    const bool footballTip = footballs < footBallTarget;
    // Footballs come first: with 7 of 10 the tip asks for 3 more, and cups are counted only once
    // the football target is met. Only the cup branch can reach 0 or less, which means both
    // targets are met.
    const int missing = footballTip ? footBallTarget - footballs : cupTarget - Cup();
    if (missing <= 0) return std::nullopt;
    const std::string text = GetServices().Strings().Get(footballTip ? "fake.tipFootball" : "fake.tipCup");
    return engine::WithValues(text, {fakeMoney(), std::to_string(missing)});
}

// Holds the flag for one second; OnDestroy releases it in case the root goes sooner.
void GameRoot::OnclickWait() { StartCoroutine(iswaitzerofive.HoldFor(1.0)); }
