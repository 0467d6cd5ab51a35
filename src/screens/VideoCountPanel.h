// The first-withdrawal video gate: before the first withdrawal the player
// watches the board's number of rewarded videos. Each watched one counts
// (the cash screen keeps the count) and the text says how many are left and
// what they unlock; with none left its button sends the withdrawal request.
#pragma once

#include <string>

#include "views/Dialog.h"
#include "views/VideoOffer.h"

class VideoCountPanel : public Dialog {
public:
    static constexpr const char* kName = "VideoCountPanel";
    static constexpr const char* kExplainPath = "Panel/Explain";
    static constexpr const char* kCountPath = "Panel/Count";
    static constexpr const char* kSuccessPath = "Panel/Success";
    static constexpr const char* kButtonLabelPath = "Panel/Btn/Label";

    VideoCountPanel() : Dialog("Panel") {}

    // `number` videos left (0 or less: none) towards the withdrawal of `money` hundredths.
    void ShowText(int number, int money);
    // The button: a video while videos are left, else the request (once, until clearGuard).
    void BtnClick();
    void ClearGuard() { guard_ = false; }

protected:
    void Awake() override;

private:
    void Close() { ClosePanel(); }
    void SetText(const char* path, const std::string& text);
    // A watched video counts towards the gate; otherwise a tip says why not.
    void VideoDone(VideoOutcome outcome);

    bool ready_ = false;
    bool guard_ = false;
    VideoOffer video_{*this};
};
