// The envelope dialog with a claim-again offer (board dialog 6): each showing
// pays an envelope into the balance at once; the claim-again button plays a
// rewarded video, and a watched one pays the same amount once more and
// closes. The close button shows after the 3-2-1 countdown.
#pragma once

#include <string>

#include "screens/EnvelopeDialog.h"

class GiveHBDoubleView : public EnvelopeDialog {
public:
    static constexpr int kIndex = BoardDialogs::kGiveHBDouble;
    static constexpr const char* kName = "GiveHBDoubleView";

    // Gives the player an envelope through this dialog: shown (made on first
    // use), or, while it is shown already, the next envelope in it.
    static GiveHBDoubleView* Open();

    // One envelope: drawn, paid, and offered again.
    void GiveHB();
    // The claim-again button: a rewarded video, its result at VideoCallback.
    void DoubleClick();
    // "suss" pays doubleHb once more (once per envelope) and closes; "false" and "no ad" say why not.
    void VideoCallback(const std::string& result);
    void CloseClick();

protected:
    void Awake() override;
    void OnOpened() override;

private:
    void ShowDoubleOffer(bool shown);

    bool doubleDue_ = false;     // the claim-again offer of this envelope is not yet paid
    bool videoAsked_ = false;    // a video was requested for it and has not answered
};
static_assert(BoardDialogs::Names(GiveHBDoubleView::kIndex, GiveHBDoubleView::kName));
