/*
 * Reports a traffic video to the host when it is asked for and again when its outcome is known,
 * each time under its placement, and sets the receiver's mode in between.
 */
#include "host/TrafficVideo.h"

#include "host/AdUtility.h"
#include "host/ReceiverState.h"

namespace TrafficVideo {

void Asked(const std::string& placement) {
    ReceiverState::modularType = 3;
    AdUtility::Report("rewardad_play", "type", placement);
}

void Answered(const std::string& placement, VideoOutcome outcome) {
    switch (outcome) {
        case VideoOutcome::Watched:
            AdUtility::Report("ad_result_type", "type", placement);
            // The other two outcomes end with their report.
            ReceiverState::routes.ShowCoinReward();
            break;
        case VideoOutcome::NoVideo: AdUtility::Report("click_noad", "type", placement); break;
        case VideoOutcome::Failed: AdUtility::Report("click_adError", "type", placement); break;
    }
}

}  // namespace TrafficVideo
