/*
 * Shows and hides the parts of a prebuilt node tree, found by path, and runs their countdowns as
 * coroutines. Awake hides everything and wires the buttons, and each part then appears when its
 * method is called. A video's result waits in a stored callback until the player closes it, while
 * dropping the video discards that callback. Timer ids are kept so that a newer video or toast can
 * stop the older countdown, and 0 means none is running.
 */
#include "hostapp/HostStage.h"

#include <utility>

#include "engine/scene/Countdown.h"
#include "engine/scene/Scene.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hostapp/HostTexts.h"

namespace {
constexpr double kToastSeconds = 2.5;
// An array index is the card size, so a new size goes at the end.
constexpr float kNativeHeights[] = {420.0f, 320.0f, 240.0f};  // by card size 0, 1, 2
}  // namespace

engine::Node* HostStage::StageNode(const char* path) const {
    engine::Node* node = GetNode().Find(path);
    // A missing node is logged and returned as null, so a layout without some part loses that part
    // and the rest keeps working.
    if (!node) engine::Log::Warning(std::string("the desktop host's stage has no node '") + path + "'");
    return node;
}

void HostStage::SetText(const char* path, const std::string& text) const {
    if (engine::Node* node = StageNode(path)) {
        if (auto* t = node->GetComponent<engine::Text>()) t->text = text;
    }
}

void HostStage::SetLabel(const char* path, const char* key) const {
    if (texts_) SetText(path, texts_->Get(key));
}

void HostStage::OnClick(const char* path, std::function<void()> click) const {
    engine::Node* node = StageNode(path);
    if (auto* button = node ? node->GetComponent<engine::Button>() : nullptr) button->onClick = std::move(click);
}

void HostStage::Awake() {
    // Hides the direct children whatever state the layout gave them; the nodes below keep their
    // own.
    for (std::size_t i = 0; i < GetNode().ChildCount(); ++i) GetNode().Child(i)->SetActive(false);
    OnClick("VideoAd/Close", [this] { CloseVideo(); });
    OnClick("Interstitial/Close", [this] {
        if (engine::Node* ad = StageNode("Interstitial")) ad->SetActive(false);
    });
    OnClick("Page/Close", [this] {
        pageAction_ = nullptr;
        if (engine::Node* page = StageNode("Page")) page->SetActive(false);
    });
    // The press runs a copy because ShowPage assigns pageAction_, which would destroy the function
    // while it is still running. The page stays open unless the action changes it.
    OnClick("Page/Panel/Action", [this] {
        // The action may show another page, which replaces it.
        if (auto action = pageAction_) action();
    });
}

void HostStage::PublishClockTo(std::atomic<std::int64_t>& localMicros) {
    clockOut_ = &localMicros;
    // Stored at once so that readers have a time before the next Update. The atomic must outlive
    // this component's updates, which write to it through the kept pointer.
    clockOut_->store(GetScene().GetClock().LocalTime());
}

void HostStage::Update(float /*dt*/) {
    if (clockOut_) clockOut_->store(GetScene().GetClock().LocalTime());
}

// ---- rewarded video

void HostStage::PlayVideo(int seconds, std::function<void(bool watched)> closed) {
    engine::Node* video = StageNode("VideoAd");
    if (!video) {
        // Without the node the answer comes before PlayVideo returns, so the caller must be ready
        // for it by then.
        closed(false);
        return;
    }
    videoClosed_ = std::move(closed);
    videoWatched_ = false;
    SetLabel("VideoAd/Title", "video.title");
    SetLabel("VideoAd/Close/Label", "video.skip");
    SetLabel("VideoAd/Hint", "video.hint");
    video->SetActive(true);
    // An older countdown left running would mark the new video as watched too early.
    if (videoTimer_ != 0) StopCoroutine(videoTimer_);
    videoTimer_ = StartCoroutine(VideoCountdown(seconds));
}

engine::Task HostStage::VideoCountdown(int seconds) {
    co_await engine::CountDown(seconds, [this](int left) { SetText("VideoAd/Countdown", std::to_string(left)); }, true);
    // The coroutine is ending, so its id is cleared to keep DropVideo from stopping it later.
    videoTimer_ = 0;
    // From here closing earns the reward. The video stays up until the player closes it, and only
    // then does the callback run.
    videoWatched_ = true;
    SetText("VideoAd/Countdown", "");
    SetLabel("VideoAd/Hint", "video.earned");
    SetLabel("VideoAd/Close/Label", "close");
}

void HostStage::CloseVideo() {
    // The callback is taken out first because DropVideo clears it. It runs last, with the video
    // hidden, so it can start another one; DropVideo leaves videoWatched_ as it was, so the result
    // still holds.
    auto closed = std::exchange(videoClosed_, nullptr);
    DropVideo();
    if (closed) closed(videoWatched_);
}

