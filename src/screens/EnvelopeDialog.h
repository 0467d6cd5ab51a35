// What the two envelope dialogs share: the envelope drawn from the balance's
// bracket, its payment into the envelope balance with the board's coin
// sounds, the amount and distance texts, and the close button that shows
// only after a 3-2-1 countdown each time the dialog is shown. Amounts are
// whole hundredths of a yuan.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Task.h"
#include "views/Dialog.h"
#include "views/DialogHost.h"
#include "views/Singleton.h"

class EnvelopeDialog : public Dialog {
public:
    static constexpr const char* kAmountPath = "Panel/Amount";
    static constexpr const char* kDistancePath = "Panel/YuE";
    static constexpr const char* kCountdownPath = "Panel/DJS";
    static constexpr const char* kCloseBtnPath = "Panel/CloseBtn";
    static constexpr const char* kDoubleBtnPath = "Panel/DoubleBtn";

    int range = 0;       // this envelope
    int doubleHb = 0;    // the amount paid once more by the claim-again offer
    int startValue = 0;  // the balance before and after the last payment
    int endValue = 0;

protected:
    EnvelopeDialog() : Dialog("Panel") {}

    // The dialog D named `name` while it is shown, else null.
    template <class D>
    static D* Shown(const char* name) {
        DialogHost* dialogs = Singleton<DialogHost>::Instance();
        D* dialog = dialogs ? dialogs->Get<D>(name) : nullptr;
        return dialog && dialog->IsOpen() ? dialog : nullptr;
    }
    // Shows the board's dialog `index` (made on first use); null, logged, without a board.
    template <class D>
    static D* ShowFromBoard(int index) {
        engine::Node* node = LoadFromBoard(index);
        return node ? node->GetComponent<D>() : nullptr;
    }

    // A new envelope for the balance as it is now, into `range`.
    void DrawRange();
    // Pays `amount` into the balance (saved, told to the host) with the board's coin sounds.
    void Pay(int amount);
    // The amount and the distance to the withdrawal line as they are now.
    void ShowTexts();
    // Hides the close button and counts 3, 2, 1 before it fades in.
    void StartCountdown();
    // A text of the table of the dialog's language.
    std::string Words(const char* key, int hundredths) const;

private:
    static engine::Node* LoadFromBoard(int index);
    engine::Task Countdown();
};
