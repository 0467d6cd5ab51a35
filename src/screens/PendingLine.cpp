/*
 * Shows or hides the line that tells how a withdrawal request stands, and picks its words.
 */
#include "screens/PendingLine.h"

#include "engine/scene/Node.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Text.h"
#include "host/WithdrawalRequests.h"

void ShowPendingLine(engine::Node* line, const engine::StringTable& strings, const WithdrawalRequests* requests,
                     const char* object) {
    if (!line) return;
    const bool waiting = requests && requests->Waiting(object);
    const bool overdue = requests && requests->Overdue(object);
    line->SetActive(waiting || overdue);
    if (auto* text = line->GetComponent<engine::Text>()) {
        // Waiting wins when both states hold. When neither does, the text is still set, but the
        // line is hidden.
        text->text = strings.Get(waiting ? "withdrawal.pending" : "withdrawal.noAnswer");
    }
}
