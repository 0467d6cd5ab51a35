/*
 * Keeps one state per card in memory and mirrors it, with the last accepted server date, in the
 * preference store. The constructor loads the states; a daily check then runs TakeServerDate and
 * hands its result to Offer, which picks the card and stores any state it changes. Claim records
 * the outcome, and the next new day builds on the last claimed card.
 */
#include "bonus/SignInBoard.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "bonus/ServerDay.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "host/HostJson.h"
#include "host/PrefKeys.h"

SignInBoard::SignInBoard(engine::PrefStore& prefs, std::string name, std::size_t cards)
    : prefs_(prefs), itemKey_(PrefKey::Sign_ + name + "Item"), dayKey_(PrefKey::ServerTime + name), cards_(cards) {
    Load();
}

void SignInBoard::Load() {
    const std::string stored = prefs_.GetString(itemKey_);
    if (stored.empty()) {
        if (!cards_.empty()) cards_[0].state = kClaimable;
        return;
    }
    std::optional<nlohmann::json> root = HostJson::Parse(stored, itemKey_);
    const nlohmann::json* list = root ? JsonFields(*root, itemKey_).List("itemList") : nullptr;
    if (!list || !list->is_array()) {
        // Nothing readable: the board starts as new rather than losing the day's card.
        engine::Log::Warning(itemKey_ + ": the stored card states cannot be read; the board starts at its first card");
        if (!cards_.empty()) cards_[0].state = kClaimable;
        return;
    }
    // Sizes may differ after a layout change: with 5 stored states and 7 cards, the last two stay
    // not reached; surplus stored states are ignored.
    const std::size_t n = std::min(list->size(), cards_.size());
    for (std::size_t i = 0; i < n; ++i) {
        JsonFields item((*list)[i], itemKey_ + " card " + std::to_string(i + 1));
        cards_[i].state = static_cast<int>(item.Integer("state", kNotReached, kClaimed).value_or(cards_[i].state));
        cards_[i].isAdReward = item.Bool("isAdReward").value_or(cards_[i].isAdReward);
    }
}

void SignInBoard::Save() {
    nlohmann::json list = nlohmann::json::array();
    for (const Card& card : cards_) list.push_back({{"state", card.state}, {"isAdReward", card.isAdReward}});
    prefs_.SetString(itemKey_, nlohmann::json{{"itemList", list}}.dump());
}

bool SignInBoard::TakeServerDate(const std::string& date) {
    const std::string stored = prefs_.GetString(dayKey_);
    // The first accepted date is stored at once, so a second answer on the same day yields false
    // and Offer falls back to an already claimable card.
    if (!IsLaterServerDate(date, stored)) {
        if (date < stored) engine::Log::Info(dayKey_ + ": the server's day " + date + " is before " + stored + ", no new day");
        return false;
    }
    prefs_.SetString(dayKey_, date);
    return true;
}

std::optional<std::size_t> SignInBoard::Offer(bool newDay) {
    if (cards_.empty()) return std::nullopt;
    if (!newDay) {
        auto claimable = std::ranges::find(cards_, static_cast<int>(kClaimable), &Card::state);
        if (claimable == cards_.end()) return std::nullopt;
        return static_cast<std::size_t>(claimable - cards_.begin());
    }
    auto lastClaimed = std::ranges::find(cards_.rbegin(), cards_.rend(), static_cast<int>(kClaimed), &Card::state);
    // No card claimed yet means the first card is still the one to offer, however many days have
    // passed.
    if (lastClaimed == cards_.rend()) return isOne_ ? std::nullopt : std::optional<std::size_t>(0);
    // The distance to rend is the index plus one: with cards 0 to 2 claimed it is 3, so k is 2 and
    // card 3 comes next. An unclaimed card is offered again rather than skipped.
    const std::size_t k = static_cast<std::size_t>(cards_.rend() - lastClaimed) - 1;
    if (k + 1 == cards_.size()) {
        // Only the states restart with the cycle; isAdReward keeps its values.
        for (Card& card : cards_) card.state = kNotReached;
        cards_[0].state = kClaimable;
        Save();
        return isOne_ ? std::nullopt : std::optional<std::size_t>(0);
    }
    isOne_ = true;
    cards_[k + 1].state = kClaimable;
    Save();  // a board closed now keeps the day's card
    return k + 1;
}

void SignInBoard::Claim(std::size_t card) {
    if (card >= cards_.size()) return;
    cards_[card].state = kClaimed;
    cards_[card].isAdReward = true;
    Save();
}

bool SignInBoard::HasClaimable() const {
    return std::ranges::find(cards_, static_cast<int>(kClaimable), &Card::state) != cards_.end();
}
