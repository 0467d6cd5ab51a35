#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "../LogWatch.h"
#include "../app/DriverFixture.h"
#include "app/Options.h"
#include "app/StarfoldGame.h"
#include "engine/scene/Scene.h"
#include "host/AndroidCallBack.h"
#include "host/ServerTime.h"
#include "host/T.h"
#include "hostapp/DesktopHost.h"
#include "hostapp/HostAccount.h"

namespace {

const std::string kBoard = "GameRoot/Canvas/StarGameMainView_English/";
const std::string kSignIn = kBoard + "SignIn/";
const std::string kPanel = kSignIn + "SignInPanel/MainUI/";
constexpr const char* kItems = "Sign_SignInPanelItem";

// Dereferences the game's desktop host, so it is only for runs that have one.
DesktopHost& Desktop(DriverRun& run) { return *run.driver.Game().Desktop(); }

// A missing node counts as not shown, and so does an active node under an inactive parent.
bool Shown(DriverRun& run, const std::string& path) {
    engine::Node* node = run.driver.Game().GetScene().Root().Find(path);
    return node && node->ActiveInHierarchy();
}

// With no dialog open the state holds no string there; that becomes an empty text, so tests can
// compare directly.
std::string Dialog(DriverRun& run) {
    const nlohmann::json dialog = run.One("state\n")["dialog"];
    return dialog.is_string() ? dialog.get<std::string>() : "";
}

// Reads the saved cards, not the panel, with the index from 0. Gives JSON null while nothing has
// been stored.
nlohmann::json StoredCard(DriverRun& run, int card) {
    const nlohmann::json stored = run.One(std::string("pref ") + kItems + "\n")["value"];
    if (!stored.is_string()) return nullptr;
    return nlohmann::json::parse(stored.get<std::string>())["itemList"][card];
}

// The host starts the daily check on a first start, and the board offers its first card.
void UntilOffered(DriverRun& run) {
    // The splash's end starts the check, the answer to the server time request arrives some frames
    // later, and the last second lets the panel pop in.
    run.Run("wait 1\nhost SignInPanel onSplashClose\nwait 0.1\n");
    ASSERT_TRUE(FramesUntilAnswered(run));
    run.Run("wait 1\n");
    ASSERT_EQ(Dialog(run), "SignInPanel");
}

TEST(SignInPanel, TheVideoClaimPaysWhatThePanelAndTheRewardDialogShow) {
    DriverRun run(1, [](Options& o) { o.fillRate = 1.0; });
    UntilOffered(run);
    std::optional<RewardAmounts> dialog;
    // The old route is kept and called from the new one, so the dialog still opens while its
    // amounts are noted down.
    auto opens = AndroidCallBack::routes.openRewardDialog;
    AndroidCallBack::routes.openRewardDialog = [&](const std::optional<RewardAmounts>& amounts) {
        if (amounts) dialog = amounts;
        opens(amounts);
    };
    EXPECT_EQ(run.One("text " + kPanel + "Video/Label\n")["text"], "Claim 200 coins");
    EXPECT_EQ(run.One("text " + kPanel + "Later/Label\n")["text"], "Later") << "the claim that pays nothing shows no amount";
    // Both balances are taken before the claim, as the test looks at what the claim changes: the
    // host's coins go up, the envelope money does not.
    const int before = Desktop(run).Account().Coins();
    const double envelope = T::playerYuE;
    // Set to another kind first, so that the 4 read afterwards must have been set by this claim.
    AndroidCallBack::modularType = 3;  // what the last reward dialog was for
    run.Run("click " + kPanel + "Video\nwait 5.1\nclick HostApp/VideoAd/Close\nwait 0.5\n");
    EXPECT_EQ(AndroidCallBack::modularType, 4) << "the reward dialog is this claim's";
    EXPECT_EQ(Desktop(run).Account().Coins() - before, 200);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->coins, 200);
    EXPECT_EQ(T::playerYuE, envelope) << "coins are the host's: no envelope money moves";
    EXPECT_EQ(Dialog(run), "RewardPanel");
    EXPECT_FALSE(Shown(run, kSignIn + "SignInPanel"));
    // The card is saved as claimed with its video mark by the time the reward dialog is up.
    EXPECT_EQ(StoredCard(run, 0), (nlohmann::json{{"state", 2}, {"isAdReward", true}}));
    EXPECT_FALSE(Shown(run, kSignIn + "SignInBtn")) << "nothing left to claim today";
    // The routes are static and outlive the test, while the function put in above refers to the
    // test's own variables.
    AndroidCallBack::routes.openRewardDialog = opens;
}

