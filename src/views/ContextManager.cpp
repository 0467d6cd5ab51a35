/*
 * Changes the stack and tells the affected views about it, finding each through its context's
 * ViewType; a view that is not found is skipped, but the stack changes all the same.
 */
#include "views/ContextManager.h"

#include "views/BaseView.h"

ContextManager::ContextManager(UIManager& views) : views_(views) { Push(std::make_shared<StarMainMenuContext>()); }

void ContextManager::Push(std::shared_ptr<BaseContext> nextContext) {
    if (auto top = _contextStack.empty() ? nullptr : _contextStack.back()) {
        if (BaseView* view = views_.GetView(top->ViewType)) view->OnPause(*top);
    }
    _contextStack.push_back(nextContext);
    if (BaseView* view = views_.GetView(nextContext->ViewType)) view->OnEnter(*nextContext);
}

void ContextManager::Pop() {
    if (_contextStack.empty()) return;
    // This copy keeps the context alive for OnExit, which runs after it has left the stack.
    auto removed = _contextStack.back();
    _contextStack.pop_back();
    if (BaseView* view = views_.GetView(removed->ViewType)) view->OnExit(*removed);
    if (auto top = _contextStack.empty() ? nullptr : _contextStack.back()) {
        if (BaseView* view = views_.GetView(top->ViewType)) view->OnResume(*top);
    }
}
