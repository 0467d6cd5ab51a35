// The desktop stand-in for the Android host app, the default host of the
// window app and the driver. It answers every host method the game calls:
// the cash-mode switch, currency and number pattern, locale and user id, the
// coin account (its own store in the data folder), rewarded videos,
// interstitials, banners and native cards drawn over the game (once attached
// to the scene), the host's reward dialog and withdrawal pages; it appends
// every report to a JSON-lines file and answers through host callbacks as a
// real host does. Its texts follow the game's language (`HostTexts`).
//
// Its "Withdraw" page shows the coin account and pays a withdrawal from it
// (the same tiers and ledger as the game's cash screen); its first-withdrawal
// dialog leads there, and the first paid withdrawal from the coins is told to
// the game ("HaveCompletedTX"). A reached football target is paid into the
// coin account once, and the withdrawal page opened right after says so.
//
// Rewarded videos: with a video ready (the fill rate decides), the stand-in
// plays for a few seconds and then offers its close button; closing before
// the end forfeits the reward. Without coin reward a watched video answers
// OnReward ["-2,0", ""]; with coin reward it credits coins and answers
// OnReward ["coins,price,tomorrow", ""]; a forfeited one answers ["-2,-1", ""].
// Its reward dialog (a passed level, the bubble, the box) credits coins and
// answers onCoinCallBack "coins,price,tomorrow". Each coin result states what
// that reward added, the savings for tomorrow included.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "host/HostBridge.h"
#include "hostapp/AdInventory.h"
#include "hostapp/HostAccount.h"
#include "hostapp/HostOverlayFeed.h"
#include "hostapp/HostReports.h"
#include "hostapp/HostTexts.h"
#include "hostapp/HostWithdrawals.h"
#include "hostapp/LoopbackServer.h"

namespace engine {
class Scene;
}
class HostCallbacks;
class HostStage;

class DesktopHost : public HostBridge {
public:
    struct Settings {
        std::filesystem::path dataDir;     // the account store and the reports file; empty: memory only, no file
        bool cash = true;                  // the answer to "isIBU"
        double fillRate = 0.9;             // chance that an ad is ready when asked
        std::uint64_t seed = 0;
        std::string locale = "en_US";      // the answer to "getLanguage"
        std::string moneyUnit;             // empty: the unit of the locale
        bool startSignIn = true;           // "SignInPanel" "onSplashClose" once the board hears it
        double loginSeconds = 0.5;         // the login callback this long after start; negative: never
        double accountLoginSeconds = 2.0;  // the account's login callback (avatar, name, gold) this long
                                           // after start, or once the game scene is up; negative: never
        std::string numberOfDigits = "0.00";
        double rate = 1000.0;              // coins per unit of cash
        int videoSeconds = 5;
        int interstitialSeconds = 3;
        // The local time as "yyyy-MM-dd HH:mm:ss"; empty: the game's clock (the machine's until attached).
        // Daily withdrawal counts follow its day.
        std::function<std::string()> now;
    };

    static constexpr const char* kAccountFile = "host-account.db";
    static constexpr const char* kReportsFile = "host-reports.jsonl";
    static constexpr const char* kStageNode = "HostApp";
    // The game's cash withdrawal screen, paid from the coin account.
    static constexpr const char* kCashScreen = "TiXianPanel";
    // Its tiers (hundredths) and how many of each a day.
    static constexpr std::array<HostWithdrawals::Tier, 5> kCashTiers{
        {{30, 1}, {100, 1}, {500, 1}, {1000, 1}, {5000, 1}}};
    // The game's yuan withdrawal screen, paid from the envelope wallet, any amount it covers.
    static constexpr const char* kYuanScreen = "WithdrawalPanel";
    // The host dialog the board's first-withdrawal button asks for; its traffic button asks for 0, the app box.
    static constexpr int kFirstWithdrawalDialog = 1;
    // The host's own withdrawal page, paid from the coin account with the cash screen's tiers.
    static constexpr const char* kWithdrawPage = "HostApp";
    // 1 once the football target was paid; it pays once.
    static constexpr const char* kFootballTargetPaidKey = "footballTargetPaid";
    // The phone prizes claimed: a JSON list of {"Id", "People", "Phone", "Address", "Time"}, each id once.
    static constexpr const char* kPhoneClaimsKey = "phonePrizeClaims";

    explicit DesktopHost(Settings settings);
    ~DesktopHost() override;

    HostResult Call(const HostMethod& method, const HostArgs& args) override;

    // Gives the host the scene to draw its ads in and the dispatcher to answer
    // through. Until then no ad is ever ready.
    void Attach(engine::Scene& scene, HostCallbacks& callbacks);

    // How its callbacks reach the dispatcher it was attached to: posted to it,
    // unless a sender is set (the JNI tests send them through the Java host).
    using Sender = std::function<void(HostCallbacks& dispatcher, const std::string& object, const std::string& method,
                                      std::vector<std::string> args)>;
    void SendCallbacksThrough(Sender sender) { sender_ = std::move(sender); }

