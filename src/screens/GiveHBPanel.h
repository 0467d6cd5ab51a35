// The plain envelope dialog (board dialog 13): each showing draws an envelope
// and shows it; either button claims it into the balance and closes, once.
// The close button shows after the 3-2-1 countdown. Made while the
// first-envelope guide is pending, it ends the guide.
#pragma once

#include <functional>

#include "screens/EnvelopeDialog.h"

class GiveHBPanel : public EnvelopeDialog {
public:
    static constexpr int kIndex = BoardDialogs::kGiveHBPanel;
    static constexpr const char* kName = "GiveHBPanel";

    // Gives the player an envelope through this dialog: shown (made on first
    // use), or, while it is shown already, the shown one claimed and the next drawn.
    // `paid` runs when this envelope is paid, inside the payment's preference
    // batch, so what a claim marks with it is stored with the money or not at all.
    static GiveHBPanel* Open(std::function<void()> paid = {});

    // Pays the shown envelope (once) and closes.
    void Claim();

protected:
    void Awake() override;
    void OnOpened() override;

private:
    void NewEnvelope();
    void PayShown();
    bool claimDue_ = false;  // the envelope shown is not yet paid
    std::function<void()> paid_;
};
static_assert(BoardDialogs::Names(GiveHBPanel::kIndex, GiveHBPanel::kName));
