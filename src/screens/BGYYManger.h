// The background music holder: one object that keeps a music source for as
// long as the run lives, across scene loads. The levels start and stop their
// music through T; this holder plays and pauses its own source on request.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class SoundPlayer;
}

class BGYYManger : public engine::Component {
public:
    static constexpr const char* kMusic = "Resources://Music/bg";
    static inline BGYYManger* Instance = nullptr;
    ~BGYYManger() override;

    // The run's music channel, taken when the holder starts.
    engine::SoundPlayer* audio = nullptr;

    void PlayAudio();
    void PauseAudio();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
