// The daily sign-in board's and the login streak's PlayVideoEvent: a video
// with coin reward for reward kind 3, apart from any card. Watched, the reward
// dialog shows the coins the host credited; a failed one says so; no video is
// the receiver's to say.
#pragma once

#include "views/VideoOffer.h"

class BonusVideo {
public:
    static constexpr int kRewardKind = 3;

    explicit BonusVideo(Dialog& panel);
    // One video at a time; a second call while one is out asks nothing.
    void Play();

private:
    VideoOffer video_;
};
