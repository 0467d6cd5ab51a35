// The yuan withdrawal screen (board dialog 10): the envelope balance and four
// fixed tiers. With the agreement on, withdraw either says the balance is too
// low for the chosen tier or asks the host to pay it (a request of
// WithdrawalRequests); the button is shut while that request waits, also
// after a restart, until the host has left it unanswered for a minute (then
// it opens, and what the request may still take off the balance is not
// offered again). Its settling (the host's "suss" took the tier off the
// balance, once; any other answer) is shown as it came. The board's back key
// closes the screen while it is open.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "host/T.h"
#include "host/WithdrawalRequests.h"
#include "views/Dialog.h"

namespace engine {
class Toggle;
}

class WithdrawalPanel : public Dialog {
public:
    static constexpr int kIndex = BoardDialogs::kWithdrawal;
    static constexpr const char* kName = "WithdrawalPanel";
    static constexpr const char* kTrueSprite = "Image/txtrue";
    static constexpr const char* kFalseSprite = "Image/txfalse";
    // The tiers in yuan.
    static constexpr std::array<int, 4> kTiers = {T::weixinTXNum1, T::weixinTXNum2, T::weixinTXNum3, T::weixinTXNum4};

    WithdrawalPanel() : Dialog("Panel") {}
    ~WithdrawalPanel() override;

    // The tier chosen, 0..3.
    int SelectedTier();
    void SelectTier(int index);
    // The agreement toggle: the withdraw button follows it.
    void SetAgreement(bool on);
    void Withdraw();
    // Shows how a request of this screen was settled.
    void onTXCallBack(const WithdrawalRequests::Settled& settled);
    void CloseClick();
    // The amount of the request waiting for the host's answer, in hundredths.
    std::optional<int> Pending() const;

protected:
    void Awake() override;
    void OnOpened() override;
    int BackKeyMarker() const override { return BoardDialogs::kBackKeyWithdrawal; }

private:
    void ShowBalance();
    void ShowWithdrawButton();
    engine::Toggle* Tier(int index);

    bool agreed_ = true;
};
static_assert(BoardDialogs::Names(WithdrawalPanel::kIndex, WithdrawalPanel::kName));
