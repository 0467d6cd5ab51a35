// The view cache: a view is made from its layout on first use, placed under
// the interface root "Canvas", and kept for the rest of the run.
#pragma once

#include <map>

#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Node.h"
#include "views/UIType.h"

class BaseView;

class UIManager {
public:
    // Finds the interface root named "Canvas" under `sceneRoot` and empties it.
    UIManager(engine::Node& sceneRoot, engine::LayoutLoader& layouts);

    // The view object for `uiType`, created on first use (or when the cached one was destroyed).
    engine::Node* GetSingleUI(const UIType& uiType);
    void DestroySingleUI(const UIType& uiType);
    // The view component of the object for `uiType`.
    BaseView* GetView(const UIType& uiType);
    // Whether `node` is one of the cached views (a screen, not a dialog).
    bool IsCachedView(const engine::Node& node) const;
    // The interface root the views (and the dialogs) are placed under.
    engine::Node& Canvas() const { return *_canvas; }

private:
    std::map<const UIType*, engine::NodeRef> _UIDict;
    engine::Node* _canvas = nullptr;
    engine::LayoutLoader& layouts_;
};
