// Base of the game's dialogs and panels. A dialog names its controls by path
// and binds them to its own member functions; it subscribes host callbacks
// under its object's name, and they are dropped when it goes; its panel pops
// in when shown and out before it hides; a missing node is logged once.
// Dialogs are views, so one may also sit on the view stack (the settings).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "host/HostCallbacks.h"
#include "views/BaseView.h"
#include "views/BoardDialogs.h"

namespace engine {
class Button;
class PressTarget;
}  // namespace engine

class VideoOffer;

class Dialog : public StackedScreenView {
public:
    static constexpr const char* kFloatingTip = "Prefab/AdTip";
    ~Dialog() override;

    // Shows the dialog; its panel pops in.
    void OpenPanel();
    // Pops the panel out, hides the dialog, then runs `hidden`.
    void ClosePanel(std::function<void()> hidden = {});
    bool IsOpen() const;
    // The names of this dialog's parts that are shown over it as panels of their own (PanelsOnTop), in
    // drawing order.
    std::vector<std::string> ShownPanelsOnTop() const;

    // The marker this dialog keeps in T::panelManger while it is shown, so that
    // the board's back key reaches it (BoardDialogs); kNoBackKeyDialog: the key passes it by.
    virtual int BackKeyMarker() const { return BoardDialogs::kNoBackKeyDialog; }
    // The board's back key while this dialog holds the marker: it closes.
    virtual void OnBackKey() { ClosePanel(); }

protected:
    // `panel` is the part that pops (empty: the dialog shows and hides without it).
    explicit Dialog(std::string panel = {}) : panelPath_(std::move(panel)) {}

    // The node at `path` from the dialog; null, logged once, when it is missing.
    engine::Node* Part(std::string_view path);
    // Shows or hides the part at `path`.
    void SetShownPart(std::string_view path, bool shown);
    template <class C>
    C* Part(std::string_view path) {
        engine::Node* node = Part(path);
        C* component = node ? node->GetComponent<C>() : nullptr;
        if (node && !component) LogMissing(path, "has not the component it needs");
        return component;
    }

    enum class Click { Sound, Silent };
    // A press on the button (or press target) at `path` calls `press`, after the click sound unless Silent.
    template <class D>
    void Bind(std::string_view path, void (D::*press)(), Click click = Click::Sound) {
        BindAction(path, [self = static_cast<D*>(this), press] { (self->*press)(); }, click);
    }
    // A press on the button at `path` runs `press` (one of several alike, as a row of tabs).
    void Bind(std::string_view path, std::function<void()> press, Click click = Click::Sound) {
        BindAction(path, std::move(press), click);
    }
    // The host callback `method` addressed to this dialog's object name.
    void Subscribe(const std::string& method, std::function<void(const HostCallbacks::Args&)> handler,
                   std::size_t minArgs = 1);
    // The button click, when sounds are on.
    void ClickSound();

    // How a floating tip goes: it stays `still` seconds, then rises 2 units while it fades over 1 s;
    // it is removed `lifetime` seconds after it came.
    struct Floating {
        double still;
        double lifetime;
    };
    static constexpr Floating kTipFloat{1.0, 3.0};
    // A label that rises and fades at once and goes as it has faded.
    static constexpr Floating kLabelFloat{0.0, 1.0};
    // A tip that floats up from the dialog and fades (the template kFloatingTip).
    void ShowFloatingTip(const std::string& message, Floating floating = kTipFloat);

    // The paths of the parts that stand over this dialog as panels of their own while they are shown, in
    // drawing order (the cash screen's shortfall and success): the topmost of them is the dialog on top.
    virtual std::vector<std::string_view> PanelsOnTop() const { return {}; }

    // Each time the dialog is shown, after its panel began to pop in.
    virtual void OnOpened() {}
    // Every frame while it is shown.
    virtual void OnFrame(float /*dt*/) {}

    void OnEnable() final;
    void OnDisable() final;
    void Update(float dt) final;
    void OnDestroy() final;

private:
    friend class VideoOffer;  // subscribes, tips and is ticked as part of its dialog

    void BindAction(std::string_view path, std::function<void()> action, Click click);
    void LogMissing(std::string_view path, std::string_view what);
    void GiveUpBackKey() const;


    std::string panelPath_;
    std::map<std::string, engine::NodeRef, std::less<>> parts_;
    std::vector<std::string> logged_;
    HostSubscriptions subscriptions_;
    std::vector<VideoOffer*> offers_;
};
