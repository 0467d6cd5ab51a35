/*
 * Runs the common life of a dialog as its node is switched on and off. Enabling pops the panel in,
 * claims the back-key marker and calls OnOpened; closing pops the panel out and then deactivates
 * the node, and disabling gives the marker back. T::panelManger is one slot shared by the dialogs.
 * Controls are reached by path through Part, which the binding calls build on.
 */
#include "views/Dialog.h"

#include <algorithm>

#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/NodePath.h"
#include "engine/ui/PressTarget.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "host/T.h"
#include "views/Tools.h"
#include "views/VideoOffer.h"
#include "views/WorldUnits.h"

Dialog::~Dialog() = default;

void Dialog::OpenPanel() { GetNode().SetActive(true); }

// A hidden ancestor counts as closed, and so does a node already being destroyed.
bool Dialog::IsOpen() const { return GetNode().ActiveInHierarchy() && !GetNode().IsDestroying(); }

std::vector<std::string> Dialog::ShownPanelsOnTop() const {
    std::vector<std::string> names;
    for (std::string_view path : PanelsOnTop()) {
        // Uses Find rather than Part, so an absent panel is not logged here.
        const engine::Node* part = GetNode().Find(path);
        if (part && part->ActiveInHierarchy() && !part->IsDestroying()) names.push_back(part->Name());
    }
    return names;
}

void Dialog::ClosePanel(std::function<void()> hidden) {
    auto hide = [this, hidden = std::move(hidden)] {
        GetNode().SetActive(false);
        if (hidden) hidden();
    };
    // With no panel path, or when the part is missing, hide runs at once, so the caller's `hidden`
    // is not lost.
    engine::Node* panel = panelPath_.empty() ? nullptr : Part(panelPath_);
    if (panel) {
        Tools::ClosePanelAnimator(*panel, std::move(hide));
    } else {
        hide();
    }
}

void Dialog::OnEnable() {
    if (!panelPath_.empty()) {
        if (engine::Node* panel = Part(panelPath_)) Tools::OpenPanelAnimator(*panel);
    }
    // The dialog shown last takes the slot from whichever held it. This comes before OnOpened, so
    // a subclass already finds its marker set there.
    if (BackKeyMarker() != BoardDialogs::kNoBackKeyDialog) T::panelManger = BackKeyMarker();
    OnOpened();
}

void Dialog::OnDisable() {
    GiveUpBackKey();
    OnHidden();
}

void Dialog::GiveUpBackKey() const {
    // Clears the slot only if it still holds this dialog's marker. If 11 was replaced by 12 when
    // another dialog opened, hiding the first leaves 12 in place.
    if (BackKeyMarker() != BoardDialogs::kNoBackKeyDialog && T::panelManger == BackKeyMarker()) {
        T::panelManger = BoardDialogs::kNoBackKeyDialog;
    }
}

void Dialog::Update(float dt) {
    // Offers advance first, so OnFrame sees their state for this frame.
    for (VideoOffer* offer : offers_) offer->Tick(dt);
    OnFrame(dt);
}

void Dialog::OnDestroy() {
    GiveUpBackKey();
    // Handlers may capture the dialog, so they must not be callable once it is gone.
    subscriptions_.Drop();
}

void Dialog::ShowFloatingTip(const std::string& message, Floating floating) {
    engine::Node* copy = GetServices().Layouts().Instantiate(kFloatingTip, GetNode());
    if (!copy) return;
    if (auto* text = engine::ComponentFromOrLog<engine::Text>(*copy, "Text", "the floating tip")) text->text = message;
    auto* group = copy->GetComponent<engine::CanvasGroup>();
    if (!group) group = &copy->AddComponent<engine::CanvasGroup>();
    // Fade and rise share the delay. With kTipFloat they run from second 1 to 2 and the copy goes
    // at 3; with kLabelFloat they run from 0 to 1 and it goes at 1.
    engine::DoFade(*group, 0.0f, 1.0).SetDelay(floating.still);
    engine::DoAnchorPosY(*copy, copy->rect.anchoredPosition.y + 2.0f * kWorldUnit, 1.0).SetDelay(floating.still);
    GetScene().Destroy(*copy, floating.lifetime);
}

void Dialog::SetShownPart(std::string_view path, bool shown) {
    if (engine::Node* node = Part(path)) node->SetActive(shown);
}

engine::Node* Dialog::Part(std::string_view path) {
    if (auto it = parts_.find(path); it != parts_.end()) {
        // A cached reference can outlive its node; it then gives null and the path is searched
        // again. The insert_or_assign below replaces that stale entry.
        if (engine::Node* cached = it->second.Get()) return cached;
    }
    engine::Node* node = engine::FindFrom(GetNode(), path);
    if (!node) {
        LogMissing(path, "is missing");
        return nullptr;
    }
    parts_.insert_or_assign(std::string(path), node->Ref());
    return node;
}

void Dialog::LogMissing(std::string_view path, std::string_view what) {
    // The path alone is the key, so a second, different complaint about the same path is not
    // logged.
    if (std::find(logged_.begin(), logged_.end(), path) != logged_.end()) return;
    logged_.emplace_back(path);
    engine::Log::Error("dialog '" + GetNode().Name() + "': '" + std::string(path) + "' " + std::string(what));
}

void Dialog::BindAction(std::string_view path, std::function<void()> action, Click click) {
    engine::Node* node = Part(path);
    if (!node) return;
    auto act = [this, action = std::move(action), click] {
        if (click == Click::Sound) ClickSound();
        action();
    };
    // A Button wins over a PressTarget, which acts on the press down. The handler is assigned, not
    // added to an earlier one.
    if (auto* button = node->GetComponent<engine::Button>()) {
        button->onClick = std::move(act);
    } else if (auto* target = node->GetComponent<engine::PressTarget>()) {
        target->onDown = std::move(act);
    } else {
        LogMissing(path, "is not a control");
    }
}

void Dialog::ClickSound() { T::ButtonSound(GetServices().Sound()); }

void Dialog::Subscribe(const std::string& method, std::function<void(const HostCallbacks::Args&)> handler,
                       std::size_t minArgs) {
    // The object's name is part of the key, so the node needs its final name before subscribing.
    if (!subscriptions_.Add(GetNode().Name(), method, std::move(handler), minArgs)) {
        engine::Log::Warning("dialog '" + GetNode().Name() + "' cannot hear '" + method + "': the run has no host callbacks");
    }
}

