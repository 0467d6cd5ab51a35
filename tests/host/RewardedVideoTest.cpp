/*
 * Tests the rewarded-video flow of AndroidCallBack, from the request to the answer its requester
 * hears, against a scripted host. A test sets the host's reply to isRewardAdReady, makes the
 * receiver and usually asks for a video, then sends in the host's result by method name as text.
 * It checks the words answered, whether a handler is still pending, the loading and tip panels,
 * and the calls made to the host. Time is counted in frames, 60 to the second, so the 3 s guard
 * after a result and the 10 s timeout are tested to the exact frame.
 */
#include <gtest/gtest.h>

#include <optional>

#include "ReceiverRig.h"
#include "host/GetLanguage.h"

namespace {

const std::string kNetworkTip = "Network anomalies, please try again later";

// Builds the whole expected call, so a comparison with it covers the object name and the getcoin
// flag as well as the method.
nlohmann::json PlayCall(bool getcoin) {
    return nlohmann::json{{"method", "playRewardedVideo"}, {"args", {"AndroidCallBack", getcoin}}};
}

}  // namespace

TEST(RewardedVideo, ResultTable) {
    struct Case {
        const char* result;
        bool getcoin;
        // What the requester hears; an empty list means that the result is taken without an
        // answer.
        std::vector<std::string> answers;
        int counted;
        bool networkTip;
        bool rewardDialog;
    };
    // The result is text split at commas. After a first part of -2, a second part of 0 answers
    // "suss" and counts an ad, -1 answers "Error", and 5 or nothing answers no word though the
    // handler is still cleared. A first part of -1 also brings the network tip. The last row
    // carries amounts: 120 coins, a price of 0.5 and 80 for tomorrow.
    const Case cases[] = {
        {"-2,0", false, {"suss"}, 1, false, false},
        {"-2,-1", false, {"Error"}, 0, false, false},
        {"-2,5", false, {}, 0, false, false},
        {"-2", false, {}, 0, false, false},  // a missing part reads as empty
        {"-1,-1", false, {"Error"}, 0, true, false},
        {"-1", true, {"Error"}, 0, true, false},
        {"120,0.5,80", true, {"suss"}, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // A rig per row, since a pending handler, a count or the 3 s guard left by one row would
        // change the result of the next.
        ReceiverRig rig;
        rig.host.SetAnswer("isRewardAdReady", true);
        AndroidCallBack& receiver = rig.Make();
        // Stays empty if the dialog is not opened, and also if it is opened without amounts.
        std::optional<RewardAmounts> dialog;
        AndroidCallBack::routes.openRewardDialog = [&](const std::optional<RewardAmounts>& a) { dialog = a; };

        rig.Request(c.getcoin);
        EXPECT_TRUE(receiver.Panels().LoadingShown());
        auto calls = rig.Calls();
        // The readiness question goes first and the play call follows on a yes. The size is
        // asserted because the next lines index into the list.
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0]["method"], "isRewardAdReady");
        EXPECT_EQ(calls[1], PlayCall(c.getcoin));

        rig.Send("OnReward", {c.result, ""});
        EXPECT_EQ(rig.answers, c.answers);
        EXPECT_FALSE(receiver.Video().action) << "the handler is cleared whatever the result";
        EXPECT_FALSE(receiver.Panels().LoadingShown());
        EXPECT_EQ(receiver.Reports()->SavedAds(), c.counted);
        EXPECT_EQ(receiver.Panels().TipShown(), c.networkTip);
        if (c.networkTip) {
            EXPECT_EQ(receiver.Panels().TipText(), kNetworkTip);
        }
        // Asserted, not just expected, because the lines below read through the optional.
        ASSERT_EQ(dialog.has_value(), c.rewardDialog);
        if (c.rewardDialog) {
            EXPECT_EQ(dialog->coins, 120.0);
            // 0.12 has no exact binary form, so it is compared with a small tolerance; 120, 0.5
            // and 80 are exact.
            EXPECT_DOUBLE_EQ(dialog->cash, 0.12) << "120 coins at 1000 coins a unit";
            EXPECT_EQ(dialog->price, 0.5);
            EXPECT_EQ(dialog->tomorrow, 80.0);
        }
        // 660 frames go past the 600 at which a timeout still running would have fired.
        rig.Frames(11 * 60);
        EXPECT_TRUE(rig.Methods().empty()) << "the timeout stopped: no stopPlayAd";
    }
}

