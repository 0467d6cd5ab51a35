#include "bonus/PanelButton.h"

#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "host/T.h"
#include "views/GameService.h"

void PanelButton::Awake() {
    auto* button = GetNode().GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Error("the panel button " + GetNode().Name() + " has no button");
        return;
    }
    button->onClick = [this] {
        T::ButtonSound(GetServices().Sound());
        GameService::OpenDialog(dialog_);
    };
}
