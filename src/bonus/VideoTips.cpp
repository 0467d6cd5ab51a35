/*
 * Chooses the report name from the outcome; whatever is neither Watched nor NoVideo is reported as
 * "click_adError".
 */
#include "bonus/VideoTips.h"

#include "host/AdUtility.h"

namespace VideoTips {

void ReportResult(const std::string& placement, VideoOutcome outcome) {
    const char* name = outcome == VideoOutcome::Watched   ? "ad_result_type"
                       : outcome == VideoOutcome::NoVideo ? "click_noad"
                                                          : "click_adError";
    AdUtility::Report(name, "type", placement);
}

}  // namespace VideoTips
