#include "screens/InstallPanel.h"

#include "engine/Services.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/text/Base64.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/AdUtility.h"
#include "host/CallbackText.h"
#include "host/ReceiverState.h"
#include "screens/InstallRewardPanel.h"
#include "views/DialogHost.h"
#include "views/Singleton.h"

namespace {

constexpr const char* kIconPath = "Card/Icon";
constexpr const char* kButtonPath = "Card/Button";
constexpr const char* kClosePath = "Card/Close";

}  // namespace

InstallPanel::~InstallPanel() {
    // A reloaded scene's panel has taken both over already.
    if (instance != this) return;
    instance = nullptr;
    ReceiverState::routes.stopInstallActive = nullptr;
}

void InstallPanel::Awake() {
    instance = this;
    Bind(kButtonPath, &InstallPanel::OnClick);
    // A player who does not want the task puts it away; the host sends it again with its next icon.
    Bind(kClosePath, &InstallPanel::PutAway);
    Subscribe("GetIconSprite", [this](const HostCallbacks::Args& args) { GetIconSprite(args[0]); });
    // The host's app information and its return to the game change nothing here.
    Subscribe("GetApkInfo", [](const HostCallbacks::Args&) {}, 0);
    Subscribe("onResume", [](const HostCallbacks::Args&) {}, 0);
    ReceiverState::routes.stopInstallActive = [this] { GameActive(false); };
}

void InstallPanel::Start() {
    ShowButtonLabel();
    GameActive(isOpen);
}

void InstallPanel::GameActive(bool open) {
    GetNode().rect.anchoredPosition = {open ? 0.0f : kOffScreenX, 0.0f};
    isOpen = open;
}

void InstallPanel::PutAway() { GameActive(false); }

void InstallPanel::GetIconSprite(const std::string& base64) {
    std::optional<std::string> bytes = engine::DecodeBase64(base64);
    if (!bytes) {
        engine::Log::Warning("install panel: the host's icon is not Base64 ('" + ShortenedForLog(base64) +
                             "'); the icon stays");
        return;
    }
    AdUtility::GetSprite(GetServices().Assets().Pictures(), "install-icon", std::move(*bytes),
                         [self = GetNode().Ref()](const engine::PictureStore::Picture* picture) {
                             engine::Node* node = self.Get();
                             auto* panel = node ? node->GetComponent<InstallPanel>() : nullptr;
                             if (!picture || !panel) return;  // logged; the icon stays
                             if (auto* icon = panel->Part<engine::Image>(kIconPath)) icon->SetSprite(picture->sprite);
                             // A new task to show: the panel comes in.
                             panel->GameActive(true);
                         });
}

void InstallPanel::OnClick() {
    if (iconState == "-1") {
        AdUtility::SendMesToAndriod("onIconClicked");
    } else if (iconState == "1") {
        AdUtility::SendMesToAndriod("startTargetApk");
    } else if (iconState == "2") {
        AdUtility::SendMesToAndriod("getHB");
        GameActive(false);
        // The offer of more for a video waits under the reward dialog the host's answer opens.
        if (DialogHost* dialogs = Singleton<DialogHost>::Instance()) dialogs->Open(InstallRewardPanel::kName);
    }
}

void InstallPanel::ShowButtonLabel() {
    const char* key = iconState == "-1" ? "install.show" : iconState == "1" ? "install.start" : "install.claim";
    if (auto* label = Part<engine::Text>(std::string(kButtonPath) + "/Label")) label->text = GetServices().Strings().Get(key);
}
