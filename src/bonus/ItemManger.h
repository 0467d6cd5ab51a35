// The payoff tasks' panel: seven rows (`Panel/Rows/1` … `7`, each an
// ItemController) and the day's claim count. A reached target is claimed by
// a watched rewarded video, which opens the claim-again envelope dialog (it
// pays as it opens) and counts a claimed task; the claim moves the row it
// was made for. The rows reset once a day (PayoffDay).
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "bonus/PayoffRow.h"
#include "views/Dialog.h"
#include "views/VideoOffer.h"

class ItemController;

class ItemManger : public Dialog {
public:
    static constexpr const char* kName = "ItemManger";
    static constexpr const char* kNoAdTip = "广告还未加载好";

    ItemManger() : Dialog("Panel") {}

    // A row's claim button: a video for its reached target.
    void NextTarget(ItemController& row);
    // The rows' rules.
    std::vector<PayoffRow> Rows() const;

protected:
    void Awake() override;
    void OnOpened() override;
    void OnFrame(float /*dt*/) override { Show(); }

private:
    void CloseClick() { ClosePanel(); }
    void VideoDone(VideoOutcome outcome);
    void Claim(const std::optional<std::string>& row);
    void Show();
    std::vector<ItemController*> Controllers() const;

    VideoOffer video_{*this};
    std::deque<std::string> claimsFor_;  // the rows the videos out were asked for, in asking order
};
