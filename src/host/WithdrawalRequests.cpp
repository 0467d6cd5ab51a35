/*
 * Keeps two lists, the unanswered requests and the settled results no screen has heard, and writes
 * each back to the preference store whenever it changes. Awake loads both lists before Start asks
 * the host about the requests again. Send adds a request; Answer finds the one a host text belongs
 * to and hands it to Settle, which removes it, books the money and tells or keeps the result. The
 * overdue ids live only in memory and change which requests block a new one, not which can be
 * settled.
 */
#include "host/WithdrawalRequests.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "host/AdUtility.h"
#include "host/CallbackText.h"
#include "host/EnvelopeBalance.h"
#include "host/HostJson.h"
#include "host/Money.h"
#include "host/PrefKeys.h"
#include "host/RequestId.h"
#include "host/ReceiverState.h"
#include "host/SussData.h"
#include "host/T.h"

namespace {

std::string Describe(const WithdrawalRequests::Request& request) {
    return request.object + " " + request.id + " of " + HundredthsText(request.money);
}

}  // namespace

// Clears Instance only while it still points here, so a newer object that has taken the place
// stays registered.
WithdrawalRequests::~WithdrawalRequests() {
    if (Instance == this) Instance = nullptr;
}

void WithdrawalRequests::Awake() {
    Instance = this;
    // The stored requests are loaded before the subscriptions exist, so an answer that comes
    // through them finds its request in the list.
    Load();
    for (const char* object : {kYuanScreen, kCashScreen}) {
        const std::string name = object;
        subscriptions_.Add(name, "onTXCallBack", [this, name](const HostCallbacks::Args& args) {
            Answer(name, args[0], args[1]);
        }, 2);
    }
}

void WithdrawalRequests::Start() {
    // Requests a quit or kill left without their answer.
    std::string unasked;
    // The loop runs over a copy because settling replaces requests_, which would invalidate the
    // iteration if an answer came while the host is being asked.
    for (const Request& request : std::vector<Request>(requests_)) {
        if (!Ask(request)) unasked += (unasked.empty() ? "" : ", ") + Describe(request);
        AwaitAnswer(request);
    }
    if (!unasked.empty()) {
        engine::Log::Warning("withdrawal: the host cannot be asked again (no \"wxtxQuery\"); waiting for its answer: " +
                             unasked);
    }
}

void WithdrawalRequests::OnDestroy() {
    subscriptions_.Drop();
    if (Instance == this) Instance = nullptr;
}

void WithdrawalRequests::Load() {
    const engine::PrefStore& prefs = GetServices().Prefs();
    for (const char* key : {PrefKey::WithdrawalRequests, PrefKey::WithdrawalResults}) {
        const bool results = key == PrefKey::WithdrawalResults;
        const std::string saved = prefs.GetString(key);
        // An empty text is what both store methods write for an empty list, so it is passed over
        // without an error.
        if (saved.empty()) continue;
        const std::string what = std::string("withdrawal: \"") + key + "\"";
        std::optional<nlohmann::json> list = HostJson::Parse(saved, what);
        if (!list || !list->is_array()) {
            engine::Log::Error(what + " is not readable and is left out: '" + ShortenedForLog(saved) + "'");
            continue;
        }
        for (const auto& entry : *list) {
            const JsonFields fields(entry, what + " entry");
            const std::optional<std::string> object = fields.Text("Object");
            const std::optional<Money> money = fields.Hundredths("Money");
            const std::optional<std::string> id = fields.Text("Id");
            // A request has no answer field, so it gets a present but empty text and passes the
            // check below; a result without its answer is left out.
            const std::optional<std::string> answer = results ? fields.Text("Answer") : std::string();
            if (!object || !money || !id || !answer) {
                engine::Log::Error("withdrawal: an entry of \"" + std::string(key) +
                                   "\" is not readable and is left out");
                continue;
            }
            Request request{*object, money->Hundredths(), *id};
            if (results) {
                // The paid flag is not stored; it is derived again from the answer text by the
                // same test Settle uses.
                untold_[request.object].push_back({request, *answer, *answer == "suss"});
            } else {
                requests_.push_back(std::move(request));
            }
        }
    }
}

namespace {

// The keys must match those Load reads. Money is written as whole hundredths, so 150 stands for
// 1.50.
nlohmann::json Entry(const WithdrawalRequests::Request& r) {
    return {{"Object", r.object}, {"Money", r.money}, {"Id", r.id}};
}

}  // namespace

