/*
 * Answers withdrawal requests by finding the payer registered for the named object, checking its
 * daily limit, charging it and adding an entry to a JSON ledger in the store. The ledger is the
 * only record of what was paid: daily counts, task data and records are worked out from it on each
 * call. Payers must be added before requests for their object arrive, or those are refused.
 */
#include "hostapp/HostWithdrawals.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "host/AdUtility.h"
#include "host/CallbackText.h"

namespace {

// Empty fields are kept, so "a,,b" gives three parts and an empty text gives one empty part.
// Request relies on this when it counts the parts.
std::vector<std::string> SplitComma(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1) {
        parts.push_back(text.substr(start, comma - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::optional<int> PositiveInt(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number above zero that fits an int: "30" passes, while "30x", "
    // 30", "0" and overflowing digits are refused.
    if (ec != std::errc{} || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

}  // namespace

HostWithdrawals::HostWithdrawals(engine::PrefStore& store, std::function<std::string()> now)
    : store_(store), now_(std::move(now)) {}

void HostWithdrawals::AddPayer(const std::string& object, Payer payer) { payers_[object] = std::move(payer); }

nlohmann::json HostWithdrawals::Ledger() const {
    // Parsing with exceptions off turns broken text into a discarded value, which fails the array
    // check just as valid JSON of another kind does. The stored text stays until the next paid
    // request replaces it.
    auto ledger = nlohmann::json::parse(store_.GetString(kLedgerKey, "[]"), nullptr, false);
    if (!ledger.is_array()) {
        engine::Log::Error("the desktop host's withdrawal ledger is not readable; it starts anew");
        return nlohmann::json::array();
    }
    return ledger;
}

int HostWithdrawals::PaidToday(const std::string& object, int money) const {
    // Only the day part is compared, so counts start again when the date from now_ changes.
    const std::string today = now_().substr(0, 10);
    int paid = 0;
    for (const auto& entry : Ledger()) {
        if (entry.value("Object", "") == object && entry.value("Money", 0) == money &&
            entry.value("Time", "").substr(0, 10) == today) {
            ++paid;
        }
    }
    return paid;
}

int HostWithdrawals::LeftToday(const std::string& object, int money) const {
    auto payer = payers_.find(object);
    if (payer == payers_.end()) return 0;
    // No tiers means no limit; the 1 only tells callers that a withdrawal is possible and is not a
    // count.
    if (payer->second.tiers.empty()) return 1;
    for (const Tier& tier : payer->second.tiers) {
        // Stays at 0 when the ledger holds more payments than the tier now allows. An amount that
        // matches no tier has none left.
        if (tier.money == money) return std::max(0, tier.perDay - PaidToday(object, money));
    }
    return 0;
}

std::optional<HostWithdrawals::Answer> HostWithdrawals::Request(const std::string& text) {
    std::vector<std::string> parts = SplitComma(text);
    if (parts.empty() || parts[0].empty()) {
        engine::Log::Warning("the desktop host got a withdrawal request that names nobody: '" +
                             ShortenedForLog(text) + "'");
        return std::nullopt;
    }
    const std::string& object = parts[0];
    // "obj,30,6" asks for 30 hundredths. The third field must be present, but its content is not
    // looked at.
    std::optional<int> money = parts.size() == 3 ? PositiveInt(parts[1]) : std::nullopt;
    if (!money) return Answer{object, "The withdrawal request '" + ShortenedForLog(text) + "' has no amount"};
    auto payer = payers_.find(object);
    if (payer == payers_.end()) return Answer{object, "No account of the host app pays withdrawals for " + object};
    if (LeftToday(object, *money) <= 0) {
        return Answer{object, "No withdrawal of " + HundredthsText(*money) + " is left today"};
    }
    // The deduction and its ledger entry are saved together or not at all.
    engine::PrefStore::Batch batch(store_);
    // The payer is charged before the entry is written, so a refusal returns with the ledger as it
    // was.
    if (std::string reason = payer->second.pay(*money); !reason.empty()) return Answer{object, reason};
    nlohmann::json ledger = Ledger();
    // Entries are only ever appended, so ids count up from 1: with two entries stored, the next
    // gets 3.
    ledger.push_back({{"Id", ledger.size() + 1},
                      {"Object", object},
                      {"Method", payer->second.method},
                      {"Time", now_()},
                      {"Money", *money},
                      {"TaskState", kPaid}});
    store_.SetString(kLedgerKey, ledger.dump());
    return Answer{object, "suss"};
}

std::string HostWithdrawals::TaskData(const std::string& object) const {
    nlohmann::json tasks = nlohmann::json::array();
    bool today = false;
    if (auto payer = payers_.find(object); payer != payers_.end()) {
        for (const Tier& tier : payer->second.tiers) {
            const int left = LeftToday(object, tier.money);
            // True as soon as one tier has been used today. With 3 a day and one paid, 2 are left
            // and Status is 0; after the third, 0 are left and Status is 1.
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

std::string HostWithdrawals::RecordData() const {
    nlohmann::json records = nlohmann::json::array();
    for (const auto& entry : Ledger()) {
        // Missing fields get defaults, so an incomplete entry still gives a full record. The
        // object is left out, so records of all payers appear together.
        records.push_back({{"Id", entry.value("Id", 0)},
                           {"Method", entry.value("Method", "")},
                           {"Time", entry.value("Time", "")},
                           {"Money", entry.value("Money", 0)},
                           {"TaskState", entry.value("TaskState", "")}});
    }
    return nlohmann::json{{"TxRecord", records}}.dump();
}
