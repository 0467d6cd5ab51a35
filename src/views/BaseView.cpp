/*
 * Turns the calls of the view stack into animator triggers.
 */
#include "views/BaseView.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

void BaseView::DestroySelf() { GetScene().Destroy(GetNode()); }

// A derived class that overrides Awake without calling this one leaves _animator null, and Fire
// then does nothing.
void AnimateView::Awake() { _animator = GetNode().GetComponent<engine::Animator>(); }

void AnimateView::Fire(const char* trigger) {
    if (_animator) _animator->SetTrigger(trigger);
}

void AnimateView::OnEnter(BaseContext&) { Fire("OnEnter"); }
void AnimateView::OnExit(BaseContext&) { Fire("OnExit"); }
void AnimateView::OnPause(BaseContext&) { Fire("OnPause"); }
void AnimateView::OnResume(BaseContext&) { Fire("OnResume"); }

void StackedScreenView::OnPause(BaseContext&) { Fire("OnExit"); }
void StackedScreenView::OnResume(BaseContext&) { Fire("OnEnter"); }
