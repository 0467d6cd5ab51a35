// The envelope dialog with a claim-again offer (board dialog 6): each showing
// pays an envelope into the balance at once; the claim-again button plays a
// rewarded video, and a watched one pays the same amount once more and
// closes. The close button shows after the 3-2-1 countdown.
#pragma once

#include "screens/EnvelopeDialog.h"
#include "views/VideoOffer.h"

class GiveHBDoubleView : public EnvelopeDialog {
public:
    static constexpr int kIndex = BoardDialogs::kGiveHBDouble;
    static constexpr const char* kName = "GiveHBDoubleView";

    // Gives the player an envelope through this dialog: shown (made on first
    // use), or, while it is shown already, the next envelope in it.
    static GiveHBDoubleView* Open();
    // One envelope: drawn, paid, and offered again.
    void GiveHB();

protected:
    void Awake() override;
    void OnOpened() override;

private:
    void CloseClick() { ClosePanel(); }
    void DoubleClick();
    void VideoDone(VideoOutcome outcome);

    VideoOffer video_{*this};
};
static_assert(BoardDialogs::Names(GiveHBDoubleView::kIndex, GiveHBDoubleView::kName));
