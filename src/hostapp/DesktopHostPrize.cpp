// The desktop host app's side of the phone-prize draw: a full phone bar's
// claim comes with the address the player gave; the host records it in its
// account, once by the claim's id (the game asks again while it has no
// answer), and answers the asking object. A claim without an address, or one
// it cannot read, is refused with the reason, and recorded nowhere.

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "host/CallbackText.h"
#include "hostapp/DesktopHost.h"

void DesktopHost::ClaimPhonePrize(const std::string& text) {
    const nlohmann::json claim = nlohmann::json::parse(text, nullptr, false);
    auto field = [&claim](const char* name) {
        return claim.is_object() && claim.contains(name) && claim[name].is_string() ? claim[name].get<std::string>()
                                                                                    : std::string();
    };
    const std::string object = field("Object");
    const std::string id = field("Id");
    if (object.empty() || id.empty()) {
        engine::Log::Warning("the desktop host ignores a phone claim it cannot read: '" + ShortenedForLog(text) + "'");
        return;
    }
    if (field("People").empty() || field("Phone").empty() || field("Address").empty()) {
        Answer(object, "onPhonePrizeCallBack", {"no address", id});
        return;
    }
    engine::PrefStore& store = account_.Store();
    nlohmann::json claims = nlohmann::json::parse(store.GetString(kPhoneClaimsKey, "[]"), nullptr, false);
    if (!claims.is_array()) claims = nlohmann::json::array();
    bool known = false;
    for (const nlohmann::json& entry : claims) known = known || (entry.is_object() && entry.value("Id", "") == id);
    if (!known) {
        claims.push_back({{"Id", id},
                          {"People", field("People")},
                          {"Phone", field("Phone")},
                          {"Address", field("Address")},
                          {"Time", Now()}});
        store.SetString(kPhoneClaimsKey, claims.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
    Answer(object, "onPhonePrizeCallBack", {"suss", id});
}
