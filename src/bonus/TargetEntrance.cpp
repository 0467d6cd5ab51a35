/*
 * Every enable checks the store again: a closed feature switches the whole entry off, otherwise
 * the Tip node follows AnyClaimable.
 */
#include "bonus/TargetEntrance.h"

#include "bonus/TargetMilestones.h"
#include "engine/Services.h"
#include "engine/scene/Node.h"

void TargetEntrance::OnEnable() {
    const engine::PrefStore& prefs = GetServices().Prefs();
    if (TargetMilestones::Closed(prefs)) {
        GetNode().SetActive(false);
        return;
    }
    if (engine::Node* tip = GetNode().Find("Tip")) tip->SetActive(TargetMilestones::AnyClaimable(prefs));
}
