/*
 * Requests a reward video for a panel and answers its outcome with the coin reward or a failure
 * tip.
 */
#include "bonus/BonusVideo.h"

#include "host/AndroidCallBack.h"
#include "views/GameService.h"

BonusVideo::BonusVideo(Dialog& panel) : video_(panel, VideoOffer::Flow::Receiver) {
    video_.Listen([](VideoOutcome outcome) {
        if (outcome == VideoOutcome::Watched) {
            AndroidCallBack::routes.ShowCoinReward();
        } else if (outcome == VideoOutcome::Failed) {
            GameService::ShowTip("奖励领取失败");
        }
    });
}

void BonusVideo::Play() {
    if (video_.Awaiting()) return;
    // These fields are shared, so they are set anew for each request, after the guard has let it
    // through.
    AndroidCallBack::modularType = kRewardKind;
    AndroidCallBack::isDouble = false;
    video_.Request();
}
