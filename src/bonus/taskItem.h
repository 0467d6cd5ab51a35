// One row of the daily task list: its text, its bar and count of today's
// progress towards the target, and a claim button for a complete row that
// opens the plain envelope dialog; the row is marked claimed with the
// envelope's payment, so a kill before it is paid leaves it claimable.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

class taskItem : public engine::Component {
public:
    int ItemID = -1;

    void RefreshItemValue(const std::string& str, int nowI, int target, int ID);
    void OnClickBtnEvent();

protected:
    void Awake() override;

private:
    void SetShown(const char* path, bool shown);
    void SetText(const char* path, const std::string& text);

    int nowI_ = 0;
    int target_ = 0;
    std::string str_;
    // An envelope paid after the row is gone finds nothing to refresh.
    std::shared_ptr<taskItem*> self_ = std::make_shared<taskItem*>(this);
};
