// Resumes a saved game: as soon as it is shown it continues the board at the
// saved level and score and removes itself.
#pragma once

#include "engine/scene/Component.h"

class ContinueGameView : public engine::Component {
protected:
    void OnEnable() override;
};
