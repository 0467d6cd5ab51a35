#include "host/VideoRequest.h"

#include <optional>

#include "engine/core/Log.h"
#include "host/GameEvents.h"
#include "host/RewardedVideo.h"
#include "host/T.h"
#include "host/TavikUtility.h"

namespace {

// The words of each flow: the callback's "suss" / "false" / "no ad", the receiver's "suss" / "error" / "NoAd".
std::optional<VideoOutcome> OutcomeOf(VideoRequest::Flow flow, const std::string& result) {
    if (result == "suss") return VideoOutcome::Watched;
    if (flow == VideoRequest::Flow::Callback) {
        if (result == "false") return VideoOutcome::Failed;
        if (result == "no ad") return VideoOutcome::NoVideo;
    } else {
        if (result == "error" || result == "Error") return VideoOutcome::Failed;
        if (result == "NoAd") return VideoOutcome::NoVideo;
    }
    return std::nullopt;
}

}  // namespace

bool VideoRequest::Ask(const std::string& owner, const std::string& placement) {
    owner_ = owner;
    // Marked before asking: the receiver's flow may answer (no video) before the ask returns.
    awaiting_ = grantDue_ = true;
    if (flow_ == Flow::Callback ? AskReadiness() : AskReceiver(placement)) return true;
    awaiting_ = grantDue_ = false;
    return false;
}

bool VideoRequest::AskReadiness() const { return TavikUtility::adsEnabled && T::JudgeGG(owner_) == "true"; }

bool VideoRequest::AskReceiver(const std::string& placement) {
    RewardedVideo* flow = RewardedVideo::Instance;
    if (!flow) {
        engine::Log::Warning("video request of '" + owner_ + "': no rewarded-video flow to ask");
        return false;
    }
    flow->InitActon([self = std::weak_ptr<VideoRequest*>(self_)](const std::string& status) {
        if (auto request = self.lock()) (*request)->Answer(status);
    });
    flow->Play(true, placement);
    return true;
}

void VideoRequest::Answer(const std::string& result) {
    if (std::optional<VideoOutcome> outcome = OutcomeOf(flow_, result)) {
        Take(*outcome);
    } else {
        engine::Log::Info("video request of '" + owner_ + "': result '" + result + "' changes nothing");
    }
}

void VideoRequest::Take(VideoOutcome outcome) {
    awaiting_ = false;
    if (outcome == VideoOutcome::Watched && !grantDue_ && results_ == Results::OwnRequestOnly) {
        engine::Log::Warning("video request of '" + owner_ + "': a success without a request of its own (a repeated "
                             "result) counts nothing");
        return;
    }
    // A failure the flow may still overturn (its timeout: the video plays on)
    // leaves the grant due; any other answer ends the request.
    const RewardedVideo* flow = RewardedVideo::Instance;
    grantDue_ = outcome == VideoOutcome::Failed && grantDue_ && flow && flow->action;
    if (outcome == VideoOutcome::Watched) GameEvents::Emit({GameEventKind::RewardedVideoWatched});
    if (outcome_) outcome_(outcome);
}
