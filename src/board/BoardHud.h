// The board screen's HUD around the grid: cash mode's objects, money texts and
// level, the host's withdrawal buttons, the envelope balance and the progress
// bar's reward animation. The board finds the parts and says what to show.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Animator;
class Node;
class Text;
}

class BoardHud {
public:
    // Any part may be missing from a layout: what it would show is skipped.
    struct Parts {
        engine::Animator* hbAni = nullptr;    // the progress bar's reward animation
        engine::Node* levelPart = nullptr;    // the level display, hidden in cash mode
        engine::Text* txtIbuLevel = nullptr;  // cash mode's own level text
        // The two money texts that host callbacks and the coin flight write.
        engine::Text* goldTxt = nullptr;
        engine::Text* goldTxt2 = nullptr;
        // The objects shown only in cash mode (entries 7, 8 and 9 are left as they are outside it).
        std::vector<engine::Node*> IbuObject;
        engine::Node* deleteStar = nullptr;   // hidden outside cash mode
        engine::Node* showtiBtn = nullptr;    // the first withdrawal
        engine::Node* dailiangBtn = nullptr;  // the traffic video, after the first withdrawal
        engine::Text* yuETxt = nullptr;       // the envelope balance
    };

    BoardHud() = default;
    explicit BoardHud(Parts parts) : parts_(std::move(parts)) {}
    const Parts& Shown() const { return parts_; }

    // Cash mode: its objects shown, the level display hidden; outside it the
    // objects hidden (but entries 7, 8 and 9) and deleteStar.
    void ShowCashMode(bool cash);
    void ShowLevel(int level);
    // The coin balance and its cash value.
    void ShowMoney(const std::string& coins, const std::string& cash);
    // The second money display (cash-mode object 1).
    void ShowSecondMoney(bool shown);
    // Before the first withdrawal its button, after it the traffic video's.
    void ShowFirstWithdrawal(bool done);
    void ShowEnvelopeBalance(const std::string& balance);
    // Played while the bar is full; at rest otherwise.
    void SetBarReward(bool on);

private:
    Parts parts_;
};
