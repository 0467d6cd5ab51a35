/*
 * Turns the host's login text into stored account data, board gold and an avatar sprite, and
 * reports back to the host when the avatar is dealt with. wxCallBack starts the avatar load first
 * and checks the text afterwards, so the two results are independent. LoadAvatar, AvatarArrived
 * and OpenGameLater form a chain in which failed and outdated loads also lead to "openGame". The
 * counter requests_ ties each asynchronous answer to its login, and only the newest one may change
 * avatar_.
 */
#include "screens/WeChatCallBack.h"

#include <charconv>
#include <optional>

#include "engine/Services.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Node.h"
#include "host/AdUtility.h"
#include "host/CallbackText.h"
#include "host/PrefKeys.h"
#include "views/GameService.h"

namespace {

// A whole number in int's range, as the host writes it ("120", "-5"); nullopt for anything else.
std::optional<int> WholeNumber(std::string_view text) {
    // from_chars stops at the first character it can't use, so the end check is what rejects
    // "12x". A leading space or "+" fails as well, and a number beyond int's range comes back as
    // an error instead of wrapping.
    int value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

}  // namespace

WeChatCallBack::~WeChatCallBack() {
    // A later instance may have taken over the pointer in its own Awake; that one must stay
    // registered.
    if (instance == this) instance = nullptr;
}

void WeChatCallBack::Awake() {
    instance = this;
    // The subscription uses the node's own name, so the node has to carry the name the host
    // addresses.
    if (!subscriptions_.Add(GetNode().Name(), "wxCallBack",
                            [this](const HostCallbacks::Args& args) { wxCallBack(args[0]); })) {
        engine::Log::Warning("the login callback cannot be heard: the run has no host callbacks");
    }
}

bool WeChatCallBack::IsLoadableAddress(std::string_view address) {
    for (std::string_view scheme : {"http://", "https://", "file://"}) {
        if (address.size() > scheme.size() && address.substr(0, scheme.size()) == scheme) return true;
    }
    return false;
}

void WeChatCallBack::wxCallBack(const std::string& text) {
    engine::PrefStore& prefs = GetServices().Prefs();
    if (text == "exit") {
        AdUtility::DestroyCardAd();
        AdUtility::SendMesToAndriod("logoutWX");
        engine::PrefStore::Batch batch(prefs);
        prefs.SetString(PrefKey::UserWeChat, "");
        prefs.SetString(PrefKey::UserName, "");
        return;
    }
    // "avatar,name,gold", exactly: with a "," more or less no part can be told for sure.
    const std::size_t first = text.find(',');
    const std::size_t last = text.rfind(',');
    const std::string avatar = text.substr(0, first);
    // Comes before the format checks because "openGame" is sent only at the end of the avatar
    // chain; returning earlier on a malformed text would leave the host without it. With no comma
    // at all, the whole text is tried as the address.
    LoadAvatar(avatar);
    // Exactly two commas pass: the next one after the first must also be the last. "a,b" fails
    // because first equals last; "a,b,c,5" fails because the comma at 3 is not the last, at 5.
    if (first == std::string::npos || first == last || text.find(',', first + 1) != last) {
        engine::Log::Warning("login callback '" + ShortenedForLog(text) + "' is not 'avatar,name,gold': nothing stored");
        return;
    }
    std::optional<int> gold = WholeNumber(std::string_view(text).substr(last + 1));
    if (!gold) {
        engine::Log::Warning("login callback '" + ShortenedForLog(text) + "': the gold is not a whole number; nothing stored");
        return;
    }
    if (GameService* game = GameService::Current()) {
        game->TakeLoginGold(*gold);
    } else {
        engine::Log::Warning("login callback: no board to take the gold " + std::to_string(*gold));
    }
    engine::PrefStore::Batch batch(prefs);
    prefs.SetString(PrefKey::UserWeChat, avatar);
    // For "pic,nick,120" the commas are at 3 and 8, so the name starts at 4 and is 8 - 3 - 1 = 4
    // characters long.
    prefs.SetString(PrefKey::UserName, text.substr(first + 1, last - first - 1));
}

void WeChatCallBack::LoadAvatar(const std::string& address) {
    // Counted even when the address is then refused, so an older download still under way can no
    // longer set the sprite.
    const int request = ++requests_;
    engine::HttpClient* http = GetServices().Http();
    if (!IsLoadableAddress(address) || !http) {
        engine::Log::Warning("login avatar '" + ShortenedForLog(address) + "' is not loaded: " +
                             (http ? "only http, https and file addresses are" : "this run makes no web requests"));
        AvatarArrived(request, false, {});
        return;
    }
    // The answer may come after the node is gone, so the callback holds a Ref and looks the
    // component up again instead of capturing this.
    http->Get(address, kAvatarTimeout, engine::PictureStore::kMaxFileBytes, [self = GetNode().Ref(), request, address](const engine::HttpResult& result) {
        engine::Node* node = self.Get();
        auto* receiver = node ? node->GetComponent<WeChatCallBack>() : nullptr;
        if (!receiver) return;
        if (!result.ok) engine::Log::Warning("login avatar '" + ShortenedForLog(address) + "' failed: " + result.error);
        receiver->AvatarArrived(request, result.ok, result.body);
    });
}

void WeChatCallBack::AvatarArrived(int request, bool ok, const std::string& body) {
    if (!ok || request != requests_) {
        StartCoroutine(OpenGameLater());
        return;
    }
    AdUtility::GetSprite(GetServices().Assets().Pictures(), "avatar", body,
                         [self = GetNode().Ref(), request](const engine::PictureStore::Picture* picture) {
                             engine::Node* node = self.Get();
                             auto* receiver = node ? node->GetComponent<WeChatCallBack>() : nullptr;
                             if (!receiver) return;
                             // Checked a second time because another login can arrive while the
                             // picture is being decoded. A picture that failed to decode leaves
                             // the previous sprite in place.
                             if (picture && request == receiver->requests_) receiver->avatar_ = picture->sprite;
                             receiver->StartCoroutine(receiver->OpenGameLater());
                         });
}

engine::Task WeChatCallBack::OpenGameLater() {
    co_await engine::WaitSeconds(kOpenGameSeconds);
    AdUtility::SendMesToAndriod("openGame");
}
