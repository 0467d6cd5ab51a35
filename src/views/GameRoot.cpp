#include "views/GameRoot.h"

#include "views/LevelRecords.h"
#include "engine/Services.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/prefs/PrefStore.h"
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
    if (Instance == this) Instance = nullptr;
}

void GameRoot::Awake() {
    Instance = this;
    TavikUtility::isAd = true;  // the game scene shows ads
    // Asked once here; the overlay asks again when it shows the value.
    AdUtility::GetString("getFakeMoney");
    const std::string& self = GetNode().Name();
    hostCallbacks_.Add(self, "MoneyCallback", [this](const HostCallbacks::Args& args) { MoneyCallback(args[0]); });
    hostCallbacks_.Add(self, "TaskCallBack", [](const HostCallbacks::Args&) {}, 0);
}

void GameRoot::MoneyCallback(const std::string& curtotal) {
    if (!ParseCallbackNumber(CallbackPart(curtotal, 0)) || !ParseCallbackNumber(CallbackPart(curtotal, 1))) {
        engine::Log::Warning("host money callback is not two numbers: '" + ShortenedForLog(curtotal) + "'");
    }
    Forward("the reward dialog", ReceiverState::routes.openRewardDialog, std::nullopt);
}

void GameRoot::Start() {
    footballEffCanvas = GetServices().Layouts().Instantiate(kFootballLayer, GetNode());
    UIManager& views = Singleton<UIManager>::Create(GetNode(), GetServices().Layouts());
    Singleton<DialogHost>::Create(views.Canvas(), GetServices().Layouts(), GetServices().Assets(),
                                  [] { return std::string(FlavourName(ReceiverState::language)); });
    Singleton<ContextManager>::Create(views);
    engine::PrefStore& prefs = GetServices().Prefs();
    // Built once: a later change of the cup levels leaves an existing record alone.
    if (prefs.GetString(PrefKey::CupJson).empty()) {
        engine::PrefStore::Batch batch(prefs);
        prefs.SetString(PrefKey::CupJsonData, ToJson(NewCupRecord(cupLevel)));
        prefs.SetString(PrefKey::CupJson, "true");
    }
}

void GameRoot::OnDestroy() {
    hostCallbacks_.Drop();
    Singleton<ContextManager>::Destroy();
    Singleton<DialogHost>::Destroy();
    Singleton<UIManager>::Destroy();
    iswaitzerofive = false;
}

int GameRoot::Cup() const { return GetServices().Prefs().GetInt(PrefKey::Cup, 0); }
void GameRoot::SetCup(int value) { GetServices().Prefs().SetInt(PrefKey::Cup, value); }

int GameRoot::FootBall() const { return GetServices().Prefs().GetInt(PrefKey::UserFootBallCount, 0); }
void GameRoot::SetFootBall(int value) { GetServices().Prefs().SetInt(PrefKey::UserFootBallCount, value); }

void GameRoot::OnclickWait() { StartCoroutine(WaitZeroFive()); }

engine::Task GameRoot::WaitZeroFive() {
    iswaitzerofive = true;
    co_await engine::WaitSeconds(1.0);
    iswaitzerofive = false;
}
