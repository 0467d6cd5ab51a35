// The desktop host app's account login, its app-install task and their
// requests: the login callback names an avatar the host serves itself on
// loopback; the app box sends the task's icon; a claim of the task credits a
// real reward to the account, once per task, and answers with its coin result.
#include <fstream>
#include <sstream>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/text/Base64.h"
#include "host/ReceiverState.h"
#include "hostapp/DesktopHost.h"
#include "hostapp/HostStage.h"
#include "hostapp/TimeServer.h"

namespace {

// A picture of the host's own, read from the game's assets; empty (logged) when missing.
std::string HostPicture(const char* name) {
    const auto path = engine::AssetStore::DefaultRoot() / "HostApp" / "Pictures" / name;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in) engine::Log::Warning("the desktop host's picture '" + path.string() + "' cannot be read");
    return bytes.str();
}

}  // namespace

LoopbackServer& DesktopHost::Server() {
    if (!server_) {
        server_ = std::make_unique<LoopbackServer>(std::vector<LoopbackServer::Route>{
            {kServerTimePath, "application/json", [this] { return ServerTimeAnswer(ServerNow()); }},
            {kAvatarPath, "image/png", [] { return HostPicture("avatar.png"); }},
        });
    }
    return *server_;
}

const std::string& DesktopHost::AvatarUrl() {
    if (avatarUrl_.empty()) avatarUrl_ = Server().Url(kAvatarPath);
    return avatarUrl_;
}

std::string DesktopHost::AccountLoginText() {
    return AvatarUrl() + "," + kAccountName + "," + std::to_string(account_.Coins());
}

void DesktopHost::SendAccountLogin() {
    // A real host's login reaches a game whose scene is up (the splash may still show).
    WhenHeard("WeChatCallBack", "wxCallBack", [this] {
        Answer("WeChatCallBack", "wxCallBack", {AccountLoginText()});
        // A first withdrawal paid before (a kill may have kept the game from hearing it) is told again.
        if (withdrawals_.HasPaid(kCashScreen)) TellFirstWithdrawalDone();
    });
}

void DesktopHost::SendInstallIcon() {
    const std::string icon = HostPicture("app_icon.png");
    if (icon.empty()) return;
    installTaskOpen_ = true;
    Answer("InstallPanel", "GetIconSprite", {engine::EncodeBase64(icon)});
}

void DesktopHost::AddAccountAndInstallMethods() {
    auto page = [this](const char* title, const char* text) {
        return [this, title, text](const HostArgs&) -> HostResult {
            if (HostStage* stage = Stage()) stage->ShowPage(texts_.Get(title), texts_.Get(text));
            return {};
        };
    };
    On("onIconClicked", page("appStore.title", "appStore.body"));
    On("startTargetApk", page("app.title", "app.body"));
    On("getHB", [this](const HostArgs&) -> HostResult {
        HostStage* stage = Stage();
        if (!std::exchange(installTaskOpen_, false)) {
            // Said, not paid: the task's reward was claimed already.
            if (stage) stage->Toast(texts_.Get("toast.noAppTask"));
            return {};
        }
        const int coins = RewardCoins(100, 300);
        const std::string result = CreditReward(coins, 0.0);
        if (stage) stage->Toast(texts_.Get("toast.appTask", {std::to_string(coins)}));
        Answer(ReceiverState::kObjectName, "onCoinCallBack", {result});
        // A task of the host's done: the game's super envelope confirms the tasks the player has completed.
        Answer("SuperHB", "TaskCallBack", {"onTaskCompleted"});
        return {};
    });
    On("logoutWX", [this](const HostArgs&) -> HostResult {
        if (HostStage* stage = Stage()) stage->Toast(texts_.Get("toast.signedOut"));
        return {};
    });
    On("openGame", [](const HostArgs&) -> HostResult {
        engine::Log::Info("desktop host: the game is open");
        return {};
    });
}
