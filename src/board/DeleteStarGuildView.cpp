/*
 * Hides the prop guidance in two ways: the button deactivates the node and sets T::startGuild,
 * while a nonzero score makes it transparent once, with isnextpanel stopping later frames from
 * repeating the work.
 */
#include "board/DeleteStarGuildView.h"

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "host/T.h"

void DeleteStarGuildView::Awake() { Bind("btn", &DeleteStarGuildView::Seen, Click::Silent); }

void DeleteStarGuildView::Seen() {
    GetNode().SetActive(false);
    T::startGuild = 1;
}

void DeleteStarGuildView::OnFrame(float) {
    if (isnextpanel || T::score == 0) return;
    auto* group = GetNode().GetComponent<engine::CanvasGroup>();
    if (!group) group = &GetNode().AddComponent<engine::CanvasGroup>();
    group->alpha = 0.0f;
    isnextpanel = true;
}
