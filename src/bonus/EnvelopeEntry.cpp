/*
 * Shows one countdown envelope in the bonus hub and passes presses on to it. The layout's source_
 * name picks the feature, and Source looks up its live instance on each use, so the entry copes
 * with a feature that does not exist at the moment. Show copies the feature's state into the body,
 * tip and time nodes, once in Awake and then every frame.
 */
#include "bonus/EnvelopeEntry.h"

#include "bonus/BonusHub.h"
#include "bonus/DJSHb.h"
#include "bonus/HbBtn.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "host/T.h"

CountdownEnvelope* EnvelopeEntry::Source() const {
    if (source_ == HbBtn::kName) return HbBtn::instance;
    if (source_ == DJSHb::kName) return DJSHb::Istance;
    return nullptr;
}

void EnvelopeEntry::Awake() {
    if (source_ != HbBtn::kName && source_ != DJSHb::kName) {
        engine::Log::Error("envelope entry '" + GetNode().Name() + "': no feature named '" + source_ + "'");
    }
    engine::Node* button = GetNode().Find(kButton);
    if (auto* press = button ? button->GetComponent<engine::Button>() : nullptr) {
        press->onClick = [this] {
            CountdownEnvelope* source = Source();
            if (!source) return;
            T::ButtonSound(GetServices().Sound());
            // What a ready feature opens is the one dialog shown; a tip leaves the hub open.
            BonusHub* hub = source->Ready() ? GetNode().GetComponentInParent<BonusHub>() : nullptr;
            // The hub closes before the feature starts, since starting may open a dialog of its
            // own.
            if (hub && hub->IsOpen()) hub->ClosePanel();
            source->StartHbRainEvent();
        };
    }
    Show();
}

void EnvelopeEntry::Update(float) { Show(); }

void EnvelopeEntry::Show() {
    CountdownEnvelope* source = Source();
    if (source) source->AskDay();
    const bool offered = source && source->Offered();
    engine::Node* body = GetNode().Find(kBody);
    // Hides the child and not the entry's own node, so Update goes on and can show it again.
    if (body && body->ActiveSelf() != offered) body->SetActive(offered);
    // Past this point source is not null.
    if (!offered) return;
    const bool ready = source->Ready();
    if (engine::Node* tip = GetNode().Find(kTip); tip && tip->ActiveSelf() != ready) tip->SetActive(ready);
    engine::Node* time = GetNode().Find(kTime);
    if (auto* label = time ? time->GetComponent<engine::Text>() : nullptr) {
        const std::string& shown = ready ? GetServices().Strings().Get(kReadyKey) : source->TimeLabel();
        if (label->text != shown) label->text = shown;
    }
}
