// One payoff row on the panel: its text with the progress over the target,
// and its three state parts, `Progress` (in progress), `Claim` (the claim
// button) and `Done` (finished). The row's rules are its PayoffRow, made
// from the layout's "event", "taskValue" (the targets) and "text" (the
// text's key, the progress in {0}; the daily login shows its own).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "bonus/PayoffRow.h"
#include "engine/scene/Component.h"

class ItemController : public engine::Component {
public:
    ItemController(PayoffEvent event, std::vector<int> targets, std::string textKey)
        : event_(event), targets_(std::move(targets)), textKey_(std::move(textKey)) {}

    // The row's rules, named after the row's node ("1" … "7").
    PayoffRow Row() const;
    // Shows the row's text and state.
    void Refresh();

protected:
    void Awake() override;

private:
    PayoffEvent event_;
    std::vector<int> targets_;
    std::string textKey_;
};
