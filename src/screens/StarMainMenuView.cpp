/*
 * Restores the saved score into T, publishes the view through Instance and, at its start, pushes
 * the board's context onto the view stack.
 */
#include "screens/StarMainMenuView.h"

#include <memory>

#include "engine/Services.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/RangeRead.h"
#include "host/PrefKeys.h"
#include "host/RemoteConfig.h"
#include "host/T.h"
#include "views/ContextManager.h"
#include "views/Singleton.h"

StarMainMenuView::~StarMainMenuView() {
    // Instance is cleared only if it still points here, so destroying an old menu does not unset a
    // newer one.
    if (Instance == this) Instance = nullptr;
}

void StarMainMenuView::Awake() {
    AnimateView::Awake();
    T::score = engine::ReadIntInRange(GetServices().Prefs(), PrefKey::Score, 0, 0, T::maxScore);
    _txtPath = Connet::LocalCopyPath().string();
    Instance = this;
}

void StarMainMenuView::Start() { NormalModelCallBack(); }

void StarMainMenuView::NormalModelCallBack() {
    if (auto* stack = Singleton<ContextManager>::Instance()) stack->Push(std::make_shared<StarGameMainContext>());
}