// The list in memory and its stored text are replaced together, always as a whole, so callers
// build the complete new list first.
void WithdrawalRequests::Store(const std::vector<Request>& requests) {
    requests_ = requests;
    nlohmann::json list = nlohmann::json::array();
    for (const Request& r : requests) list.push_back(Entry(r));
    GetServices().Prefs().SetString(PrefKey::WithdrawalRequests, requests.empty() ? std::string() : list.dump());
}

// Flattens the results of all objects into one array; each entry carries its object, by which Load
// groups them again.
void WithdrawalRequests::StoreUntold() {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [object, results] : untold_) {
        for (const Settled& s : results) {
            nlohmann::json entry = Entry(s.request);
            entry["Answer"] = s.answer;
            list.push_back(std::move(entry));
        }
    }
    GetServices().Prefs().SetString(PrefKey::WithdrawalResults, list.empty() ? std::string() : list.dump());
}

std::optional<WithdrawalRequests::Request> WithdrawalRequests::Send(const std::string& object, int money,
                                                                    const std::function<void()>& alsoStore) {
    // An overdue request does not count here, so a new one can go out beside it, and both stay in
    // the list until answered.
    if (Waiting(object)) return std::nullopt;
    Request request{object, money, NewRequestId()};
    {
        // The inner block ends the batch before the host is told, so the request is already
        // recorded when an answer to it can arrive.
        engine::PrefStore::Batch batch(GetServices().Prefs());
        if (alsoStore) alsoStore();
        std::vector<Request> requests = requests_;
        requests.push_back(request);
        Store(requests);
    }
    // For the cash screen and 150 hundredths the text is "TiXianPanel,150,6," followed by the id.
    AdUtility::SendMesToAndriod("wxtx", object + "," + std::to_string(money) + ",6," + request.id);
    AwaitAnswer(request);
    return request;
}

void WithdrawalRequests::AwaitAnswer(const Request& request) {
    // The timer is not cancelled by an answer. When it fires it looks the request up by object and
    // id, and does nothing if it has been settled. The node reference is checked first, because
    // this component may be gone by then.
    GetScene().GetScheduler().After(kAnswerSeconds, false, [self = GetNode().Ref(), this, request] {
        if (!self.Get()) return;
        const bool unanswered = std::any_of(requests_.begin(), requests_.end(), [&](const Request& r) {
            return r.object == request.object && r.id == request.id;
        });
        // The insert fails for an id that is already overdue, so the warning and the listener's
        // call come once per request.
        if (!unanswered || !overdue_.insert(request.id).second) return;
        engine::Log::Warning("withdrawal: no answer to " + Describe(request) + " in " + AmountText(kAnswerSeconds) +
                             " s; the screen may ask anew, and a late answer still counts once");
        if (auto listener = listeners_.find(request.object); listener != listeners_.end() && listener->second.overdue) {
            // Called through a copy, since the listener may replace or remove its own entry while
            // it runs.
            OverdueListener tell = listener->second.overdue;
            tell(request);
        }
    });
}

// Send appends, and loading and removal keep the order, so the first match is the oldest. The
// pointer holds only until the list is next stored.
const WithdrawalRequests::Request* WithdrawalRequests::Oldest(const std::string& object) const {
    auto it = std::find_if(requests_.begin(), requests_.end(), [&](const Request& r) { return r.object == object; });
    return it == requests_.end() ? nullptr : &*it;
}

// With an overdue request A followed by a newer B of the same object, this gives B while Oldest
// gives A.
const WithdrawalRequests::Request* WithdrawalRequests::Waiting(const std::string& object) const {
    auto it = std::find_if(requests_.begin(), requests_.end(),
                           [&](const Request& r) { return r.object == object && !overdue_.contains(r.id); });
    return it == requests_.end() ? nullptr : &*it;
}

bool WithdrawalRequests::Overdue(const std::string& object) const {
    return std::any_of(requests_.begin(), requests_.end(),
                       [&](const Request& r) { return r.object == object && overdue_.contains(r.id); });
}

// Summed in 64 bits, as several int amounts together could pass the int range. With 1000 overdue
// and 500 still waiting the result is 1000.
std::int64_t WithdrawalRequests::OverdueMoney(const std::string& object) const {
    std::int64_t money = 0;
    for (const Request& r : requests_) {
        if (r.object == object && overdue_.contains(r.id)) money += r.money;
    }
    return money;
}

