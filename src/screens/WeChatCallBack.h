// The host's login callback (object "WeChatCallBack"): "avatar,name,gold" for
// a login, "exit" for a logout. A login stores the account's avatar address
// and name, sets the board's gold, and loads the avatar picture (http, https
// or file addresses only, at most a picture file's limit; decoded off the
// main thread); 1.5 s after the picture is in, or failed to come, the game
// tells the host it is open ("openGame"). A login text of other than exactly
// three parts, or with a gold that is no whole number, stores nothing and
// leaves the gold; the avatar load has started all the same.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "host/HostCallbacks.h"

class WeChatCallBack : public engine::Component {
public:
    static constexpr const char* kObjectName = "WeChatCallBack";
    static constexpr double kOpenGameSeconds = 1.5;
    static constexpr std::chrono::milliseconds kAvatarTimeout{10000};
    static inline WeChatCallBack* instance = nullptr;

    ~WeChatCallBack() override;

    void wxCallBack(const std::string& text);

    // The sprite of the newest avatar picture loaded; empty before one came.
    const std::string& AvatarSprite() const { return avatar_; }
    // Whether `address` may be loaded: http, https or file.
    static bool IsLoadableAddress(std::string_view address);

protected:
    void Awake() override;

private:
    void LoadAvatar(const std::string& address);
    void AvatarArrived(int request, bool ok, const std::string& body);
    engine::Task OpenGameLater();

    HostSubscriptions subscriptions_;
    std::string avatar_;
    int requests_ = 0;  // a late picture of an older login does not replace a newer one's
};
