// The desktop host app's withdrawals: it answers each "wxtx" request
// ("<object>,<money in hundredths>,6" and the request's id as a fourth field)
// from the account that pays that object's withdrawals, keeps a ledger of the
// paid ones in the account's store, and from that ledger gives the withdrawal
// records and how many withdrawals of each of a payer's tiers are left today.
// Every answer to a request with an id is recorded with it (the ledger's
// "RequestId", the refusals beside it), so a repeated request or a question
// about it ("wxtxQuery") gets the same answer and is never paid twice.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class PrefStore;
}
class HostTexts;

class HostWithdrawals {
public:
    // A paying account: takes `hundredths` from itself and answers the empty
    // text, or leaves itself as it is and answers why it cannot pay.
    using Pay = std::function<std::string(int hundredths)>;
    struct Tier {
        int money = 0;      // hundredths
        int perDay = 0;     // withdrawals allowed a day
    };
    struct Payer {
        std::string method;       // what the ledger calls the account, e.g. "coins"
        Pay pay;
        std::vector<Tier> tiers;  // empty: any amount, no daily limit
    };
    struct Answer {
        std::string object;  // whose onTXCallBack it goes to
        std::string text;    // "suss", or the reason
        std::string id;      // the request's id; empty: it came without one
    };

    static constexpr const char* kLedgerKey = "withdrawals";
    // The refusals of requests with an id: {"<object>,<id>": reason}.
    static constexpr const char* kRefusalsKey = "withdrawalRefusals";
    static constexpr const char* kPaid = "已经支付";

    // `now` gives the local time as "yyyy-MM-dd HH:mm:ss"; its first ten
    // characters are the day that daily counts belong to.
    HostWithdrawals(engine::PrefStore& store, std::function<std::string()> now);
    // The texts that say why a request is refused; until set, a refusal says only its key.
    void UseTexts(const HostTexts& texts) { texts_ = &texts; }

    void AddPayer(const std::string& object, Payer payer);

    // The answer to one request; nullopt when the text names no object to answer.
    std::optional<Answer> Request(const std::string& text);
    // The recorded answer to the request "<object>,<id>" (or that there was
    // none); nullopt when the text names no object and id.
    std::optional<Answer> Query(const std::string& text) const;

    // The task data of an object's tiers: {"todayAlready", "TxTask": [...]}.
    std::string TaskData(const std::string& object) const;
    // The withdrawals of the account that pays `object`, as record data:
    // {"TxRecord": [...]}, oldest first; none for an object without a payer.
    std::string RecordData(const std::string& object) const;

    // A paid entry of the ledger, read field by field.
    struct Paid {
        int id = 0;
        std::string object, method, time, state, requestId;
        int money = 0;
    };
    // The ledger's readable entries; one that is not is logged and passed over.
    std::vector<Paid> PaidEntries() const;

    int LeftToday(const std::string& object, int money) const;
    // Whether the account that pays `object` has paid any withdrawal.
    bool HasPaid(const std::string& object) const;

private:
    // The JSON stored under `key`: `empty` when there is none, or (logged) when it is of another type.
    nlohmann::json Stored(const char* key, nlohmann::json empty, const char* what) const;
    nlohmann::json Ledger() const;
    nlohmann::json Refusals() const;
    // What was answered to `object`'s request `id`, if anything.
    std::optional<std::string> Recorded(const std::string& object, const std::string& id) const;
    // Pays the request of `parts` or says why not.
    std::string Decide(const std::string& object, const std::vector<std::string>& parts, const std::string& text);
    // Withdrawals of `money` the account `method` paid today.
    int PaidToday(const std::string& method, int money) const;
    std::string Reason(std::string_view key, std::initializer_list<std::string_view> values) const;

    engine::PrefStore& store_;
    std::function<std::string()> now_;
    const HostTexts* texts_ = nullptr;
    std::map<std::string, Payer> payers_;
};
