// What the bonus panels say and report of a video's outcome: a failed or a
// missing video told as its tip every time (the fourth "no ad" too: a silent
// press would read as a broken button), and the host's three result reports
// of a placement.
#pragma once

#include <string>

#include "host/VideoRequest.h"

namespace VideoTips {

// The tip of a failed or a missing video; nothing for a watched one.
void TellTrouble(VideoOutcome outcome);
// "ad_result_type", "click_noad" or "click_adError", with "type" the placement.
void ReportResult(const std::string& placement, VideoOutcome outcome);

}  // namespace VideoTips
