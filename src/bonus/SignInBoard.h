// The day cards of the sign-in board and their stored states: one card
// becomes claimable per server day and is claimed through a video; after the
// last card is claimed the next new day starts the cycle again at the first.
// What the board offers is decided here; showing it is the panel's.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class PrefStore;
}

class SignInBoard {
public:
    enum State { kNotReached = 0, kClaimable = 1, kClaimed = 2 };
    struct Card {
        int state = kNotReached;
        bool isAdReward = false;
    };

    // `name` is the panel object's name, part of both keys. The stored states
    // are read at once; without any the first card is claimable.
    SignInBoard(engine::PrefStore& prefs, std::string name, std::size_t cards);

    const std::vector<Card>& Cards() const { return cards_; }

    // The server's date ("yyyy-MM-dd"): true, and stored, when it is later than
    // the one stored (or none is); the same or an earlier date is no new day.
    bool TakeServerDate(const std::string& date);
    // The card to offer after the daily check; nullopt when there is none. A
    // card made claimable for the new day is stored at once.
    std::optional<std::size_t> Offer(bool newDay);
    // The card on offer was claimed through its video; stored.
    void Claim(std::size_t card);
    bool HasClaimable() const;
    void Save();

private:
    void Load();

    engine::PrefStore& prefs_;
    std::string itemKey_;
    std::string dayKey_;
    std::vector<Card> cards_;
    bool isOne_ = false;  // a next-day card was offered in this run
};
