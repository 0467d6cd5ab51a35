/*
 * Runs the bubble with two coroutines that share bubble_. InsQiPao starts one that polls the ad
 * check, then shows the existing bubble or builds one; Load starts an endless one that moves
 * whatever bubble_ refers to and idles while it refers to nothing. The two can therefore be
 * started in either order.
 */
#include "host/FloatingBubble.h"

#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/NodePath.h"
#include "host/AdUtility.h"
#include "host/ReceiverState.h"

namespace {

constexpr double kBubbleFirstWait = 1.0;
constexpr double kBubbleRetryWait = 4.0;
constexpr double kBubbleTapLock = 2.0;
constexpr double kBubbleDriftSeconds = 3.0;

}  // namespace

void FloatingBubble::Awake() {
    bubbleParent_ = engine::NodeRef(engine::FindFromOrLog(GetNode(), settings_.parent, "the host-callback receiver"));
}

void FloatingBubble::InsQiPao() {
    if (!ReceiverState::isIbu) return;
    // One wait runs at a time; a request made while it is still running is dropped.
    if (bubbleWait_ != 0 && GetScene().GetScheduler().IsRunning(bubbleWait_)) return;
    bubbleWait_ = StartCoroutine(WaitForBubble());
}

engine::Task FloatingBubble::WaitForBubble() {
    co_await engine::WaitSeconds(kBubbleFirstWait);
    // The check is made 1 s after the request and then every 5 s (4 + 1) until it holds.
    while (!AdUtility::isBeyondMaxCurDay()) {
        co_await engine::WaitSeconds(kBubbleRetryWait);
        co_await engine::WaitSeconds(kBubbleFirstWait);
    }
    bubbleWait_ = 0;
    // A bubble made by an earlier request is shown again, so there is never a second one beside
    // it.
    if (engine::Node* shown = bubble_.Get()) {
        shown->SetActive(true);
        co_return;
    }
    engine::Node* parent = bubbleParent_.Get();
    engine::Node* made = parent ? GetServices().Layouts().Instantiate(settings_.layout, *parent) : nullptr;
    if (!made) {
        engine::Log::Warning("the floating bubble '" + settings_.layout + "' cannot be made");
        co_return;
    }
    // Mirrors the layout's position for Arabic: an x of 120 becomes -120.
    if (ReceiverState::language == Language::Arabic) {
        engine::Vec2 at = made->AnchoredPosition();
        made->SetAnchoredPosition({-at.x, at.y});
    }
    // A template with a tap of its own (the bubble envelope) keeps it.
    if (auto* button = made->GetComponent<engine::Button>(); button && !button->onClick) {
        button->onClick = [this] { TapBubble(); };
    }
    bubble_ = made->Ref();
}

void FloatingBubble::TapBubble() {
    // A tap while the lock is held ends here, before anything is reported or opened.
    if (!tapLock.TryTake()) return;
    AdUtility::Report("float_treasure_click");
    AdUtility::ShowRewardDialog(1);
    StartCoroutine(tapLock.HoldFor(kBubbleTapLock));
}

void FloatingBubble::Load() {
    if (drift_ != 0 && GetScene().GetScheduler().IsRunning(drift_)) return;
    drift_ = StartCoroutine(DriftBubble());
}

engine::Task FloatingBubble::DriftBubble() {
    for (;;) {
        // The reference is read again for each leg, since the bubble may have appeared or gone in
        // the meantime.
        engine::Node* shown = bubble_.Get();
        if (!shown) {
            // Without this wait the loop would spin without ever yielding to the scheduler.
            co_await engine::WaitSeconds(kBubbleDriftSeconds);
            continue;
        }
        engine::Random& rng = GetServices().Rng();
        float x = static_cast<float>(rng.Range(100, 454));
        float y = static_cast<float>(rng.Range(400, 700));
        engine::TweenHandle move = engine::DoAnchorPos(*shown, {x, y}, kBubbleDriftSeconds);
        move.SetEase(engine::Ease::Linear);
        // The next target is drawn only once this move is over; each leg is given the same 3 s, so
        // longer legs move faster.
        co_await move;
    }
}

// ---- stored properties