// The guard lasts 180 frames from the result that was taken. A result inside it is dropped whole:
// no answer, no count, and the handler and loading panel stay, so the same request can still be
// answered once the guard is released.
TEST(RewardedVideo, ASecondResultWithinThreeSecondsIsIgnoredEntirely) {
    ReceiverRig rig;
    rig.host.SetAnswer("isRewardAdReady", true);
    AndroidCallBack& receiver = rig.Make();
    rig.Request(false);
    rig.Send("OnReward", {"-2,0", ""});  // taken at the frame that delivers it
    ASSERT_EQ(rig.answers, (std::vector<std::string>{"suss"}));

    rig.Request(false);
    // A sent result is delivered with one more frame, so 178 here and that one make 179, the last
    // frame on which the guard still holds.
    rig.Frames(178);
    rig.Send("OnReward", {"-2,0", ""});  // 179 frames after the first: inside the guard
    EXPECT_EQ(rig.answers.size(), 1u);
    EXPECT_TRUE(receiver.Video().action) << "an ignored result leaves the pending handler";
    EXPECT_TRUE(receiver.Panels().LoadingShown());
    EXPECT_EQ(receiver.Reports()->SavedAds(), 1);

    rig.Frames(1);  // 3 s after the first result: the guard is released
    EXPECT_FALSE(receiver.Video().isReward.Held());
    // The second request is still pending from before the release, so this result answers it and
    // raises the count to 2.
    rig.Send("OnReward", {"-2,0", ""});
    EXPECT_EQ(rig.answers, (std::vector<std::string>{"suss", "suss"}));
    EXPECT_EQ(receiver.Reports()->SavedAds(), 2);
}

// A request with no result for 600 frames is ended by the timeout. The host is told stopPlayAd,
// the tip replaces the loading panel, and "error" is answered only if getcoin was false.
TEST(RewardedVideo, TimeoutAfterTenSecondsAnswersOnlyRequestsWithoutCoinReward) {
    struct Case {
        const char* name;
        bool plainFirst;  // a plain request answered before this one
        bool getcoin;
        std::vector<std::string> answers;
    };
    // The third row guards against a mix-up of requests: its "suss" belongs to the plain request
    // before it, and the coin request that times out afterwards must add no "error" to it.
    for (const Case& c : {Case{"plain", false, false, {"error"}}, Case{"coin", false, true, {}},
                          Case{"coin after an answered plain request", true, true, {"suss"}}}) {
        SCOPED_TRACE(c.name);
        ReceiverRig rig;
        rig.host.SetAnswer("isRewardAdReady", true);
        AndroidCallBack& receiver = rig.Make();
        if (c.plainFirst) {
            rig.Request(false);
            rig.Send("OnReward", {"-2,0", ""});
        }
        rig.Request(c.getcoin);
        // Read and dropped, so that the later readings hold only what the waiting brings.
        rig.Methods();
        // 599 frames are the last moment before the timeout; the single frame run below makes 600
        // and fires it.
        rig.Frames(599);
        EXPECT_TRUE(receiver.Panels().LoadingShown()) << "still waiting at 9.98 s";
        EXPECT_TRUE(rig.Methods().empty());
        rig.Frames(1);
        EXPECT_EQ(rig.answers, c.answers);
        EXPECT_EQ(rig.Methods(), (std::vector<std::string>{"stopPlayAd"}));
        EXPECT_TRUE(receiver.Panels().TipShown());
        EXPECT_EQ(receiver.Panels().TipText(), kNetworkTip);
        EXPECT_FALSE(receiver.Panels().LoadingShown());
        EXPECT_EQ(receiver.Video().adIndex, -1);
        EXPECT_TRUE(receiver.Video().action) << "the timeout does not clear the handler";
    }
}

