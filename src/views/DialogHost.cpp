#include "views/DialogHost.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/SortingLayer.h"
#include "views/Dialog.h"

DialogHost::DialogHost(engine::Node& canvas, engine::LayoutLoader& layouts, const engine::AssetStore& assets,
                       std::function<std::string()> variant)
    : canvas_(canvas), layouts_(layouts), assets_(assets), variant_(std::move(variant)) {}

std::string DialogHost::LayoutOf(const engine::AssetStore& assets, const std::string& name, const std::string& variant) {
    std::string base = kFolder + name;
    if (!variant.empty()) {
        std::string localised = base + "_" + variant;
        if (assets.Resolve(engine::AssetKind::Layout, localised)) return localised;
    }
    return base;
}

engine::Node* DialogHost::Find(const std::string& name) const {
    auto it = made_.find(name);
    engine::Node* node = it == made_.end() ? nullptr : it->second.Get();
    return node && !node->DestroyRequested() ? node : nullptr;
}

engine::Node* DialogHost::Open(const std::string& name) {
    if (engine::Node* shown = Find(name)) {
        // Drawn over whatever opened since it was made, as a new dialog would be.
        shown->SetAsLastSibling();
        shown->SetActive(true);
        return shown;
    }
    const std::string layout = LayoutOf(assets_, name, variant_ ? variant_() : std::string());
    auto dialog = layouts_.Build(layout);
    if (!dialog) {
        engine::Log::Error("no dialog '" + name + "': its layout " + layout + " cannot be made");
        return nullptr;
    }
    // Named before it goes live, so its callbacks are subscribed under the final name.
    dialog->SetName(name);
    // Above the board's raised pieces and chooser, which would otherwise draw over it and take its presses.
    if (!dialog->GetComponent<engine::SortingLayer>()) dialog->AddComponent<engine::SortingLayer>().sortingOrder = kSortingOrder;
    engine::Node& placed = canvas_.AddChild(std::move(dialog));
    made_[name] = placed.Ref();
    placed.SetActive(true);
    return &placed;
}

Dialog* DialogHost::ShownWithBackKey(int marker) const {
    for (const auto& [name, ref] : made_) {
        Dialog* dialog = Get<Dialog>(name);
        if (dialog && dialog->IsOpen() && dialog->BackKeyMarker() == marker) return dialog;
    }
    return nullptr;
}
