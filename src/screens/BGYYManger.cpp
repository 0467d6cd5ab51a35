#include "screens/BGYYManger.h"

#include "engine/Services.h"
#include "engine/audio/SoundPlayer.h"

BGYYManger::~BGYYManger() {
    if (Instance == this) Instance = nullptr;
}

void BGYYManger::Awake() { Instance = this; }

void BGYYManger::Start() { audio = &GetServices().Sound(); }

void BGYYManger::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void BGYYManger::PlayAudio() {
    if (audio) audio->PlayMusic(kMusic, true);
}

void BGYYManger::PauseAudio() {
    if (audio) audio->StopMusic();
}
