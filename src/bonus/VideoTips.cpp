#include "bonus/VideoTips.h"

#include "host/AdUtility.h"
#include "views/GameService.h"

namespace VideoTips {

void TellTrouble(VideoOutcome outcome) {
    if (outcome == VideoOutcome::Failed) GameService::ShowTip("奖励领取失败");
    if (outcome == VideoOutcome::NoVideo) GameService::ShowTip("广告拉取失败");
}

void ReportResult(const std::string& placement, VideoOutcome outcome) {
    const char* name = outcome == VideoOutcome::Watched   ? "ad_result_type"
                       : outcome == VideoOutcome::NoVideo ? "click_noad"
                                                          : "click_adError";
    AdUtility::Report(name, "type", placement);
}

}  // namespace VideoTips
