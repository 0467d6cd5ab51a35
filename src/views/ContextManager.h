// The view stack. Pushing pauses the view below and enters the new one;
// popping exits the top view and resumes the one below. Views stay cached.
#pragma once

#include <memory>
#include <vector>

#include "views/Contexts.h"
#include "views/UIManager.h"

class ContextManager {
public:
    // Pushes the main-menu context at once.
    explicit ContextManager(UIManager& views);

    void Push(std::shared_ptr<BaseContext> nextContext);
    void Pop();
    BaseContext* PeekOrNull() const { return _contextStack.empty() ? nullptr : _contextStack.back().get(); }
    std::size_t Depth() const { return _contextStack.size(); }

private:
    std::vector<std::shared_ptr<BaseContext>> _contextStack;
    UIManager& views_;
};
