// A passed level's reward in cash mode: the host is asked for it with its
// reward dialog, and its answer (or, after a minute, the game) goes on to the
// next level. The request is stored with the pass and marked before the host
// is asked, so that a kill before the question makes the next start ask it,
// and a kill after it never asks twice: the host has the request and its
// balance shows what it paid.
#include "board/StarGameMainView.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/RangeRead.h"
#include "host/AdUtility.h"
#include "host/AndroidCallBack.h"
#include "host/PrefKeys.h"

namespace {
constexpr int kRewardDialogPatience = 60;  // seconds of game time
}  // namespace

StarGameMainView::RewardRequest StarGameMainView::StoredRewardRequest() {
    return static_cast<RewardRequest>(engine::ReadIntInRange(Svc().Prefs(), PrefKey::LevelRewardRequest, 0, 0, 2));
}

void StarGameMainView::StoreRewardRequest(RewardRequest request) {
    Svc().Prefs().SetInt(PrefKey::LevelRewardRequest, static_cast<int>(request));
}

void StarGameMainView::AskForLevelReward() {
    StoreRewardRequest(RewardRequest::Asked);
    AdUtility::ShowRewardDialog(0);
    StopRewardDialogWait();
    rewardDialogWait = StartCoroutine(LoadNextLevelWithoutAnswer());
}

void StarGameMainView::LevelRewardAnswered() {
    StopRewardDialogWait();
    // A pass decided since then still has its own request to make.
    if (StoredRewardRequest() == RewardRequest::Asked) StoreRewardRequest(RewardRequest::None);
}

engine::Task StarGameMainView::LoadNextLevelWithoutAnswer() {
    // The host's own flow may take a while: its dialog is read, its video watched.
    co_await engine::WaitSeconds(kRewardDialogPatience);
    rewardDialogWait = 0;
    if (StoredRewardRequest() == RewardRequest::Asked) StoreRewardRequest(RewardRequest::None);
    if (!isLoadNextLevel) {
        engine::Log::Warning("the host has not answered the reward dialog asked again at the start in " +
                             std::to_string(kRewardDialogPatience) + " s; it is given up");
        co_return;
    }
    engine::Log::Warning("the host has not answered its reward dialog in " + std::to_string(kRewardDialogPatience) +
                         " s; the next level starts without a reward");
    NextLevelEvent();
}

void StarGameMainView::StopRewardDialogWait() {
    if (rewardDialogWait) StopCoroutine(rewardDialogWait);
    rewardDialogWait = 0;
}

engine::Task StarGameMainView::AskLeftOverLevelReward() {
    const RewardRequest left = StoredRewardRequest();
    if (left == RewardRequest::None) co_return;
    if (left == RewardRequest::Asked) {
        engine::Log::Warning("the host was asked for a passed level's reward before the game stopped and its answer "
                             "did not arrive; it is not asked twice, and its balance shows what it paid");
        StoreRewardRequest(RewardRequest::None);
        co_return;
    }
    // Asked on the board the player now plays: the level is already the next one.
    while (!isFinishXiaLuo) co_await engine::NextFrame();
    if (!AndroidCallBack::isIbu) {
        engine::Log::Info("a passed level's reward is still to be asked for; it waits for a start in cash mode");
        co_return;
    }
    engine::Log::Info("asking the host for the reward of a level passed before the game stopped");
    AskForLevelReward();
}