TEST(SignInPanel, MidnightOnTheGamesClockOffersTheNextCardSavedAsOffered) {
    // The desktop host's server day is the game's clock: the run crosses midnight by waiting.
    DriverRun run(1, [](Options& o) {
        o.fillRate = 1.0;
        o.localTime = ParseLocalTime("2027-01-04T23:58:00");
    });
    UntilOffered(run);
    // The server's day was stored by the check, and it is the same date as the game's clock.
    EXPECT_EQ(run.One("pref ServerTimeSignInPanel\n")["value"], "2027-01-04");
    run.Run("click " + kPanel + "Video\nwait 5.1\nclick HostApp/VideoAd/Close\nwait 0.5\n"
            "click GameRoot/Canvas/RewardPanel/Panel/OK\nwait 3\n");
    // The next card's offer depends on this one being claimed; an unclaimed card would simply be
    // offered again.
    ASSERT_EQ(StoredCard(run, 0)["state"], 2);
    // The same day again: nothing left to offer.
    run.Run("host SignInPanel onSplashClose\nwait 0.1\n");
    // The check does reach the server a second time; it is the unchanged date that leaves nothing
    // to show.
    ASSERT_TRUE(FramesUntilAnswered(run));
    run.Run("wait 0.5\n");
    EXPECT_EQ(Dialog(run), "");
    // The run began two minutes before midnight, so 120 s more put the server's date on the 5th.
    run.Run("wait 120\nhost SignInPanel onSplashClose\nwait 0.1\n");
    ASSERT_TRUE(FramesUntilAnswered(run));
    run.Run("wait 1\n");
    EXPECT_EQ(run.One("pref ServerTimeSignInPanel\n")["value"], "2027-01-05");
    ASSERT_EQ(Dialog(run), "SignInPanel") << "the next day's card";
    EXPECT_EQ(StoredCard(run, 1)["state"], 1) << "stored as offered";
    // With the second waited above, 3 s more get past the Close button's delay of 3.4 s in all.
    run.Run("wait 3\nclick " + kPanel + "Close\nwait 0.5\nhost SignInPanel onSplashClose\nwait 0.1\n");
    ASSERT_TRUE(FramesUntilAnswered(run));
    run.Run("wait 1\n");
    EXPECT_EQ(Dialog(run), "SignInPanel") << "closed unclaimed, the day's card is offered again";
    EXPECT_EQ(StoredCard(run, 0)["state"], 2);
    // Closing left the card claimable and did not move on to the next one.
    EXPECT_EQ(StoredCard(run, 1)["state"], 1);
}

TEST(SignInPanel, TheHostsChangeSignUIClaimsTheCardOnOfferThroughTheVideoWithKind4) {
    DriverRun run(1, [](Options& o) { o.fillRate = 1.0; });
    run.Run("wait 1\n");
    engine::Node* panel = run.driver.Game().GetScene().Root().Find(kSignIn + "SignInPanel");
    ASSERT_NE(panel, nullptr);
    // No card on offer yet: nothing to claim, nothing asked for.
    run.Run("calls\nhost SignInPanel ChangeSignUI true\nframes 2\n");
    // Without a card on offer the host's call must not start a video, whose reward would have no
    // card to go to.
    EXPECT_TRUE(run.CallsTo("playRewardedVideo").empty());
    UntilOffered(run);
    const engine::Vec2 origin = panel->AnchoredPosition();
    // Moves the panel away, so that its return to the starting place can be seen.
    panel->SetAnchoredPosition({origin.x + 120.0f, origin.y - 80.0f});
    AndroidCallBack::modularType = 3;
    const int before = Desktop(run).Account().Coins();
    // The `calls` in front empties the list, so the one read below holds just what this claim
    // caused. The argument was true before and is false here: the card on offer is claimed with
    // false as well.
    run.Run("calls\nhost SignInPanel ChangeSignUI false\nframes 2\n");
    EXPECT_EQ(panel->AnchoredPosition().x, origin.x) << "back where the panel was made";
    EXPECT_EQ(panel->AnchoredPosition().y, origin.y);
    EXPECT_EQ(AndroidCallBack::modularType, 4);
    const nlohmann::json calls = run.One("calls\n")["calls"];
    std::vector<std::string> methods;
    // The list is in the order of the calls, which is what lets the last one be checked.
    for (const nlohmann::json& call : calls) methods.push_back(call["method"]);
    EXPECT_NE(std::ranges::find(methods, "playRewardedVideo"), methods.end());
    EXPECT_EQ(methods.back(), "destroyNative") << "the card ad goes after the claim is asked for";
    run.Run("wait 5.1\nclick HostApp/VideoAd/Close\nwait 0.5\n");
    EXPECT_EQ(Desktop(run).Account().Coins() - before, 200) << "the claim the panel showed";
    EXPECT_EQ(StoredCard(run, 0)["state"], 2);
    EXPECT_EQ(Dialog(run), "RewardPanel");
}

