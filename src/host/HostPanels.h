// The receiver's two panels, drawn above the views: the loading panel with
// its spinner, shown while a rewarded video is being requested, and the tip
// window, which shows a tip for 2 s.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"

class HostPanels : public engine::Component {
public:
    // The panels' nodes, as paths from the receiver's node.
    struct Paths {
        std::string loadingPanel = "LoadingPanel";
        std::string loadingLabel = "LoadingPanel/Box/Label";
        std::string loadingSpinner = "LoadingPanel/Box/Spinner";
        std::string tipWindow = "TipWindow";
        std::string tipText = "TipWindow/Text";
    };
    explicit HostPanels(Paths paths) : paths_(std::move(paths)) {}

    void ShowLoading();
    void HideLoading();
    bool LoadingShown() const;

    // Shows `content` in the tip window for 2 s: a tip of the string tables
    // ("tip:" + content) in the player's language, any other text as passed.
    void ShowTip(const std::string& content);
    // The text the tip window shows now; empty when it is hidden.
    std::string ShownTip() const;
    bool TipShown() const;
    std::string TipText() const;

    // The receiver's own text of `key` in the detected language.
    std::string PlayerText(std::string_view key) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task HideTipLater();

    Paths paths_;
    engine::NodeRef loadingPanel_, loadingLabel_, loadingSpinner_, tipWindow_, tipText_;
    engine::TweenHandle spin_;
};
