// A traffic video: a rewarded video with coin reward that the host asks for
// (ShowProgress, PlayVideoEvent) or the cash screen's video button offers,
// reported under its placement ("dailiang", "balloon", "tixian"). A watched
// one opens the reward dialog, which the host's coin result fills.
#pragma once

#include <string>

#include "host/VideoRequest.h"

namespace TrafficVideo {

// Before asking: the receiver's mode for the reward dialog, and the play report.
void Asked(const std::string& placement);
// Its outcome: the result report, and the reward dialog for a watched one.
void Answered(const std::string& placement, VideoOutcome outcome);

}  // namespace TrafficVideo
