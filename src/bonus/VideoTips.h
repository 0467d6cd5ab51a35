// What the bonus panels report of a video's outcome: the host's three result
// reports of a placement (the tips of a video that paid nothing are the video
// offer's, VideoOffer::TellUnwatched).
#pragma once

#include <string>

#include "host/VideoRequest.h"

namespace VideoTips {

// "ad_result_type", "click_noad" or "click_adError", with "type" the placement.
void ReportResult(const std::string& placement, VideoOutcome outcome);

}  // namespace VideoTips
