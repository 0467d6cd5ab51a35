// The plain envelope dialog (board dialog 13): each showing draws an envelope
// and shows it (or shows the amount a caller gives); either button claims it
// into the balance and closes, once.
// The close button shows after the 3-2-1 countdown. Made while the
// first-envelope guide is pending, it ends the guide.
#pragma once

#include <functional>
#include <optional>

#include "screens/EnvelopeDialog.h"

class GiveHBPanel : public EnvelopeDialog {
public:
    static constexpr int kIndex = BoardDialogs::kGiveHBPanel;
    static constexpr const char* kName = "GiveHBPanel";

    // Gives the player an envelope through this dialog: shown (made on first
    // use), or, while it is shown already, the shown one claimed and the next drawn.
    static GiveHBPanel* Open();
    // The same for an envelope of `hundredths` that the caller owes (a full bar): `paid` runs once, in the
    // store's batch that pays it, so a kill keeps both or neither. While such an envelope is shown
    // unpaid, another is not given (null, logged).
    static GiveHBPanel* Open(int hundredths, std::function<void()> paid);
    // The same for an envelope drawn from the balance's bracket that pays a claim (a level target, a daily task).
    static GiveHBPanel* Open(std::function<void()> paid);

    // Pays the shown envelope (once) and closes.
    void Claim();

protected:
    void Awake() override;
    void OnOpened() override;

private:
    void NewEnvelope();
    void PayShown();
    bool claimDue_ = false;  // the envelope shown is not yet paid
    struct Owed {
        std::optional<int> hundredths;  // none: drawn from the balance's bracket
        std::function<void()> paid;
    };
    static GiveHBPanel* Give(Owed owed);
    // The owed envelope the next showing gives, then the one it shows.
    static inline std::optional<Owed> next_;
    std::optional<Owed> shownOwed_;
};
static_assert(BoardDialogs::Names(GiveHBPanel::kIndex, GiveHBPanel::kName));
