#include "views/VideoOffer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "host/RewardedVideo.h"
#include "host/T.h"
#include "host/TavikUtility.h"
#include "views/Dialog.h"
#include "views/GameRoot.h"

VideoOffer::VideoOffer(Dialog& dialog, Results results) : dialog_(dialog), results_(results) {
    dialog_.offers_.push_back(this);
}

VideoOffer::~VideoOffer() { std::erase(dialog_.offers_, this); }

void VideoOffer::Listen(Handler outcome) {
    outcome_ = std::move(outcome);
    dialog_.Subscribe("VideoCallback", [this](const HostCallbacks::Args& args) { Answer(args[0]); });
}

VideoOffer::Ask VideoOffer::Press(const std::string& lockedTip, const std::string& noVideoTip) {
    if (!TakePress(lockedTip)) return Ask::Locked;
    if (Request()) return Ask::Requested;
    if (!noVideoTip.empty()) dialog_.ShowFloatingTip(noVideoTip);
    return Ask::Unavailable;
}

bool VideoOffer::TakePress(const std::string& lockedTip) {
    if (lock_.Held()) {
        dialog_.ShowFloatingTip(lockedTip);
        return false;
    }
    lock_.TakeFor(kLockSeconds);
    if (GameRoot::iswaitzerofive.Held()) {
        // Another press was just taken: this one is too soon, not without a video.
        dialog_.ShowFloatingTip(lockedTip);
        return false;
    }
    if (TavikUtility::isAd && GameRoot::Instance) GameRoot::Instance->OnclickWait();
    return true;
}

bool VideoOffer::Request() {
    if (!TavikUtility::isAd || T::JudgeGG(dialog_.GetNode().Name()) != "true") return false;
    awaiting_ = true;
    grantDue_ = true;
    return true;
}

void VideoOffer::Withdraw() { awaiting_ = grantDue_ = false; }

void VideoOffer::Answer(const std::string& result) {
    const std::string& name = dialog_.GetNode().Name();
    VideoOutcome outcome;
    if (result == "suss") {
        outcome = VideoOutcome::Watched;
    } else if (result == "false") {
        outcome = VideoOutcome::Failed;
    } else if (result == "no ad") {
        outcome = VideoOutcome::NoVideo;
    } else {
        engine::Log::Info("video offer '" + name + "': result '" + result + "' changes nothing");
        return;
    }
    awaiting_ = false;
    if (outcome == VideoOutcome::Watched && !grantDue_ && results_ == Results::OwnRequestOnly) {
        engine::Log::Warning("video offer '" + name + "': a success without a request of its own (a repeated result) "
                             "counts nothing");
        return;
    }
    // A failure the flow may still overturn (its timeout: the video plays on)
    // leaves the grant due; any other answer ends the request.
    const RewardedVideo* flow = RewardedVideo::Instance;
    grantDue_ = outcome == VideoOutcome::Failed && grantDue_ && flow && flow->action;
    if (outcome_) outcome_(VideoAnswer{outcome, result});
}
