// A dialog's rewarded-video offer, from the press to the outcome. A press
// takes the 3 s lock (`isthreeOk`) and the scene's click guard
// (GameRoot::iswaitzerofive). The video is asked for one of two ways: the
// readiness check (T::JudgeGG) under the dialog's name, whose result comes
// back to the dialog's "VideoCallback", or the receiver's flow (InitActon),
// for a video with coin reward that the host credits itself. The offer hands the dialog one typed outcome per request of its own: a
// result without one (late, repeated, or addressed to it by someone else) is
// logged and dropped, unless the offer takes any result (game over's continue).
// A watched video after a timeout said it failed still counts: the player saw it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/PressLock.h"

class Dialog;

enum class VideoOutcome { Watched, NoVideo, Failed };

class VideoOffer {
public:
    static constexpr float kLockSeconds = 3.0f;
    enum class Ask { Requested, Locked, Unavailable };
    enum class Flow { Callback, Receiver };
    enum class Results { OwnRequestOnly, Any };
    using Handler = std::function<void(VideoOutcome)>;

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
    // A request is out and has not been answered.
    bool Awaiting() const { return awaiting_; }
    // The 3 s lock is held.
    bool Locked() const { return lock_.Held(); }

    // The dialog's frame time: the lock counts only while the dialog shows.
    void Tick(float dt) { lock_.Tick(dt); }

private:
    bool AskReadiness();
    bool AskReceiver(const std::string& placement);
    void Answer(const std::string& result);
    void Take(VideoOutcome outcome);

    Dialog& dialog_;
    Flow flow_;
    Results results_;
    // What the receiver's flow holds of this offer: its answers find no offer once the dialog is gone.
    std::shared_ptr<VideoOffer*> self_ = std::make_shared<VideoOffer*>(this);
    Handler outcome_;
    engine::PressLock lock_;
    bool awaiting_ = false;  // asked, not answered
    bool grantDue_ = false;  // asked, and no watched video has counted for it
};
