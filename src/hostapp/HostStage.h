// What the desktop host app draws over the game: the stand-in rewarded video
// (a countdown, then a close button; closing early forfeits the reward), the
// interstitial (a close button after its countdown), the banner strip, the
// native card, a short toast (low on the screen, where no dialog has its
// title) and the host's own pages, each with an action button when it has one.
// Its texts come from the host app's own table in the game's language. It
// lives on the "HostApp" node, the last layer of the scene; countdowns run on
// the scene's real-time clock, so headless runs take them in frames.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

class HostTexts;

class HostStage : public engine::Component {
public:
    static constexpr const char* kLayout = "HostApp/Stage";

    // A page's button beside its close button: its label and what a press does.
    struct PageAction {
        std::string label;
        std::function<void()> press;
    };

    // The host's texts; the stage's own labels are set from them as each part shows.
    void UseTexts(const HostTexts& texts) { texts_ = &texts; }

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
    void ShowPage(const std::string& title, const std::string& body, std::optional<PageAction> action = {});
    bool PageShowing() const;
    // Runs `action` after `seconds` of real time.
    void After(double seconds, std::function<void()> action);
    // Writes the game's local time there now and every frame, for the host's readers on other threads.
    void PublishClockTo(std::atomic<std::int64_t>& localMicros);

protected:
    void Awake() override;
    void Update(float dt) override;

private:
    engine::Task VideoCountdown(int seconds);
    engine::Task InterstitialCountdown(int seconds);
    engine::Task HideToastLater();
    engine::Task RunAfter(double seconds, std::function<void()> action);
    void CloseVideo();
    engine::Node* StageNode(const char* path) const;
    void SetText(const char* path, const std::string& text) const;
    void OnClick(const char* path, std::function<void()> click) const;
    // Sets the label at `path` to the host's text of `key`.
    void SetLabel(const char* path, const char* key) const;

    std::function<void(bool)> videoClosed_;
    bool videoWatched_ = false;
    engine::CoroutineId videoTimer_ = 0;
    engine::CoroutineId interstitialTimer_ = 0;
    engine::CoroutineId toastTimer_ = 0;
    std::function<void()> pageAction_;
    const HostTexts* texts_ = nullptr;
    std::atomic<std::int64_t>* clockOut_ = nullptr;
};
