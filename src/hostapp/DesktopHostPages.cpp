// The desktop host app's own money pages: the withdrawal page, which shows
// the coin account and pays the first of its tiers left today from it (the
// ledger records it as the host page's, with the cash screen's daily counts);
// the first-withdrawal dialog, which leads there; and the football target,
// paid into the coin account once when the game hands a reached target over.
#include "engine/prefs/PrefStore.h"
#include "host/ReceiverState.h"
#include "hostapp/DesktopHost.h"
#include "hostapp/HostStage.h"

std::string DesktopHost::MoneyText(int hundredths) const { return overlay_.Money(hundredths / 100.0, MoneyUnit()); }

void DesktopHost::ShowWithdrawPage(const std::string& note) {
    HostStage* stage = Stage();
    if (!stage) return;
    const std::string title = texts_.Get("withdraw.title");
    std::string body = note.empty() ? std::string() : note + "\n";
    const int coins = account_.Coins();
    body += texts_.Get("withdraw.balance", {std::to_string(coins), MoneyUnit() + account_.CashText()});
    const HostWithdrawals::Tier* next = nullptr;
    for (const HostWithdrawals::Tier& tier : kCashTiers) {
        if (withdrawals_.LeftToday(kWithdrawPage, tier.money) > 0) {
            next = &tier;
            break;
        }
    }
    if (!next) {
        stage->ShowPage(title, body + "\n" + texts_.Get("withdraw.noneLeft"));
        return;
    }
    const int money = next->money;
    const int needed = account_.CoinsFor(money);
    body += "\n" + texts_.Get("withdraw.next", {MoneyText(money), std::to_string(needed)});
    if (coins < needed) {
        // Said before it is pressed: the button would only be refused.
        stage->ShowPage(title, body + "\n" + texts_.Get("withdraw.short", {std::to_string(needed - coins), MoneyText(money)}));
        return;
    }
    stage->ShowPage(title, body,
                    HostStage::PageAction{texts_.Get("withdraw.button", {MoneyText(money)}),
                                          [this, money] { WithdrawOnPage(money); }});
}

void DesktopHost::WithdrawOnPage(int money) {
    std::optional<HostWithdrawals::Answer> answer =
        withdrawals_.Request(std::string(kWithdrawPage) + "," + std::to_string(money) + ",6");
    if (!answer) return;
    if (answer->text != "suss") {
        ShowWithdrawPage(answer->text);
        return;
    }
    Paid(*answer);
    ShowWithdrawPage(texts_.Get("withdraw.paid", {MoneyText(money)}));
}

void DesktopHost::ShowFirstWithdrawalPage() {
    const bool done = withdrawals_.HasPaid(kWithdrawPage);
    if (done) TellFirstWithdrawalDone();
    HostStage* stage = Stage();
    if (!stage) return;
    const std::string body =
        done ? texts_.Get("firstWithdrawal.done")
             : texts_.Get("firstWithdrawal.body", {std::to_string(account_.Coins()), MoneyUnit() + account_.CashText()});
    stage->ShowPage(texts_.Get("firstWithdrawal.title"), body,
                    HostStage::PageAction{texts_.Get("firstWithdrawal.button"), [this] { ShowWithdrawPage({}); }});
}

void DesktopHost::TellFirstWithdrawalDone() { Answer(ReceiverState::kObjectName, "HaveCompletedTX", {""}); }

void DesktopHost::ClaimFootballTarget() {
    // The amount the overlay shows as the target ("getFakeMoney").
    const int target = kCashTiers.front().money;
    engine::PrefStore& store = account_.Store();
    if (store.GetInt(kFootballTargetPaidKey, 0) == 1) {
        nextPageNote_ = texts_.Get("withdraw.targetPaidBefore", {MoneyText(target)});
        return;
    }
    {
        engine::PrefStore::Batch batch(store);  // the coins and the mark together
        account_.Credit(account_.CoinsFor(target));
        store.SetInt(kFootballTargetPaidKey, 1);
    }
    SendBalance();
    nextPageNote_ = texts_.Get("withdraw.targetPaid", {MoneyText(target)});
}
