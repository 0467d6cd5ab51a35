// One task row of the novice benefits: its text, its fill towards the day's
// target, its claim amount, and its button: "go" until the task is done, then
// the claim, then the claimed mark. A claim is once per day tab and row.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

class NoviceTaskItem : public engine::Component {
public:
    // The stored claim of row `id` of day tab `day`: "TaskItem" + day + id.
    static std::string ClaimKey(int day, int id);

    // What the row shows for day tab `day`; `progress` is the task's count, `target` the day's.
    void GiveItemValue(int day, int id, const std::string& str, double progress, int target, bool open);
    void RefreshFinishType();
    // The claim, when the task is done and the row not yet claimed for its day: stored, paid, marked.
    void GoFinishEvent();
    bool CheckItemType(int day, int id) const;
    float FillAmount() const { return fill_; }
    int Item_id = 0;
    // The panel redraws its bar after a claim.
    std::function<void()> onClaimed;

protected:
    void Awake() override;

private:
    void SetText(const char* path, const std::string& text);

    int day_ = 0;
    float fill_ = 0.0f;
    bool open_ = true;  // the programme's deadline has not passed
};
