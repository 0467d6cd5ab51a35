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
