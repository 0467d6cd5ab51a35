// The daily dividend's entry in the bonus hub: its button opens the panel
// (a PanelButton beside it); its `Left` line shows the seconds left while a run counts.
#pragma once

#include "engine/scene/Component.h"

class DividendEntry : public engine::Component {
protected:
    void Update(float dt) override;
};