// Without a ready video the answer comes within the request itself. The handler is already cleared
// and no timeout is started, so 11 s of frames bring neither stopPlayAd nor a second answer.
TEST(RewardedVideo, NoVideoReadyAnswersNoAdAtOnceAndNeverPlays) {
    ReceiverRig rig;
    rig.host.SetAnswer("isRewardAdReady", false);
    AndroidCallBack& receiver = rig.Make();
    rig.Request(false);
    EXPECT_EQ(rig.answers, (std::vector<std::string>{"NoAd"}));
    EXPECT_EQ(rig.Methods(), (std::vector<std::string>{"isRewardAdReady"}));
    EXPECT_FALSE(receiver.Video().action);
    EXPECT_FALSE(receiver.Panels().LoadingShown());
    EXPECT_TRUE(receiver.Panels().TipShown());
    EXPECT_EQ(receiver.Panels().TipText(), "Network anomalies, please try again later");
    rig.Frames(11 * 60);
    EXPECT_TRUE(rig.Methods().empty()) << "no timeout runs after NoAd";
    EXPECT_EQ(rig.answers.size(), 1u);
}

// The dialog is told true for the source "lottery" and false for "bank", once per request that
// goes out.
TEST(RewardedVideo, ARequestTellsTheRewardDialogWhetherItIsTheLotteryAndAsksOnlyWhileTheSwitchIsOn) {
    ReceiverRig rig;
    rig.host.SetAnswer("isRewardAdReady", true);
    AndroidCallBack& receiver = rig.Make();
    std::vector<bool> flags;
    AndroidCallBack::routes.rewardDialogLottery = [&](bool lottery) { flags.push_back(lottery); };
    receiver.Video().Play(true, "lottery");
    receiver.Video().Play(true, "bank");
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    EXPECT_EQ(rig.Methods(), (std::vector<std::string>{"isRewardAdReady", "playRewardedVideo", "isRewardAdReady",
                                                       "playRewardedVideo"}));
    // With the switch off, the request ends before the host is asked and before the dialog is
    // told, so the flags stay at two.
    AdUtility::switchedCallsOn = false;
    receiver.Video().Play(false, "test");
    EXPECT_TRUE(rig.Methods().empty());
    EXPECT_EQ(flags.size(), 2u);
}

// Here the host speaks without a request before it: the handler is set directly through InitActon.
// The word answered is "NoAd" in any case, while the tip's text follows the language that was set.
TEST(RewardedVideo, TheHostsNoAdCallbackUsesTheLanguagesNoVideoTip) {
    ReceiverRig rig;
    AndroidCallBack& receiver = rig.Make();
    GetLanguage::SetLanguage(Language::Portuguese);
    receiver.InitActon(rig.Recorder());
    rig.Send("NoAdCallback", {});
    EXPECT_EQ(rig.answers, (std::vector<std::string>{"NoAd"}));
    EXPECT_EQ(receiver.Panels().TipText(), "Anomalias de rede\ntente novamente mais tarde");
}

// The text goes to the handler as it stands, and the handler is then cleared. "start" is held
// back: it must not use up the handler, or the "suss" that follows would reach nobody.
TEST(RewardedVideo, VideoCoinsCallbackPassesItsTextExceptStart) {
    ReceiverRig rig;
    AndroidCallBack& receiver = rig.Make();
    receiver.InitActon(rig.Recorder());
    rig.Send("onVideoCoinsCallBack", {"start"});
    EXPECT_FALSE(receiver.Panels().LoadingShown());
    EXPECT_TRUE(rig.answers.empty());
    EXPECT_TRUE(receiver.Video().action);
    rig.Send("onVideoCoinsCallBack", {"suss"});
    EXPECT_EQ(rig.answers, (std::vector<std::string>{"suss"}));
    EXPECT_FALSE(receiver.Video().action);
}

