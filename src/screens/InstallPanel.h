// The app-install task: the icon of an app the host advertises and one
// button, whose request follows the task's state (`iconState`, a layout
// value): "-1" asks the host to show the app ("onIconClicked"), "1" to start
// it ("startTargetApk"), "2" claims the task's reward ("getHB") and closes the
// panel. It waits off screen and comes in when the host sends an icon; any coin
// result of the host, or its close control, puts it away. A broken icon is logged and the old one stays.
#pragma once

#include <string>

#include "views/Dialog.h"

namespace engine {
class Image;
}

class InstallPanel : public Dialog {
public:
    static inline InstallPanel* instance = nullptr;
    static constexpr float kOffScreenX = 1500.0f;

    explicit InstallPanel(std::string state) : iconState(std::move(state)) {}
    ~InstallPanel() override;

    std::string iconState;
    bool isOpen = false;

    // Shows the panel in place (x 0) or off screen (x 1500).
    void GameActive(bool open);
    // The host's icon: a PNG or JPEG picture as Base64 text.
    void GetIconSprite(const std::string& base64);
    // The action button.
    void OnClick();

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowButtonLabel();
    void PutAway();
};
