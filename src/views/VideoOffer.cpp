#include "views/VideoOffer.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "host/RewardedVideo.h"
#include "host/T.h"
#include "host/TavikUtility.h"
#include "views/Dialog.h"
#include "views/GameRoot.h"

namespace {

// The words of each flow: the callback's "suss" / "false" / "no ad", the receiver's "suss" / "error" / "NoAd".
std::optional<VideoOutcome> OutcomeOf(VideoOffer::Flow flow, const std::string& result) {
    if (result == "suss") return VideoOutcome::Watched;
    if (flow == VideoOffer::Flow::Callback) {
        if (result == "false") return VideoOutcome::Failed;
        if (result == "no ad") return VideoOutcome::NoVideo;
    } else {
        if (result == "error" || result == "Error") return VideoOutcome::Failed;
        if (result == "NoAd") return VideoOutcome::NoVideo;
    }
    return std::nullopt;
}

}  // namespace

VideoOffer::VideoOffer(Dialog& dialog, Flow flow, Results results) : dialog_(dialog), flow_(flow), results_(results) {
    dialog_.offers_.push_back(this);
}

VideoOffer::~VideoOffer() { std::erase(dialog_.offers_, this); }

void VideoOffer::Listen(Handler outcome) {
    outcome_ = std::move(outcome);
    if (flow_ == Flow::Callback) dialog_.Subscribe("VideoCallback", [this](const HostCallbacks::Args& args) { Answer(args[0]); });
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
    if (TavikUtility::adsEnabled && GameRoot::Instance) GameRoot::Instance->OnclickWait();
    return true;
}

bool VideoOffer::Request(const std::string& placement) {
    if (!(flow_ == Flow::Callback ? AskReadiness() : AskReceiver(placement))) return false;
    awaiting_ = true;
    grantDue_ = true;
    return true;
}

bool VideoOffer::AskReadiness() { return TavikUtility::adsEnabled && T::JudgeGG(dialog_.GetNode().Name()) == "true"; }

bool VideoOffer::AskReceiver(const std::string& placement) {
    RewardedVideo* flow = RewardedVideo::Instance;
    if (!flow) {
        engine::Log::Warning("video offer '" + dialog_.GetNode().Name() + "': no rewarded-video flow to ask");
        return false;
    }
    flow->InitActon([self = std::weak_ptr<VideoOffer*>(self_)](const std::string& status) {
        if (auto offer = self.lock()) (*offer)->Answer(status);
    });
    flow->Play(true, placement);
    return true;
}

void VideoOffer::Withdraw() { awaiting_ = grantDue_ = false; }

void VideoOffer::Answer(const std::string& result) {
    if (std::optional<VideoOutcome> outcome = OutcomeOf(flow_, result)) {
        Take(*outcome);
    } else {
        engine::Log::Info("video offer '" + dialog_.GetNode().Name() + "': result '" + result + "' changes nothing");
    }
}

void VideoOffer::Take(VideoOutcome outcome) {
    const std::string& name = dialog_.GetNode().Name();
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
    if (outcome_) outcome_(outcome);
}
