// View contexts: small objects naming the view they belong to, kept on the
// view stack. The board context also carries the game's score and level.
#pragma once

#include "host/ReceiverState.h"
#include "views/UIType.h"

class BaseContext {
public:
    explicit BaseContext(const UIType& viewType) : ViewType(viewType) {}
    virtual ~BaseContext() = default;
    const UIType& ViewType;
};

class StarMainMenuContext : public BaseContext {
public:
    StarMainMenuContext() : BaseContext(UIType::StarMainMenu) {}
};

class StarGameMainContext : public BaseContext {
public:
    StarGameMainContext() : BaseContext(UIType::BoardFor(ReceiverState::language)) {}
    int score = 0;
    int level = 0;
};
