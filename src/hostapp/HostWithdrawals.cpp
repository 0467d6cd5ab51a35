/*
 * Turns one comma-separated request text into at most one payment and keeps the outcome as JSON
 * text in the preference store. Request splits the text, looks for an answer already recorded
 * under the object and id, and otherwise lets Decide check the amount, the payer and what is left
 * today before the account is charged. Payments go into a ledger array and refusals of requests
 * with an id into a JSON object beside it; Query reads both and changes neither. Limits, records
 * and repeated answers are worked out from the stored text at each call, not from a cached copy.
 * Payers have to be added before requests for them arrive, or those are refused.
 */
#include "hostapp/HostWithdrawals.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "host/AdUtility.h"
#include "host/CallbackText.h"
#include "host/HostJson.h"
#include "host/Money.h"
#include "hostapp/HostTexts.h"

namespace {

// Empty fields are kept, so positions stay fixed: "a,,6" gives "a", "" and "6". An empty text
// gives one empty part, so the result has at least one element.
std::vector<std::string> SplitComma(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1) {
        parts.push_back(text.substr(start, comma - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

// Takes the whole text or nothing: parsing "30x" stops at the x and fails the end test, "+30" and
// "" do not parse, and a number too large for int comes back as an error. "0" and "-5" parse but
// fail the last test.
std::optional<int> PositiveInt(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

}  // namespace

HostWithdrawals::HostWithdrawals(engine::PrefStore& store, std::function<std::string()> now)
    : store_(store), now_(std::move(now)) {}

std::string HostWithdrawals::Reason(std::string_view key, std::initializer_list<std::string_view> values) const {
    return texts_ ? texts_->Get(key, values) : std::string(key);
}

void HostWithdrawals::AddPayer(const std::string& object, Payer payer) { payers_[object] = std::move(payer); }

// `empty` is both the fallback and the expected type. The parse is told not to throw; for broken
// text it yields a discarded value, whose type is neither array nor object, so one comparison
// covers broken text and JSON of the wrong kind.
nlohmann::json HostWithdrawals::Stored(const char* key, nlohmann::json empty, const char* what) const {
    auto stored = nlohmann::json::parse(store_.GetString(key), nullptr, false);
    // HasKey separates a key that was never written, which is no error, from one with unusable
    // content; only the latter is logged.
    if (store_.HasKey(key) && stored.type() != empty.type()) {
        engine::Log::Error(std::string("the desktop host's withdrawal ") + what + " not readable; it starts anew");
        return empty;
    }
    return stored.type() == empty.type() ? stored : empty;
}

nlohmann::json HostWithdrawals::Ledger() const { return Stored(kLedgerKey, nlohmann::json::array(), "ledger is"); }

std::vector<HostWithdrawals::Paid> HostWithdrawals::PaidEntries() const {
    std::vector<Paid> entries;
    for (const auto& entry : Ledger()) {
        const JsonFields fields(entry, "the desktop host's withdrawal ledger entry");
        std::optional<int> id = fields.Int("Id");
        std::optional<std::string> object = fields.Text("Object"), method = fields.Text("Method"),
                                   time = fields.Text("Time"), state = fields.Text("TaskState");
        std::optional<Money> money = fields.Hundredths("Money");
        // Entries paid for a request without an id have none.
        std::optional<std::string> requestId = fields.Has("RequestId") ? fields.Text("RequestId") : std::string();
        // One missing or mistyped field drops the entry from this view only. Decide appends to the
        // raw array, so the entry stays stored and still counts towards the next Id.
        if (!id || !object || !method || !time || !state || !money || !requestId) continue;
        entries.push_back({*id, *object, *method, *time, *state, *requestId, money->Hundredths()});
    }
    return entries;
}

int HostWithdrawals::PaidToday(const std::string& method, int money) const {
    const std::string today = now_().substr(0, 10);
    int paid = 0;
    for (const Paid& entry : PaidEntries()) {
        // Each amount is counted apart: two payments of 30 do not use up the limit for 50. A
        // payment made at 23:59:59 stops counting one second later.
        if (entry.method == method && entry.money == money && entry.time.substr(0, 10) == today) ++paid;
    }
    return paid;
}

// An unknown payer or an amount that is no tier gives 0, which makes Decide refuse it. The 1 for a
// payer without tiers only means that it may pay. With perDay 3 and two such payments today the
// result is 1; the floor at 0 covers a limit lower than what was already paid.
int HostWithdrawals::LeftToday(const std::string& object, int money) const {
    auto payer = payers_.find(object);
    if (payer == payers_.end()) return 0;
    if (payer->second.tiers.empty()) return 1;
    for (const Tier& tier : payer->second.tiers) {
        // An account's tiers are its own, whichever page asks.
        if (tier.money == money) return std::max(0, tier.perDay - PaidToday(payer->second.method, money));
    }
    return 0;
}

bool HostWithdrawals::HasPaid(const std::string& object) const {
    auto payer = payers_.find(object);
    if (payer == payers_.end()) return false;
    // Compares the account's method, not the object, so a payment requested by another object of
    // the same account counts too.
    return std::ranges::any_of(PaidEntries(), [&](const Paid& entry) { return entry.method == payer->second.method; });
}

nlohmann::json HostWithdrawals::Refusals() const {
    return Stored(kRefusalsKey, nlohmann::json::object(), "refusals are");
}

// `id` must not be empty: ledger entries without a request id read as "", so an empty one would
// match them and report a payment. Request and Query both check this first.
std::optional<std::string> HostWithdrawals::Recorded(const std::string& object, const std::string& id) const {
    for (const Paid& entry : PaidEntries()) {
        if (entry.object == object && entry.requestId == id) return "suss";
    }
    const nlohmann::json refusals = Refusals();
    if (auto it = refusals.find(object + "," + id); it != refusals.end() && it->is_string()) {
        return it->get<std::string>();
    }
    return std::nullopt;
}

std::optional<HostWithdrawals::Answer> HostWithdrawals::Request(const std::string& text) {
    std::vector<std::string> parts = SplitComma(text);
    if (parts.empty() || parts[0].empty()) {
        engine::Log::Warning("the desktop host got a withdrawal request that names nobody: '" +
                             ShortenedForLog(text) + "'");
        return std::nullopt;
    }
    const std::string& object = parts[0];
    // Only a text of exactly four fields carries an id; with five it stays empty and Decide
    // refuses the text.
    const std::string id = parts.size() == 4 ? parts[3] : std::string();
    if (!id.empty()) {
        // Has to come before Decide, which would charge the account again. A refusal is repeated
        // as well, even if the account could pay by now; another attempt needs a new id.
        if (std::optional<std::string> recorded = Recorded(object, id)) {
            engine::Log::Info("the desktop host got the withdrawal request " + ShortenedForLog(id) +
                              " again: the same answer, nothing paid");
            return Answer{object, *recorded, id};
        }
    }
    // The deduction, its ledger entry or the refusal are saved together or not at all.
    engine::PrefStore::Batch batch(store_);
    Answer answer{object, Decide(object, parts, text), id};
    // A payment is already recorded by its ledger entry, so only refusals are added here. After
    // the split neither half of the key can contain a comma, so two different pairs cannot share a
    // key.
    if (!id.empty() && answer.text != "suss") {
        nlohmann::json refusals = Refusals();
        refusals[object + "," + id] = answer.text;
        store_.SetString(kRefusalsKey, refusals.dump());
    }
    return answer;
}

std::string HostWithdrawals::Decide(const std::string& object, const std::vector<std::string>& parts,
                                    const std::string& text) {
    std::optional<int> money = parts.size() == 3 || parts.size() == 4 ? PositiveInt(parts[1]) : std::nullopt;
    if (!money) return Reason("reason.noAmount", {ShortenedForLog(text)});
    auto payer = payers_.find(object);
    if (payer == payers_.end()) return Reason("reason.noPayer", {object});
    if (LeftToday(object, *money) <= 0) return Reason("reason.noneLeft", {HundredthsText(*money)});
    // The charge comes after every check, so no refusal can follow a successful pay. An empty
    // reason means the money was taken, and the ledger entry must then be written.
    if (std::string reason = payer->second.pay(*money); !reason.empty()) return reason;
    nlohmann::json ledger = Ledger();
    // Entries are only appended, so the size plus one is unused: after four entries comes Id 5.
    nlohmann::json entry = {{"Id", ledger.size() + 1},
                            {"Object", object},
                            {"Method", payer->second.method},
                            {"Time", now_()},
                            {"Money", *money},
                            {"TaskState", kPaid}};
    if (parts.size() == 4 && !parts[3].empty()) entry["RequestId"] = parts[3];
    ledger.push_back(std::move(entry));
    store_.SetString(kLedgerKey, ledger.dump());
    return "suss";
}

// Pays and records nothing: an id without a record gets the neverReceived reason, and a later
// Request with it is still decided afresh.
std::optional<HostWithdrawals::Answer> HostWithdrawals::Query(const std::string& text) const {
    const std::vector<std::string> parts = SplitComma(text);
    if (parts.size() != 2 || parts[0].empty() || parts[1].empty()) {
        engine::Log::Warning("the desktop host got a withdrawal question that names no request: '" +
                             ShortenedForLog(text) + "'");
        return std::nullopt;
    }
    if (std::optional<std::string> recorded = Recorded(parts[0], parts[1])) return Answer{parts[0], *recorded, parts[1]};
    return Answer{parts[0], Reason("reason.neverReceived", {ShortenedForLog(parts[1])}), parts[1]};
}

std::string HostWithdrawals::TaskData(const std::string& object) const {
    nlohmann::json tasks = nlohmann::json::array();
    bool today = false;
    if (auto payer = payers_.find(object); payer != payers_.end()) {
        for (const Tier& tier : payer->second.tiers) {
            const int left = LeftToday(object, tier.money);
            // Turns true once a tier has a payment today: with perDay 3, one payment leaves 2, and
            // 2 < 3. An object without tiers keeps false and an empty TxTask.
            today = today || left < tier.perDay;
            tasks.push_back({{"CurMoney", tier.money},
                             {"NeedCount", 0},
                             {"Status", left > 0 ? 0 : 1},
                             {"TaskType", 0},
                             {"TotalCount", tier.perDay},
                             {"AmountType", 0},
                             {"getRemainTimes", left}});
        }
    }
    return nlohmann::json{{"todayAlready", today}, {"TxTask", tasks}}.dump();
}

std::string HostWithdrawals::RecordData(const std::string& object) const {
    nlohmann::json records = nlohmann::json::array();
    auto payer = payers_.find(object);
    for (const Paid& entry : PaidEntries()) {
        // Another account's withdrawals are not this screen's payouts.
        if (payer == payers_.end() || entry.method != payer->second.method) continue;
        records.push_back({{"Id", entry.id},
                           {"Method", entry.method},
                           {"Time", entry.time},
                           {"Money", entry.money},
                           {"TaskState", entry.state}});
    }
    return nlohmann::json{{"TxRecord", records}}.dump();
}
