/*
 * Polls the dividend run each frame and shows its remaining seconds in the `Left` child, hiding
 * that child when nothing counts.
 */
#include "bonus/DividendEntry.h"

#include <string>

#include "bonus/DividendClock.h"
#include "engine/Services.h"
#include "engine/scene/Node.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Text.h"

void DividendEntry::Update(float /*dt*/) {
    engine::Node* line = GetNode().Find("Left");
    if (!line) return;
    DividendRun* run = DividendClock::Instance ? DividendClock::Instance->Run() : nullptr;
    // At a full balance the run still ticks down but earns nothing, so the line is hidden then
    // too.
    const bool counting = run && run->Started() && run->SecondsLeft() > 0 && !DividendRun::Full();
    if (line->ActiveSelf() != counting) line->SetActive(counting);
    if (!counting) return;
    if (auto* text = line->GetComponent<engine::Text>()) {
        text->text = engine::WithValues(GetServices().Strings().Get("dividend.secondsLeft"),
                                        {std::to_string(run->SecondsLeft())});
    }
}
