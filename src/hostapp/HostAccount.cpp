/*
 * Keeps the account as whole numbers in a preference store and turns hundredths of cash into
 * coins, and back, through one rate. The balances are read from the store at each call instead of
 * being held in members. A cash payment prices the amount in coins, checks the balance and takes
 * the coins through the same credit path that adds them; envelope payments use a separate wallet
 * and move no coins. Both report success as an empty text.
 */
#include "hostapp/HostAccount.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefStore.h"
#include "host/AdUtility.h"
#include "hostapp/HostTexts.h"

HostAccount::HostAccount(const std::filesystem::path& file, double rate, const std::string& numberPattern,
                         engine::Random& rng, const HostTexts& texts)
    : store_(file.empty() ? engine::PrefStore::OpenInMemory() : engine::PrefStore::Open(file)),
      rate_(rate),
      numberPattern_(numberPattern),
      texts_(texts) {
    // Cash divides by the rate, so a zero must not get past the constructor.
    if (rate_ <= 0.0) {
        engine::Log::Warning("the desktop host's coin rate must be positive; using 1000 coins per unit");
        rate_ = 1000.0;
    }
    // The id is drawn only while the store has none, so a file keeps its first one.
    userId_ = store_->GetString("userId");
    if (userId_.empty()) {
        userId_ = "desk-" + std::to_string(rng.Range(10000000, 100000000));
        store_->SetString("userId", userId_);
    }
}

HostAccount::~HostAccount() = default;

int HostAccount::Coins() const { return store_->GetInt("coins", 0); }

int HostAccount::Credit(int coins) {
    int balance = std::max(0, Coins() + coins);
    store_->SetInt("coins", balance);
    return balance;
}

int HostAccount::TomorrowCoins() const { return store_->GetInt("tomorrowCoins", 0); }
void HostAccount::AddTomorrowCoins(int coins) { store_->SetInt("tomorrowCoins", TomorrowCoins() + coins); }
int HostAccount::YesterdayCoins() const { return store_->GetInt("yesterdayCoins", 0); }

int HostAccount::LevelRewards() const { return store_->GetInt("levelRewards", 0); }
void HostAccount::CountLevelReward() { store_->SetInt("levelRewards", LevelRewards() + 1); }
int HostAccount::LoginCount() const { return store_->GetInt("loginCount", 0); }
void HostAccount::SetLoginCount(int count) { store_->SetInt("loginCount", count); }

int HostAccount::EnvelopeWallet() const { return store_->GetInt("envelopeWallet", 0); }

void HostAccount::CreditEnvelope(int hundredths) {
    if (hundredths > 0) store_->SetInt("envelopeWallet", EnvelopeWallet() + hundredths);
}

std::string HostAccount::PayFromEnvelope(int hundredths) {
    const int wallet = EnvelopeWallet();
    // Refused before any subtraction, since taking a negative amount would grow the wallet.
    if (hundredths <= 0) return texts_.Get("reason.notAmount", {std::to_string(hundredths)});
    if (wallet < hundredths) {
        return texts_.Get("reason.envelopes", {HundredthsText(hundredths), HundredthsText(wallet)});
    }
    store_->SetInt("envelopeWallet", wallet - hundredths);
    return {};
}

double HostAccount::Cash() const { return Coins() / rate_; }

std::string HostAccount::CashText() const {
    if (Coins() == 0) return "0";
    // What the coins pay, never a cent more: the game shows this balance as the player's.
    return FormatWithPattern(CashHeld(Cash(), numberPattern_), numberPattern_);
}

int HostAccount::CoinsFor(int hundredths) const {
    // Rounds up: at a rate of 1050, 1 hundredth is 10.5 coins and costs 11. The 1e-9 keeps a
    // floating-point error just above a whole number from costing one coin more.
    return static_cast<int>(std::ceil(hundredths * rate_ / 100.0 - 1e-9));
}

std::string HostAccount::PayCash(int hundredths) {
    const int needed = CoinsFor(hundredths);
    const int coins = Coins();
    // This check must come first: Credit stops at 0, so a short balance would be emptied and still
    // count as paid.
    if (coins < needed) {
        return texts_.Get("reason.coins",
                          {HundredthsText(hundredths), std::to_string(needed), std::to_string(coins), CashText()});
    }
    Credit(-needed);
    return {};
}
