// The desktop host's envelope wallet: the game's envelope credits, kept in
// the host's account file, pay its yuan withdrawals, so the two agree.
#include <gtest/gtest.h>

#include "../TestAssets.h"
#include "hostapp/DesktopHost.h"

TEST(EnvelopeWallet, TheHostKeepsEveryWholeCreditInItsAccountFile) {
    TempDir data;
    DesktopHost::Settings settings;
    settings.dataDir = data.Path();
    {
        DesktopHost host(settings);
        for (const char* text : {"150", "1", "abc", "-5", "1.5", "", "1e12"}) {
            host.Call(HostMethodNamed("envelopeCredit"), {std::string(text)});
        }
        EXPECT_EQ(host.Account().EnvelopeWallet(), 151) << "only whole, positive hundredths";
    }
    DesktopHost reopened(settings);
    EXPECT_EQ(reopened.Account().EnvelopeWallet(), 151);
}

TEST(EnvelopeWallet, PaysTheYuanScreensWithdrawalsItCoversAndNothingElse) {
    DesktopHost host(DesktopHost::Settings{});
    host.Call(HostMethodNamed("envelopeCredit"), {std::string("15000")});
    struct Case {
        const char* request;
        int wallet;  // after it
    };
    const Case cases[] = {
        {"WithdrawalPanel,20000,6", 15000},  // more than it holds
        {"WithdrawalPanel,10000,6", 5000},
        {"WithdrawalPanel,10000,6", 5000},
        {"WithdrawalPanel,5000,6", 0},
    };
    for (const Case& c : cases) {
        host.Call(HostMethodNamed("wxtx"), {std::string(c.request)});
        EXPECT_EQ(host.Account().EnvelopeWallet(), c.wallet) << c.request;
    }
    EXPECT_EQ(host.Account().Coins(), 0) << "the coin account is not the yuan screen's";
}