void WithdrawalRequests::Listen(const std::string& object, const void* owner, Listener listener,
                                OverdueListener overdue) {
    // A later listener of the same object replaces the earlier one, whoever owned it.
    listeners_[object] = {owner, listener, overdue};
    auto untold = untold_.find(object);
    if (untold == untold_.end()) return;
    // Told and no longer kept, together.
    engine::PrefStore::Batch batch(GetServices().Prefs());
    // The results are taken out and the shortened list stored before the listener is called, so a
    // listener that calls Listen again does not hear them twice.
    const std::vector<Settled> results = std::move(untold->second);
    untold_.erase(untold);
    StoreUntold();
    for (const Settled& settled : results) listener(settled);
}

void WithdrawalRequests::StopListening(const std::string& object, const void* owner) {
    // The owner is compared so that a screen going away late does not remove the listener of its
    // successor.
    if (auto it = listeners_.find(object); it != listeners_.end() && it->second.owner == owner) listeners_.erase(it);
}

bool WithdrawalRequests::Ask(const Request& request) {
    engine::Log::Info("withdrawal: asking the host about " + Describe(request));
    // The outcome is remembered, so Answer knows whether a text without an id can be checked with
    // this host.
    hostAnswersQuestions_ = AdUtility::Ask("wxtxQuery", request.object + "," + request.id);
    return *hostAnswersQuestions_;
}

void WithdrawalRequests::Answer(const std::string& object, const std::string& text, const std::string& id) {
    const std::string answer = "'" + ShortenedForLog(text) + "'";
    // With an id only the exact request matches, overdue or not. A repeated answer finds nothing,
    // because the first one removed the request.
    if (!id.empty()) {
        auto it = std::find_if(requests_.begin(), requests_.end(),
                               [&](const Request& r) { return r.object == object && r.id == id; });
        if (it == requests_.end()) {
            engine::Log::Warning("withdrawal: the answer " + answer + " to " + object + " " + ShortenedForLog(id) +
                                 " belongs to no waiting request and changes nothing");
            return;
        }
        Settle(*it, text);
        return;
    }
    const Request* waiting = Oldest(object);
    if (!waiting) {
        engine::Log::Warning("withdrawal: the answer " + answer + " to " + object +
                             " without an id, with no request waiting, changes nothing");
        return;
    }
    // A host that answers questions sends ids: this answer is someone else's (late, repeated), and the
    // request's own comes with the question's answer.
    if (hostAnswersQuestions_ != false && Ask(*waiting)) {
        engine::Log::Warning("withdrawal: the answer " + answer + " to " + object +
                             " without an id is not taken; the host was asked about " + Describe(*waiting));
        return;
    }
    engine::Log::Info("withdrawal: a host without ids; the answer " + answer +
                      " is taken as the answer to the screen's oldest waiting request, " + Describe(*waiting));
    Settle(*waiting, text);
}

// Takes the request by value, because callers pass an element of requests_, which Store replaces
// below.
void WithdrawalRequests::Settle(Request request, const std::string& text) {
    Settled settled{request, text, text == "suss"};
    engine::PrefStore& prefs = GetServices().Prefs();
    // The batch spans the whole method, so the removal, the money and the kept result or the
    // listener's own writes belong together.
    engine::PrefStore::Batch batch(prefs);
    std::vector<Request> requests = requests_;
    std::erase_if(requests, [&](const Request& r) { return r.object == request.object && r.id == request.id; });
    Store(requests);
    overdue_.erase(request.id);
    if (settled.paid && request.object == kYuanScreen) {
        T::LoadYuE(prefs);  // the board may not have loaded it yet
        // An uncovered amount is logged and leaves the balance alone, but the request still counts
        // as settled and paid, since the host has already paid it.
        if (!EnvelopeBalance::Deduct(prefs, request.money)) {
            engine::Log::Error("withdrawal: the host paid " + Describe(request) +
                               ", which the envelope balance no longer covers; the balance stays");
        }
        Forward("the board's envelope balance", ReceiverState::routes.boardEnvelopeBalance);
    }
    if (settled.paid && request.object == kCashScreen) SussData::Add(prefs, request.money);
    engine::Log::Info("withdrawal: " + Describe(request) + (settled.paid ? " paid" : " refused: '" +
                                                                               ShortenedForLog(text) + "'"));
    if (auto listener = listeners_.find(request.object); listener != listeners_.end()) {
        Listener tell = listener->second.listener;  // a listener may listen anew
        tell(settled);
    } else {
        // Nobody listens for this object yet, so the result is kept for the next Listen, across a
        // restart too.
        untold_[request.object].push_back(settled);
        StoreUntold();
    }
}
