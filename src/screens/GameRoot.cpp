/*
 * Creates the view cache before the view stack that is built on it, and destroys them in the
 * opposite order so that the stack is not left with a cache already gone.
 */
#include "screens/GameRoot.h"

#include "engine/Services.h"
#include "engine/scene/Node.h"
#include "screens/ContextManager.h"
#include "screens/Singleton.h"
#include "screens/UIManager.h"

GameRoot::~GameRoot() {
    if (Instance == this) Instance = nullptr;
}

void GameRoot::Start() {
    UIManager& views = Singleton<UIManager>::Create(GetNode(), GetServices().Layouts());
    Singleton<ContextManager>::Create(views);
}

void GameRoot::OnDestroy() {
    Singleton<ContextManager>::Destroy();
    Singleton<UIManager>::Destroy();
}
