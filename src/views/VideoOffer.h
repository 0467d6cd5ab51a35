// A dialog's rewarded-video offer, from the press to the outcome. A press
// takes the 3 s lock (`isthreeOk`) and the scene's click guard
// (GameRoot::iswaitzerofive); the request itself, its two ways of asking and
// its typed outcome are the offer's VideoRequest (host/VideoRequest.h): the
// callback flow's answers come to the dialog's "VideoCallback", which the
// offer subscribes.
#pragma once

#include <string>

#include "engine/scene/PressLock.h"
#include "host/VideoRequest.h"

class Dialog;

class VideoOffer {
public:
    static constexpr float kLockSeconds = 3.0f;
    // The longest a request waits for its answer: the receiver's 10 s timeout
    // says nothing to a video with coin reward (a late result still counts).
    static constexpr float kAnswerSeconds = 11.0f;
    enum class Ask { Requested, Locked, Unavailable };
    using Flow = VideoRequest::Flow;
    using Results = VideoRequest::Results;
    using Handler = VideoRequest::Handler;

    explicit VideoOffer(Dialog& dialog, Flow flow = Flow::Callback, Results results = Results::OwnRequestOnly);
    ~VideoOffer();
    VideoOffer(const VideoOffer&) = delete;
    VideoOffer& operator=(const VideoOffer&) = delete;

    // `outcome` gets each outcome; the callback flow hears the dialog's "VideoCallback" from now on.
    void Listen(Handler outcome);
    // A video button's press. Locked (and `lockedTip` floats) within 3 s of the
    // last press or within the scene's click guard; Unavailable when no video
    // could be asked for (`noVideoTip` floats, unless empty: the dialog then
    // says it its own way).
    Ask Press(const std::string& lockedTip, const std::string& noVideoTip);
    // The press lock alone, for a button whose video goes another way: true when the press may ask.
    bool TakePress(const std::string& lockedTip);
    // A request without a press (no lock): false when ads are off or no video
    // is ready. The receiver's flow asks for the video of `placement`, and
    // says itself when there is none; false when the game has no such flow.
    bool Request(const std::string& placement = {});
    // What the request was for is gone (a new envelope): its answer counts nothing.
    void Withdraw();
    // A request is out and has not been answered, for at most kAnswerSeconds:
    // a button that plays one video at a time asks nothing more meanwhile.
    bool Awaiting() const { return answer_.Held(); }
    // The 3 s lock is held.
    bool Locked() const { return lock_.Held(); }

    // The true tip of a video that paid nothing: it failed, or there was none
    // (every time, the fourth too: a silent press would read as a broken button).
    static void TellUnwatched(VideoOutcome outcome);

    // The dialog's frame time: the locks count only while the dialog shows.
    void Tick(float dt);

private:
    Dialog& dialog_;
    VideoRequest request_;
    Handler outcome_;
    engine::PressLock lock_;
    engine::PressLock answer_;  // a request of its own awaits its answer
};
