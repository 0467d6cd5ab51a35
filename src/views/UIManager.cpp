/*
 * Builds views from their layouts on demand and keeps them under one canvas node. GetSingleUI
 * answers from _UIDict or else loads, places and records a new view; GetView goes through it, so
 * asking for a component can also build the view. The dictionary is keyed by the identifier's
 * address, so callers must pass the shared UIType objects.
 */
#include "views/UIManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "views/BaseView.h"

UIManager::UIManager(engine::Node& sceneRoot, engine::LayoutLoader& layouts) : layouts_(layouts) {
    _canvas = sceneRoot.Find("Canvas");
    if (!_canvas) {
        engine::Log::Error("scene has no interface root 'Canvas'; making one");
        _canvas = &sceneRoot.CreateChild("Canvas");
        _canvas->rect.anchorMin = {0, 0};
        _canvas->rect.anchorMax = {1, 1};
        _canvas->rect.sizeDelta = {0, 0};
    }
    for (std::size_t i = 0; i < _canvas->ChildCount(); ++i) {
        if (auto* scene = _canvas->GetScene()) scene->Destroy(*_canvas->Child(i));
    }
}

engine::Node* UIManager::GetSingleUI(const UIType& uiType) {
    if (auto it = _UIDict.find(&uiType); it != _UIDict.end()) {
        engine::Node* cached = it->second.Get();
        // A node already being destroyed can still be reached through its ref, so it counts as
        // gone and the entry is overwritten below.
        if (cached && !cached->IsDestroying()) return cached;
    }
    auto view = layouts_.Build(uiType.Path);
    // Nothing is cached on failure, so a later call tries the layout again.
    if (!view) {
        engine::Log::Error("view layout missing: " + uiType.ToString());
        return nullptr;
    }
    view->SetName(uiType.Name);
    engine::Node& placed = _canvas->AddChild(std::move(view));
    _UIDict[&uiType] = placed.Ref();
    return &placed;
}

void UIManager::DestroySingleUI(const UIType& uiType) {
    auto it = _UIDict.find(&uiType);
    if (it == _UIDict.end()) return;
    if (engine::Node* node = it->second.Get(); node && node->GetScene()) node->GetScene()->Destroy(*node);
    _UIDict.erase(it);
}

BaseView* UIManager::GetView(const UIType& uiType) {
    engine::Node* node = GetSingleUI(uiType);
    return node ? node->GetComponent<BaseView>() : nullptr;
}

bool UIManager::IsCachedView(const engine::Node& node) const {
    for (const auto& [type, ref] : _UIDict) {
        if (ref.Get() == &node) return true;
    }
    return false;
}
