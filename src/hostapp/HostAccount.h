// The desktop host app's coin account, kept in its own preference store in
// the data folder: the coin balance, the coins waiting for tomorrow and
// yesterday's savings, the passed levels' rewards paid, the login streak's count, a stable user id, and the envelope wallet: the game's
// envelope credits in hundredths, which pay its yuan withdrawals. Cash is coins / rate.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class PrefStore;
class Random;
}
class HostTexts;

class HostAccount {
public:
    // `file` null-path: an account that lives in memory only. `texts` say why it cannot pay.
    HostAccount(const std::filesystem::path& file, double rate, const std::string& numberPattern, engine::Random& rng,
                const HostTexts& texts);
    ~HostAccount();
    HostAccount(const HostAccount&) = delete;
    HostAccount& operator=(const HostAccount&) = delete;

    int Coins() const;
    // Adds coins (negative takes away, never below 0); returns the new balance.
    int Credit(int coins);
    int TomorrowCoins() const;
    void AddTomorrowCoins(int coins);
    int YesterdayCoins() const;
    // The passed levels' rewards paid (a doubled claim is not a new one): what a
    // kill check holds against the game's passed levels.
    int LevelRewards() const;
    void CountLevelReward();
    // The login streak's count the game last told; the reward coins carry its bonus.
    int LoginCount() const;
    void SetLoginCount(int count);

    // The envelope wallet in hundredths; a credit of 0 or less is ignored.
    int EnvelopeWallet() const;
    void CreditEnvelope(int hundredths);
    // Pays `hundredths` from the envelope wallet: the empty text, or (the wallet untouched) what is missing.
    std::string PayFromEnvelope(int hundredths);

    double Cash() const;
    // The cash balance as decimal text in the number pattern; "0" when there is none.
    std::string CashText() const;
    const std::string& UserId() const { return userId_; }
    double Rate() const { return rate_; }

    // The whole coins that make `hundredths` of cash, rounded up: the account never pays out more than it had.
    int CoinsFor(int hundredths) const;
    // Pays a withdrawal of `hundredths` of cash with the coins that make it:
    // the empty text, or (the coins untouched) what is missing.
    std::string PayCash(int hundredths);
    // The store the account lives in; the host's withdrawal ledger lives there too.
    engine::PrefStore& Store() { return *store_; }

private:
    std::unique_ptr<engine::PrefStore> store_;
    double rate_;
    std::string numberPattern_;
    std::string userId_;
    const HostTexts& texts_;
};
