/*
 * Shows the chain's next step as a hint line, hiding the line when no step is left. Enabling the
 * component starts a short wait and then a refresh; other code can refresh at once through
 * instance.
 */
#include "bonus/SuperHB.h"

#include "bonus/SuperHBChain.h"
#include "engine/Services.h"
#include "engine/scene/Node.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Text.h"

SuperHB::~SuperHB() {
    if (instance == this) instance = nullptr;
}

void SuperHB::Awake() { instance = this; }

void SuperHB::OnEnable() { StartCoroutine(JudgeLater()); }

engine::Task SuperHB::JudgeLater() {
    co_await engine::WaitSeconds(kJudgeDelay);
    UpDateTask();
}

void SuperHB::UpDateTask() {
    SuperHBChain chain(GetServices().Prefs());
    // NextStep reads the flags this call fills, so it must come first.
    chain.JudgeTask();
    const SuperHBChain::Hint hint = chain.NextStep();
    if (engine::Node* line = GetNode().Find(kHintPath)) line->SetActive(!hint.key.empty());
    if (hint.key.empty()) return;
    engine::Node* text = GetNode().Find(kHintTextPath);
    if (auto* words = text ? text->GetComponent<engine::Text>() : nullptr) {
        words->text = engine::WithValues(GetServices().Strings().Get(hint.key), {std::to_string(hint.count)});
    }
}
