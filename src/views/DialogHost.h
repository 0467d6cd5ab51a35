// Opens the game's dialogs and panels by name. A dialog is made on first use
// from its layout under "View/Dialog/": the variant of the scene's language
// ("GameOverView_Arab") where one exists, else the base ("GameOverView").
// It is placed under the interface root, named, and reused while it lives:
// closing only hides it.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class LayoutLoader;
class AssetStore;
}  // namespace engine
class Dialog;

class DialogHost {
public:
    static constexpr const char* kFolder = "View/Dialog/";
    // Dialogs draw as a layer of this order: over the board's own layers (a selected
    // piece 2, the colour chooser 3), under the football layer (40) and the host's panels (50).
    static constexpr int kSortingOrder = 10;

    // `variant` names the layout variant of the moment (the scene's language flavour).
    DialogHost(engine::Node& canvas, engine::LayoutLoader& layouts, const engine::AssetStore& assets,
               std::function<std::string()> variant);

    // Shows the dialog `name`, made on first use; null (logged) when it has no layout.
    engine::Node* Open(const std::string& name);
    // Shows the dialog `name` and gives its component C; null when it cannot be made or has no C.
    template <class C>
    C* OpenAs(const std::string& name) {
        engine::Node* node = Open(name);
        return node ? node->GetComponent<C>() : nullptr;
    }
    // The live dialog `name`, or null when it was not made (or is gone).
    engine::Node* Find(const std::string& name) const;
    template <class C>
    C* Get(const std::string& name) const {
        engine::Node* node = Find(name);
        return node ? node->GetComponent<C>() : nullptr;
    }

    // The shown dialog that holds the back-key `marker` (Dialog::BackKeyMarker), or null.
    Dialog* ShownWithBackKey(int marker) const;

    // The layout a dialog is made from: the variant's where there is one, else the base.
    static std::string LayoutOf(const engine::AssetStore& assets, const std::string& name, const std::string& variant);

private:
    engine::Node& canvas_;
    engine::LayoutLoader& layouts_;
    const engine::AssetStore& assets_;
    std::function<std::string()> variant_;
    std::map<std::string, engine::NodeRef> made_;
};