TEST(SignInPanel, LaterPaysNothingAndTheBoardsControlOffersTheSameCardAgain) {
    DriverRun run(1, [](Options& o) { o.fillRate = 1.0; });
    run.Run("wait 1\n");
    // The first card is already claimable in a new board, but the control stays hidden until the
    // server has answered.
    EXPECT_FALSE(Shown(run, kSignIn + "SignInBtn")) << "no card is today's before the server's day is known";
    UntilOffered(run);
    const int before = Desktop(run).Account().Coins();
    run.Run("click " + kPanel + "Later\nwait 0.5\n");
    EXPECT_EQ(Dialog(run), "");
    EXPECT_EQ(Desktop(run).Account().Coins(), before);
    // "Later" leaves the state at 1, which is what keeps the control shown and lets it open the
    // same card.
    EXPECT_EQ(StoredCard(run, 0)["state"], 1);
    ASSERT_TRUE(Shown(run, kSignIn + "SignInBtn"));
    // Opens the panel without asking the server again: no wait for an answer is needed here.
    run.Run("click " + kSignIn + "SignInBtn\nwait 0.5\n");
    EXPECT_EQ(Dialog(run), "SignInPanel");
    EXPECT_EQ(run.One("text " + kPanel + "Video/Label\n")["text"], "Claim 200 coins");
}

// The panel itself still pops up in plain mode, as UntilOffered requires; it is the way back to it
// that is left out.
TEST(SignInPanel, InPlainModeTheBoardHasNoSignInControl) {
    DriverRun run(1, [](Options& o) { o.cash = false; });
    UntilOffered(run);
    run.Run("click " + kPanel + "Later\nwait 0.5\n");
    EXPECT_FALSE(Shown(run, kSignIn + "SignInBtn"));
}

TEST(SignInPanel, WithoutAVideoThePanelClosesAndTheCardStaysClaimable) {
    // A fill rate of 0 means that the host never has a video to play.
    DriverRun run(1, [](Options& o) { o.fillRate = 0.0; });
    UntilOffered(run);
    run.Run("click " + kPanel + "Video\nwait 0.5\n");
    EXPECT_FALSE(Shown(run, kSignIn + "SignInPanel"));
    EXPECT_TRUE(Shown(run, kSignIn + "SignInBtn")) << "the card stays claimable";
    // The amount told to the host for this claim has to be taken back to 0, because no video came
    // to use it up.
    EXPECT_EQ(run.CallsTo("setRewardCoins").back(), (nlohmann::json{"0"})) << "the next video pays its own";
}

