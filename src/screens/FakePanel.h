// The football target's panel: the target amount, a bar each for the
// footballs and the cups with their counts, and the cash-out. Until both
// targets are reached the cash-out tells how many are still missing (a tip
// for 1.5 s, once per 1.5 s); once they are, it asks the host to pay the
// target's amount and opens the host's withdrawal page.
#pragma once

#include "engine/scene/Task.h"
#include "engine/scene/PressLock.h"
#include "views/Dialog.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class FakePanel : public Dialog {
public:
    static constexpr double kTipShown = 1.5;

    FakePanel() : Dialog("Bg") {}

protected:
    void Awake() override;
    void OnOpened() override;

private:
    void Close();
    void CashOut();
    engine::Task ShowTip();

    engine::Text* moneyTxt = nullptr;
    engine::Node* tipUI = nullptr;
    engine::Text* tipTxt = nullptr;
    engine::Image* footBallSlider = nullptr;
    engine::Image* cupSlider = nullptr;
    engine::Text* footBallTxt = nullptr;
    engine::Text* cupTxt = nullptr;
    // Held while the cash-out tip shows: a press meanwhile shows it not again.
    engine::PressLock tipLock_;
};