void HostStage::DropVideo() {
    if (videoTimer_ != 0) StopCoroutine(videoTimer_);
    videoTimer_ = 0;
    if (engine::Node* video = StageNode("VideoAd")) video->SetActive(false);
    videoClosed_ = nullptr;
}

bool HostStage::VideoShowing() const {
    // Looks the node up directly, so that asking about a missing one logs no warning.
    engine::Node* video = GetNode().Find("VideoAd");
    return video && video->ActiveSelf();
}

// ---- interstitial, banner, native card

void HostStage::ShowInterstitial(int seconds) {
    engine::Node* ad = StageNode("Interstitial");
    // A request while one is showing is ignored, so its countdown does not start over.
    if (!ad || ad->ActiveSelf()) return;
    SetLabel("Interstitial/Title", "interstitial.title");
    SetLabel("Interstitial/Body", "interstitial.body");
    SetLabel("Interstitial/Close/Label", "close");
    ad->SetActive(true);
    // The close button stays hidden until InterstitialCountdown ends, so this ad cannot be skipped
    // as the video can.
    if (engine::Node* close = StageNode("Interstitial/Close")) close->SetActive(false);
    interstitialTimer_ = StartCoroutine(InterstitialCountdown(seconds));
}

engine::Task HostStage::InterstitialCountdown(int seconds) {
    co_await engine::CountDown(seconds, [this](int left) { SetText("Interstitial/Countdown", std::to_string(left)); },
                               true);
    interstitialTimer_ = 0;
    SetText("Interstitial/Countdown", "");
    if (engine::Node* close = StageNode("Interstitial/Close")) close->SetActive(true);
}

bool HostStage::InterstitialShowing() const {
    engine::Node* ad = GetNode().Find("Interstitial");
    return ad && ad->ActiveSelf();
}

void HostStage::SetBanner(bool shown) {
    if (shown) {
        SetLabel("Banner/Tag/Text", "ad.tag");
        SetLabel("Banner/Text", "banner.text");
    }
    if (engine::Node* banner = StageNode("Banner")) banner->SetActive(shown);
}

void HostStage::ShowNative(int size) {
    engine::Node* card = StageNode("NativeAd");
    if (!card) return;
    // A size outside 0 to 2 falls back to index 0: size 1 gives a height of 320, size 7 gives 420.
    // The width is left alone.
    bool known = size >= 0 && size < static_cast<int>(std::size(kNativeHeights));
    std::size_t index = known ? static_cast<std::size_t>(size) : 0;
    card->SetSize({card->Size().x, kNativeHeights[index]});
    SetLabel("NativeAd/Tag/Text", "ad.tag");
    SetLabel("NativeAd/Title", "native.title");
    card->SetActive(true);
}

void HostStage::HideNative() {
    if (engine::Node* card = StageNode("NativeAd")) card->SetActive(false);
}

// ---- toast and pages

void HostStage::Toast(const std::string& text) {
    engine::Node* toast = StageNode("Toast");
    if (!toast) return;
    SetText("Toast/Text", text);
    toast->SetActive(true);
    // Restarts the wait for the new text: a second toast 2 seconds after the first stays its full
    // 2.5 seconds instead of vanishing after 0.5.
    if (toastTimer_ != 0) StopCoroutine(toastTimer_);
    toastTimer_ = StartCoroutine(HideToastLater());
}

engine::Task HostStage::HideToastLater() {
    co_await engine::WaitSeconds(kToastSeconds, true);
    toastTimer_ = 0;
    if (engine::Node* toast = StageNode("Toast")) toast->SetActive(false);
}

void HostStage::After(double seconds, std::function<void()> action) {
    // No id is kept, so several actions can wait at once and a later call replaces none of them.
    StartCoroutine(RunAfter(seconds, std::move(action)));
}

// The action is taken by value so that it lives in the coroutine while it waits; a reference could
// outlast the caller's function.
engine::Task HostStage::RunAfter(double seconds, std::function<void()> action) {
    co_await engine::WaitSeconds(seconds, true);
    action();
}

void HostStage::ShowPage(const std::string& title, const std::string& body, std::optional<PageAction> action) {
    engine::Node* page = StageNode("Page");
    if (!page) return;
    SetText("Page/Panel/Title", title);
    SetText("Page/Panel/Body", body);
    SetLabel("Page/Close/Label", "close");
    if (engine::Node* button = StageNode("Page/Panel/Action")) button->SetActive(action.has_value());
    if (action) SetText("Page/Panel/Action/Label", action->label);
    // Cleared when the page has no action, so that an earlier page's action does not linger.
    pageAction_ = action ? std::move(action->press) : nullptr;
    page->SetActive(true);
}

bool HostStage::PageShowing() const {
    engine::Node* page = GetNode().Find("Page");
    return page && page->ActiveSelf();
}
