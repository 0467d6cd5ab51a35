/*
 * Checks the two judge functions that decide whether a rewarded video can be requested for a named
 * screen. They answer "true" or "false" at once, while the video's outcome arrives later as a
 * status text sent through the dispatcher to that screen's VideoCallback. The tests therefore
 * judge first, then send a host callback or let time pass, and run one more frame before reading
 * the statuses.
 */
#include <gtest/gtest.h>

#include "ReceiverRig.h"

namespace {

// A screen that takes its VideoCallback through the dispatcher, as the game's dialogs do.
struct VideoScreen {
    std::vector<std::string> statuses;
    VideoScreen(HostCallbacks& callbacks, const std::string& name) {
        // The handler keeps `this`, so the screen must stay alive and in place while frames
        // deliver callbacks.
        callbacks.Register(name, "VideoCallback", [this](const HostCallbacks::Args& a) { statuses.push_back(a[0]); });
    }
};

}  // namespace

TEST(JudgeGG, WithoutAVideoReadyAnswersFalseAndRequestsNothing) {
    for (auto judge : {&T::JudgeGG, &T::JudgeQPGG}) {
        ReceiverRig rig;
        rig.host.SetAnswer("isRewardAdReady", false);
        AndroidCallBack& receiver = rig.Make();
        EXPECT_EQ(judge("GameOverView"), "false");
        // Only the readiness question went out, with no request to play.
        EXPECT_EQ(rig.Methods(), (std::vector<std::string>{"isRewardAdReady"}));
        EXPECT_FALSE(receiver.Video().action);
        EXPECT_FALSE(receiver.Panels().LoadingShown());
    }
}

TEST(JudgeGG, WithAVideoReadyRequestsItAndAnswersTheScreensVideoCallback) {
    struct Case {
        const char* name;
        std::string method;
        std::vector<std::string> args;
        long framesAfter;
        std::vector<std::string> statuses;
    };
    // Only "-2,0" counts as watched and gives "suss"; the other OnReward texts give "false".
    // NoAdCallback has its own status, and HideProgress alone tells the screen nothing.
    const Case cases[] = {
        {"watched", "OnReward", {"-2,0", ""}, 0, {"suss"}},
        {"failed", "OnReward", {"-2,-1", ""}, 0, {"false"}},
        {"network", "OnReward", {"-1,-1", ""}, 0, {"false"}},
        {"a negative coin result", "OnReward", {"-300", ""}, 0, {"false"}},
        {"a result the protocol does not know", "OnReward", {"-25,x", ""}, 0, {"false"}},
        {"no video after all", "NoAdCallback", {}, 0, {"no ad"}},
        {"no answer", "HideProgress", {}, 0, {}},
    };
    for (const Case& c : cases) {
        for (auto judge : {&T::JudgeGG, &T::JudgeQPGG}) {
            SCOPED_TRACE(c.name);
            ReceiverRig rig;
            rig.host.SetAnswer("isRewardAdReady", true);
            AndroidCallBack& receiver = rig.Make();
            VideoScreen screen(rig.callbacks, "GameOverView");
            EXPECT_EQ(judge("GameOverView"), "true");
            // Readiness is asked twice on this path: the judge asks first, and a second question
            // precedes the request to play.
            EXPECT_EQ(rig.Methods(),
                      (std::vector<std::string>{"isRewardAdReady", "isRewardAdReady", "playRewardedVideo"}));
            EXPECT_TRUE(receiver.Panels().LoadingShown());
            rig.Send(c.method, c.args);
            rig.Frame();  // the answer reaches the screen between frames
            EXPECT_EQ(screen.statuses, c.statuses);
        }
    }
}

TEST(JudgeGG, ARequestTheHostNeverAnswersFailsAfterTheTimeout) {
    ReceiverRig rig;
    rig.host.SetAnswer("isRewardAdReady", true);
    rig.Make();
    VideoScreen screen(rig.callbacks, "ContinueGameView");
    ASSERT_EQ(T::JudgeGG("ContinueGameView"), "true");
    // 600 frames of 1/60 s make 10 s, enough for the request to give up; the extra frame carries
    // the failure to the screen.
    rig.Frames(600);
    rig.Frame();
    EXPECT_EQ(screen.statuses, (std::vector<std::string>{"false"}));
}
