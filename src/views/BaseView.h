// Base of the views on the view stack. AnimateView fires its animator's
// trigger of the same name for each stack operation.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Animator.h"
#include "views/Contexts.h"

class BaseView : public engine::Component {
public:
    virtual void OnEnter(BaseContext& /*context*/) {}
    virtual void OnExit(BaseContext& /*context*/) {}
    virtual void OnPause(BaseContext& /*context*/) {}
    virtual void OnResume(BaseContext& /*context*/) {}
    void DestroySelf();
};

class AnimateView : public BaseView {
public:
    void OnEnter(BaseContext& context) override;
    void OnExit(BaseContext& context) override;
    void OnPause(BaseContext& context) override;
    void OnResume(BaseContext& context) override;

protected:
    void Awake() override;
    void Fire(const char* trigger);
    engine::Animator* _animator = nullptr;
};

// The stacked screens of the game pause by playing their exit animation and
// resume by playing their enter animation.
class StackedScreenView : public AnimateView {
public:
    void OnPause(BaseContext& context) override;
    void OnResume(BaseContext& context) override;
};
