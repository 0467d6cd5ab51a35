// One rewarded-video request from its asking to its outcome, on either of the
// host's two protocols: the readiness check (T::JudgeGG) under its owner's
// name, answered to the owner's "VideoCallback" ("suss" / "false" / "no ad"),
// or the receiver's flow (RewardedVideo::InitActon, a video with coin reward
// that the host credits itself: "suss" / "error" / "NoAd"). Its owner hears one
// typed outcome per answer to a request of its own: a result without one
// (late, repeated) is logged and dropped, unless it takes any result. A
// watched video after a timeout said it failed still counts: the player saw it.
#pragma once

#include <functional>
#include <memory>
#include <string>

enum class VideoOutcome { Watched, NoVideo, Failed };

class VideoRequest {
public:
    enum class Flow { Callback, Receiver };
    enum class Results { OwnRequestOnly, Any };
    using Handler = std::function<void(VideoOutcome)>;

    explicit VideoRequest(Flow flow = Flow::Callback, Results results = Results::OwnRequestOnly)
        : flow_(flow), results_(results) {}
    VideoRequest(const VideoRequest&) = delete;
    VideoRequest& operator=(const VideoRequest&) = delete;

    Flow GetFlow() const { return flow_; }
    // `outcome` gets each outcome from now on.
    void Listen(Handler outcome) { outcome_ = std::move(outcome); }
    // Asks for a video for `owner` (the callback flow answers to its object
    // name; the log names it), in the receiver's flow the video of
    // `placement`. False when ads are off or no video could be asked for; the
    // receiver's flow says itself when it has none.
    bool Ask(const std::string& owner, const std::string& placement = {});
    // A text of the flow: the callback's first argument, the receiver's status.
    void Answer(const std::string& result);
    // What the request was for is gone: its answer counts nothing.
    void Withdraw() { awaiting_ = grantDue_ = false; }
    // A request is out and has not been answered.
    bool Awaiting() const { return awaiting_; }

private:
    bool AskReadiness() const;
    bool AskReceiver(const std::string& placement);
    void Take(VideoOutcome outcome);

    Flow flow_;
    Results results_;
    std::string owner_;
    // What the receiver's flow holds of this request: its answers find none once the owner is gone.
    std::shared_ptr<VideoRequest*> self_ = std::make_shared<VideoRequest*>(this);
    Handler outcome_;
    bool awaiting_ = false;  // asked, not answered
    bool grantDue_ = false;  // asked, and no watched video has counted for it
};