TEST(SignInPanel, NothingIsShownBeforeTheGuidanceIsDone) {
    DriverRun run(1, [](Options& o) { o.fillRate = 1.0; });
    UntilOffered(run);
    // The card is still claimable at this point, so the guidance preference is the one thing that
    // can keep the panel and its control away.
    run.Run("click " + kPanel + "Later\nwait 0.5\nsetpref IsNoviceGuidance string false\n"
            "host SignInPanel onSplashClose\nwait 0.1\n");
    ASSERT_TRUE(FramesUntilAnswered(run));
    run.Run("wait 1\n");
    EXPECT_EQ(Dialog(run), "");
    EXPECT_FALSE(Shown(run, kSignIn + "SignInBtn"));
    // Once the guidance is done, the next check offers the same card; nothing was lost in between.
    run.Run("setpref IsNoviceGuidance string true\nhost SignInPanel onSplashClose\nwait 0.1\n");
    ASSERT_TRUE(FramesUntilAnswered(run));
    run.Run("wait 1\n");
    EXPECT_EQ(Dialog(run), "SignInPanel");
}

TEST(SignInPanel, ItsCloseButtonShowsThreeSecondsAfterItPoppedInAndClosesWithoutPaying) {
    DriverRun run(1, [](Options& o) { o.fillRate = 1.0; });
    // UntilOffered is not used, because its extra second would blur the timing: here the count
    // starts one frame after the answer.
    run.Run("wait 1\nhost SignInPanel onSplashClose\nwait 0.1\n");
    ASSERT_TRUE(FramesUntilAnswered(run));
    run.Run("frames 1\n");
    ASSERT_EQ(Dialog(run), "SignInPanel");
    // 3.2 s is short of 0.4 + 3 = 3.4 s; the 0.3 s that follow bring it to 3.5 s.
    run.Run("wait 3.2\n");
    EXPECT_FALSE(Shown(run, kPanel + "Close")) << "0.4 s of pop, then 3 s";
    run.Run("wait 0.3\n");
    ASSERT_TRUE(Shown(run, kPanel + "Close"));
    const int before = Desktop(run).Account().Coins();
    run.Run("click " + kPanel + "Close\nwait 0.5\n");
    EXPECT_EQ(Dialog(run), "");
    EXPECT_EQ(Desktop(run).Account().Coins(), before);
}

// IsOneSign is a second way to start the check, open only while the preference holds "1".
TEST(SignInPanel, OneSignStartsTheCheckOnceWhenItIsOne) {
    DriverRun run(1, [](Options& o) { o.fillRate = 1.0; });
    run.Run("wait 1\nhost SignInPanel IsOneSign\nwait 0.5\n");
    EXPECT_EQ(Dialog(run), "") << "\"OneSign\" is not \"1\"";
    run.Run("setpref OneSign string 1\nhost SignInPanel IsOneSign\nwait 0.1\n");
    ASSERT_TRUE(FramesUntilAnswered(run));
    run.Run("wait 1\n");
    EXPECT_EQ(Dialog(run), "SignInPanel");
    // The flag is used up by the check, so another IsOneSign would not start it again.
    EXPECT_EQ(run.One("pref OneSign\n")["value"], "0");
}

TEST(SignInPanel, WithoutServerTimeItAsksAgainLessAndLessOftenAndKeepsTheBoard) {
    DriverRun run(1, [](Options& o) { o.fillRate = 1.0; });
    UntilOffered(run);
    run.Run("click " + kPanel + "Later\nwait 0.5\n");
    // The server settings are static; they are kept here so that the real ones can be put back for
    // the second half of the test.
    engine::HttpClient* http = ServerTime::Client();
    const std::string endpoint = ServerTime::Endpoint();
    ServerTime::Configure(nullptr, "");  // every request fails at once
    LogWatch retries("no server time");
    run.Run("setpref ServerTimeSignInPanel string \"\"\nhost SignInPanel onSplashClose\nwait 3.05\n");
    // Pauses of 0.2, 0.4, 0.8 and 1.6 s: five requests in 3 s, where a pause of 0.2 s would make sixteen.
    EXPECT_EQ(retries.seen.size(), 5u);
    EXPECT_EQ(Dialog(run), "");
    // Failed requests leave the claimable card as it was stored.
    EXPECT_EQ(StoredCard(run, 0)["state"], 1);
    ServerTime::Configure(http, endpoint);
    // Nothing starts the check again here: the pause already running has to end by itself, and 30
    // s leaves room for it.
    run.Run("wait 30\n");
    ASSERT_TRUE(FramesUntilAnswered(run));
    run.Run("wait 1\n");
    EXPECT_EQ(Dialog(run), "SignInPanel") << "the check goes on once the server answers";
}

}  // namespace
