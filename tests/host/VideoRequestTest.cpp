/*
 * Tests VideoRequest, which turns the result words of a video flow into a VideoOutcome for its
 * listener. A test registers a listener, asks for a video, and then either lets the receiver's
 * flow answer or hands in a word itself through Answer. A word known to the request's flow ends
 * the request and is heard once, an unknown word leaves it awaiting, and a word that comes when
 * nothing is awaited is dropped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ReceiverRig.h"
#include "host/TavikUtility.h"
#include "host/VideoRequest.h"

namespace {

// Keeps the outcomes in order, so a repeat shows as well as a wrong one. The handler captures this
// object's address, so the object must stay in place for as long as a request may call it.
struct Heard {
    std::vector<VideoOutcome> outcomes;
    VideoRequest::Handler Handler() {
        return [this](VideoOutcome outcome) { outcomes.push_back(outcome); };
    }
};

}  // namespace

// The receiver's flow answers "NoAd" before Play returns: the request must not stay open after it.
TEST(VideoRequest, AReceiverVideoThatIsNotThereEndsTheRequestAndGrantsNoLaterSuccess) {
    ReceiverRig rig;
    rig.host.SetAnswer("isRewardAdReady", false);
    AndroidCallBack& receiver = rig.Make();
    Heard heard;
    VideoRequest request(VideoRequest::Flow::Receiver);
    request.Listen(heard.Handler());

    // Ask returns true although the answer has already come by then: true does not mean that the
    // request is still open.
    EXPECT_TRUE(request.Ask("Panel", "test"));
    EXPECT_EQ(heard.outcomes, std::vector<VideoOutcome>{VideoOutcome::NoVideo});
    EXPECT_FALSE(request.Awaiting());
    EXPECT_FALSE(receiver.Video().action) << "the flow holds no handler of it any more";
    request.Answer("suss");
    EXPECT_EQ(heard.outcomes, std::vector<VideoOutcome>{VideoOutcome::NoVideo}) << "no request of its own is due";
}

TEST(VideoRequest, EachFlowsWordsGiveTheirOutcomeOnceAndOtherWordsNothing) {
    struct Case {
        VideoRequest::Flow flow;
        const char* result;
        std::vector<VideoOutcome> heard;
    };
    using F = VideoRequest::Flow;
    // The words belong to a flow and their case counts: "no ad" is known only to Callback and
    // "NoAd" only to Receiver. Receiver takes both "error", which its timeout answers, and
    // "Error", which a failed result answers.
    for (const Case& c : {Case{F::Callback, "suss", {VideoOutcome::Watched}},
                          Case{F::Callback, "false", {VideoOutcome::Failed}},
                          Case{F::Callback, "no ad", {VideoOutcome::NoVideo}},
                          Case{F::Callback, "NoAd", {}},
                          Case{F::Receiver, "suss", {VideoOutcome::Watched}},
                          Case{F::Receiver, "error", {VideoOutcome::Failed}},
                          Case{F::Receiver, "Error", {VideoOutcome::Failed}},
                          Case{F::Receiver, "NoAd", {VideoOutcome::NoVideo}},
                          Case{F::Receiver, "no ad", {}}}) {
        SCOPED_TRACE(c.result);
        ReceiverRig rig;
        rig.host.SetAnswer("isRewardAdReady", true);
        rig.Make();
        TavikUtility::adsEnabled = true;
        Heard heard;
        VideoRequest request(c.flow);
        request.Listen(heard.Handler());
        ASSERT_TRUE(request.Ask("Panel", "test"));
        EXPECT_TRUE(request.Awaiting());
        request.Answer(c.result);
        EXPECT_EQ(heard.outcomes, c.heard);
        // The request is still open exactly in the rows where nothing was heard.
        EXPECT_EQ(request.Awaiting(), c.heard.empty());
        if (c.heard == std::vector<VideoOutcome>{VideoOutcome::Watched}) {
            request.Answer("suss");
            EXPECT_EQ(heard.outcomes.size(), 1u) << "a repeated success counts nothing";
        }
        TavikUtility::adsEnabled = false;
    }
}
