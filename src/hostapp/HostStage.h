// What the desktop host app draws over the game: the stand-in rewarded video
// (a countdown, then a close button; closing early forfeits the reward), the
// interstitial (a close button after its countdown), the banner strip, the
// native card, a short toast and the host's own pages. It lives on the
// "HostApp" node, the last layer of the scene; countdowns run on the scene's
// real-time clock, so headless runs take them in frames.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

class HostStage : public engine::Component {
public:
    static constexpr const char* kLayout = "HostApp/Stage";

    // Shows the video; `closed(watched)` runs when the player closes it.
    void PlayVideo(int seconds, std::function<void(bool watched)> closed);
    // The game gave up on the video: it goes without an answer.
    void DropVideo();
    bool VideoShowing() const;

    void ShowInterstitial(int seconds);
    bool InterstitialShowing() const;
    void SetBanner(bool shown);
    void ShowNative(int size);
    void HideNative();
    void Toast(const std::string& text);
    void ShowPage(const std::string& title, const std::string& body);
    // Runs `action` after `seconds` of real time.
    void After(double seconds, std::function<void()> action);

protected:
    void Awake() override;

private:
    engine::Task VideoCountdown(int seconds);
    engine::Task InterstitialCountdown(int seconds);
    engine::Task HideToastLater();
    engine::Task RunAfter(double seconds, std::function<void()> action);
    void CloseVideo();
    engine::Node* StageNode(const char* path) const;
    void SetText(const char* path, const std::string& text) const;
    void OnClick(const char* path, std::function<void()> click) const;

    std::function<void(bool)> videoClosed_;
    bool videoWatched_ = false;
    engine::CoroutineId videoTimer_ = 0;
    engine::CoroutineId interstitialTimer_ = 0;
    engine::CoroutineId toastTimer_ = 0;
};
