/*
 * Runs a video offer from press to outcome. Press takes the locks through TakePress and then asks
 * through Request; the outcome comes back through the request's listener, which ends the wait and
 * calls the dialog's handler. The offer sits in the dialog's list from construction to
 * destruction, so the dialog must outlive it.
 */
#include "views/VideoOffer.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "host/TavikUtility.h"
#include "views/Dialog.h"
#include "views/GameRoot.h"
#include "views/GameService.h"

VideoOffer::VideoOffer(Dialog& dialog, Flow flow, Results results) : dialog_(dialog), request_(flow, results) {
    dialog_.offers_.push_back(this);
    request_.Listen([this](VideoOutcome outcome) {
        // Released before the handler runs, so a new request made inside the handler keeps its own
        // wait.
        answer_.Release();
        if (outcome_) outcome_(outcome);
    });
}

VideoOffer::~VideoOffer() { std::erase(dialog_.offers_, this); }

void VideoOffer::Listen(Handler outcome) {
    outcome_ = std::move(outcome);
    if (request_.GetFlow() == Flow::Callback) {
        dialog_.Subscribe("VideoCallback", [this](const HostCallbacks::Args& args) { request_.Answer(args[0]); });
    }
}

VideoOffer::Ask VideoOffer::Press(const std::string& lockedTip, const std::string& noVideoTip) {
    if (!TakePress(lockedTip)) return Ask::Locked;
    // When no video can be asked for, the 3 s lock stays taken.
    if (Request()) return Ask::Requested;
    if (!noVideoTip.empty()) dialog_.ShowFloatingTip(noVideoTip);
    return Ask::Unavailable;
}

bool VideoOffer::TakePress(const std::string& lockedTip) {
    if (lock_.Held()) {
        dialog_.ShowFloatingTip(lockedTip);
        return false;
    }
    // Taken before the scene's guard is looked at, so a press the guard refuses also starts the 3
    // s.
    lock_.TakeFor(kLockSeconds);
    if (GameRoot::iswaitzerofive.Held()) {
        // Another press was just taken: this one is too soon, not without a video.
        dialog_.ShowFloatingTip(lockedTip);
        return false;
    }
    // With ads off the scene's guard is left alone, and only this offer's lock holds.
    if (TavikUtility::adsEnabled && GameRoot::Instance) GameRoot::Instance->OnclickWait();
    return true;
}

bool VideoOffer::Request(const std::string& placement) {
    // Taken before asking: the receiver's flow may answer (no video) at once.
    answer_.TakeFor(kAnswerSeconds);
    const bool asked = request_.Ask(dialog_.GetNode().Name(), placement);
    if (!asked) answer_.Release();
    return asked;
}

void VideoOffer::Withdraw() {
    request_.Withdraw();
    answer_.Release();
}

void VideoOffer::Tick(float dt) {
    lock_.Tick(dt);
    answer_.Tick(dt);
}

void VideoOffer::TellUnwatched(VideoOutcome outcome) {
    if (outcome == VideoOutcome::Failed) GameService::ShowTip("奖励领取失败");
    if (outcome == VideoOutcome::NoVideo) GameService::ShowTip("广告拉取失败");
}