// HideProgress closes the loading panel and stops the timeout but keeps the handler. If the
// timeout went on, the 11 s of frames would bring stopPlayAd, the tip and an "error" before the
// real result.
TEST(RewardedVideo, HideProgressStopsTheTimeout) {
    ReceiverRig rig;
    rig.host.SetAnswer("isRewardAdReady", true);
    AndroidCallBack& receiver = rig.Make();
    rig.Request(false);
    rig.Methods();
    rig.Send("HideProgress", {""});
    EXPECT_FALSE(receiver.Panels().LoadingShown());
    rig.Frames(11 * 60);
    EXPECT_TRUE(rig.Methods().empty());
    EXPECT_TRUE(rig.answers.empty());
    rig.Send("OnReward", {"-2,0", ""});
    EXPECT_EQ(rig.answers, (std::vector<std::string>{"suss"})) << "the request is still answered when the video ends";
}

// One handler is held at a time. The replaced one hears nothing, not even a failure, so a caller
// cannot count on an answer when another request may follow its own.
TEST(RewardedVideo, ANewRequestReplacesAPendingHandlerWithoutAnsweringIt) {
    ReceiverRig rig;
    rig.host.SetAnswer("isRewardAdReady", true);
    AndroidCallBack& receiver = rig.Make();
    std::vector<std::string> first;
    receiver.InitActon([&](const std::string& s) { first.push_back(s); });
    rig.Request(false);
    rig.Send("OnReward", {"-2,0", ""});
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(rig.answers, (std::vector<std::string>{"suss"}));
}

// A traffic video is started by a host message and wraps the request in two reports with the same
// placement: rewardad_play before it, and an event for the outcome after it. Comparing the full
// list of calls fixes their order too.
TEST(RewardedVideo, TrafficVideosReportTheirPlacementAndResult) {
    struct Case {
        const char* method;
        const char* placement;
        bool ready;
        std::vector<std::string> result;  // empty: none is sent
        const char* resultEvent;
    };
    for (const Case& c : {Case{"ShowProgress", "dailiang", true, {"150,1.2,30", ""}, "ad_result_type"},
                          Case{"PlayVideoEvent", "balloon", true, {"-2,-1", ""}, "click_adError"},
                          Case{"ShowProgress", "dailiang", false, {}, "click_noad"}}) {
        SCOPED_TRACE(std::string(c.method) + " " + c.resultEvent);
        ReceiverRig rig;
        rig.host.SetAnswer("isRewardAdReady", c.ready);
        rig.Make();
        int dialogs = 0;
        AndroidCallBack::routes.openRewardDialog = [&](const std::optional<RewardAmounts>&) { ++dialogs; };
        rig.Send(c.method, {""});
        // Both methods have set modularType before a result is sent in.
        EXPECT_EQ(AndroidCallBack::modularType, 3);
        if (!c.result.empty()) rig.Send("OnReward", c.result);
        std::vector<nlohmann::json> expected{
            {{"method", "reportData"}, {"args", {"rewardad_play", "type", c.placement}}},
            {{"method", "isRewardAdReady"}, {"args", nlohmann::json::array()}}};
        // Traffic videos ask with getcoin on; the play call is missing from the list when no video
        // is ready.
        if (c.ready) expected.push_back(PlayCall(true));
        expected.push_back({{"method", "reportData"}, {"args", {c.resultEvent, "type", c.placement}}});
        EXPECT_EQ(rig.Calls(), expected);
        // On success the handler opens the dialog, and the coin result opens it with its amounts.
        EXPECT_EQ(dialogs, std::string(c.resultEvent) == "ad_result_type" ? 2 : 0);
    }
}