    HostAccount& Account() { return account_; }
    const HostTexts& Texts() const { return texts_; }
    // Other screens' payers are added here.
    HostWithdrawals& Withdrawals() { return withdrawals_; }
    const Settings& GetSettings() const { return settings_; }
    const std::filesystem::path& ReportsFile() const { return reports_.File(); }
    // The address of the host's own server-time service on the loopback
    // interface, started on first ask; empty when it cannot listen.
    const std::string& ServerTimeUrl();
    // The address of the account's avatar picture on the same server.
    const std::string& AvatarUrl();
    // The account's login callback text: "avatar,name,gold".
    std::string AccountLoginText();
    static constexpr const char* kAvatarPath = "/avatar.png";
    static constexpr const char* kAccountName = "Desktop player";

private:
    using Method = std::function<HostResult(const HostArgs&)>;
    void AddMethods();
    void On(HostMethodRef method, Method answer);
    void Answer(const std::string& object, const std::string& method, std::vector<std::string> args) const;
    // Runs `send` once the game listens to `method` of `object`, looking again every 0.5 s till then: a call
    // before its receiver exists (the board comes after the splash) would reach nothing.
    void WhenHeard(const std::string& object, const std::string& method, std::function<void()> send);
    HostResult PlayRewardedVideo(const HostArgs& args);
    HostResult ShowRewardDialog(const HostArgs& args);
    // Answers a "wxtx" request to the object it names.
    void Withdraw(const std::string& request);
    // After a paid withdrawal: the toast, the overlay's balance and, from the coins, the first withdrawal done.
    void Paid(const HostWithdrawals::Answer& answer);
    // The host's pages (DesktopHostPages.cpp): the withdrawal page with a
    // note above the account (what was just paid, or why not), the
    // first-withdrawal dialog, and the football target's payment.
    void ShowWithdrawPage(const std::string& note);
    void WithdrawOnPage(int money);
    void ShowFirstWithdrawalPage();
    void ClaimFootballTarget();
    void TellFirstWithdrawalDone();
    // An amount of hundredths with the money unit, as the overlay shows it ("$0.3").
    std::string MoneyText(int hundredths) const;
    // Coins for a reward; after "setRewardAmount" the last reward's coins once more (the claim doubled).
    int RewardCoins(int low, int high);
    // Credits a reward's coins (half as much again saved for tomorrow) and gives its coin result.
    std::string CreditReward(int coins, double price);
    HostStage* Stage() const;
    // The local time as "yyyy-MM-dd HH:mm:ss": the settings', else the game's clock once attached, else the machine's.
    std::string Now() const;
    // The overlay's balance texts: UpdateBalance, then FreshMoneyTxt.
    void SendBalance();
    void Announce();
    // The login of the account, the install task and their requests (DesktopHostTasks.cpp).
    void AddAccountAndInstallMethods();
    // The sign-in board's side: the coins its video pays, and its daily check started once the board exists.
    void OfferCoins(const std::string& text);
    void StartSignIn();
    void SendInstallIcon();
    // The account's login callback, once the game's scene hears it.
    void SendAccountLogin();
    // After the splash, once the board hears it: the login streak's start-up call (no claim is offered).
    void SendLoginStreakStart();
    // "claimPhonePrize": records the claim (once by its id) and answers its object (DesktopHostPrize.cpp).
    void ClaimPhonePrize(const std::string& claim);
    // "setLoginCount": stores the streak's count and answers that its bonus is paid (false for a bad count).
    bool StoreLoginCount(const std::string& text);
    // A coin reward with the login streak's bonus, which the game's reward dialog marks.
    int WithStreakBonus(int coins) const;
    LoopbackServer& Server();

    std::string MoneyUnit() const;

    Settings settings_;
    engine::Random rng_;
    HostTexts texts_;  // before the account and the withdrawals, which give their reasons in them
    HostAccount account_;
    HostWithdrawals withdrawals_;
    HostReports reports_;
    AdInventory videos_;
    AdInventory interstitials_;
    HostOverlayFeed overlay_;
    std::map<std::string_view, Method> methods_;  // by the table's names
    HostCallbacks* callbacks_ = nullptr;
    Sender sender_;
    engine::NodeRef stage_;
    bool doubleNext_ = false;
    int lastReward_ = 0;
    int offeredCoins_ = 0;  // what the panel asking for the next video with coin reward showed for it
    std::unique_ptr<LoopbackServer> server_;
    std::string serverTimeUrl_;
    std::string avatarUrl_;
    bool installTaskOpen_ = false;  // an icon was sent and its reward not yet claimed
    std::string nextPageNote_;      // what the next withdrawal page says first (the football target's payment)
};
