/*
 * Grants a prop in two stages: MoveDaoJu has the board store it at once, while the new count is
 * shown only when the flight ends. Fly runs the wait and the tweens as a coroutine, and every
 * ending goes through Land, be it an arrival, a newer grant or the component being disabled.
 * flying_ holds the prop whose count is still to be shown, and flight_ the coroutine to stop, with
 * 0 for none.
 */
#include "board/AcceptDaoJuReward.h"

#include "board/StarGameMainView.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

AcceptDaoJuReward::~AcceptDaoJuReward() {
    // Cleared only while it still points here, so an instance that registered itself later keeps
    // its place.
    if (Instance == this) Instance = nullptr;
}

void AcceptDaoJuReward::Awake() {
    Instance = this;
    showDaoju = GetNode().Find(iconPath_);
    daoju_Img = showDaoju ? showDaoju->GetComponent<engine::Image>() : nullptr;
    if (!daoju_Img) {
        engine::Log::Error("the grant flight lacks its icon image '" + iconPath_ + "'; props are added without it");
        return;
    }
    Origin = showDaoju->rect.anchoredPosition;
    showDaoju->SetActive(false);
}

void AcceptDaoJuReward::OnDisable() { Land(); }

void AcceptDaoJuReward::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

engine::Node* AcceptDaoJuReward::Target(PropType type) const {
    return StarGameMainView::Instance ? StarGameMainView::Instance->PropButtonNode(type) : nullptr;
}

void AcceptDaoJuReward::MoveDaoJu(PropType type) {
    Land();
    StarGameMainView* board = StarGameMainView::Instance;
    if (!board) {
        engine::Log::Error("a prop was granted without a board to add it to");
        return;
    }
    // Stored as the grant comes, so a kill mid-flight keeps it; the flight only shows it.
    board->StorePropGrant(type);
    flying_ = type;
    // With no icon or an inactive node there is no flight; flying_ is already set, so Land shows
    // the count right away.
    if (!daoju_Img || !GetNode().ActiveInHierarchy()) {
        Land();
        return;
    }
    showDaoju->rect.anchoredPosition = Origin;
    showDaoju->scale = {1.0f, 1.0f};
    daoju_Img->SetSprite(allDaoJu[static_cast<std::size_t>(type)]);
    showDaoju->SetActive(true);
    flight_ = StartCoroutine(Fly(type));
}

engine::Task AcceptDaoJuReward::Fly(PropType type) {
    co_await engine::WaitSeconds(kShowSeconds);
    engine::Node* target = Target(type);
    if (target) {
        shrink_ = engine::DoScale(*showDaoju, 0.0f, kFlightSeconds);
        move_ = engine::DoMove(*showDaoju, target->WorldPosition(), kFlightSeconds);
        co_await move_;
    }
    // Zeroed before Land, which would otherwise stop the very coroutine that is calling it.
    flight_ = 0;
    Land();
    if (target) {
        // A bump may still be running from the last arrival; starting again from scale 1 makes the
        // two yoyo loops end at 1 and not at a half-grown size.
        bump_.Kill();
        target->scale = {1.0f, 1.0f};
        bump_ = engine::DoScale(*target, kBumpScale, kBumpSeconds).SetLoops(2, engine::LoopType::Yoyo);
    }
}

void AcceptDaoJuReward::Land() {
    if (flight_ != 0) StopCoroutine(flight_);
    flight_ = 0;
    shrink_.Kill();
    move_.Kill();
    if (showDaoju) showDaoju->SetActive(false);
    if (!flying_) return;
    const PropType type = *flying_;
    // Emptied before the count is shown, so another Land finds nothing to show and one grant is
    // shown once.
    flying_.reset();
    if (StarGameMainView::Instance) StarGameMainView::Instance->ShowPropGrant(type);
}
