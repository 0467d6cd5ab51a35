// The withdrawal requests of both withdrawal screens (the yuan screen, paid
// from the envelope balance, and the cash screen, paid from the host's
// coins), from the press to their answer. A request (object, tier in
// hundredths, a unique id) is stored with the press's other writes before
// "wxtx" goes out, and removed in the batch that settles it, so no quit or
// kill between the two loses it: each start asks the host about every stored
// request again ("wxtxQuery"). An answer (the object's onTXCallBack: [text,
// id], or one text from a host that sends no ids) settles only its own
// request, once: "suss" pays (the yuan tier off the envelope balance, the cash
// tier into "SussData"), any other text refuses. The screens are made on
// first use, so this game-level part hears the answers and tells a screen
// that listens; what settled before a screen listened is stored with the
// settling and waits for it. A request the host leaves unanswered for 60 s of
// game time (from its sending, or from the question at a start) is overdue:
// the screen says so and may ask anew, and the request stays in the book, so
// a late answer still settles it once.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "host/HostCallbacks.h"

class WithdrawalRequests : public engine::Component {
public:
    static inline WithdrawalRequests* Instance = nullptr;

    static constexpr const char* kYuanScreen = "WithdrawalPanel";
    static constexpr const char* kCashScreen = "TiXianPanel";
    static constexpr double kAnswerSeconds = 60.0;

    struct Request {
        std::string object;  // the screen that asked, whose onTXCallBack answers
        int money = 0;       // hundredths
        std::string id;
    };
    struct Settled {
        Request request;
        std::string answer;  // "suss", or what the host said
        bool paid = false;
    };
    using Listener = std::function<void(const Settled&)>;
    using OverdueListener = std::function<void(const Request&)>;

    ~WithdrawalRequests() override;

    // Stores a request of `object` for `money`, with what `alsoStore` writes,
    // in one batch, then sends "wxtx". Nothing (nullopt) while one of that
    // object is waiting.
    std::optional<Request> Send(const std::string& object, int money, const std::function<void()>& alsoStore = {});
    // The oldest request of `object` still waiting for its answer, not overdue, or null.
    const Request* Waiting(const std::string& object) const;
    // Whether a request of `object` is overdue and unanswered.
    bool Overdue(const std::string& object) const;
    // The hundredths of `object`'s overdue requests, which a late "suss" may still pay.
    std::int64_t OverdueMoney(const std::string& object) const;
    // The one listener of `object`'s settled requests, for `owner`; it hears
    // at once what settled without a listener. `overdue` hears a request become overdue.
    void Listen(const std::string& object, const void* owner, Listener listener, OverdueListener overdue = {});
    // Removes `owner`'s listener of `object`, if it is still the one.
    void StopListening(const std::string& object, const void* owner);

    // An answer to `object`; `id` empty: the host sent none.
    void Answer(const std::string& object, const std::string& text, const std::string& id);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Load();
    void Store(const std::vector<Request>& requests);
    void StoreUntold();
    // Asks the host about `request` again; false: the host cannot answer that.
    bool Ask(const Request& request);
    void Settle(Request request, const std::string& text);
    // From now, `request` has kAnswerSeconds for its answer.
    void AwaitAnswer(const Request& request);
    // The oldest unanswered request of `object`, overdue or not.
    const Request* Oldest(const std::string& object) const;

    HostSubscriptions subscriptions_;
    struct Listening {
        const void* owner;
        Listener listener;
        OverdueListener overdue;
    };
    std::map<std::string, Listening> listeners_;
    std::map<std::string, std::vector<Settled>> untold_;
    std::vector<Request> requests_;
    std::set<std::string> overdue_;  // ids; a restart asks again and waits anew
    std::optional<bool> hostAnswersQuestions_;
};
