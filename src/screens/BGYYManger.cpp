/*
 * Keeps a single music object alive across scene loads: Awake claims the static Instance or
 * destroys the newcomer, Start then fetches the sound player, and playing or pausing does nothing
 * until that is done.
 */
#include "screens/BGYYManger.h"

#include "engine/Services.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/layout/SceneLoader.h"
#include "engine/scene/Scene.h"

BGYYManger::~BGYYManger() {
    if (Instance == this) Instance = nullptr;
}

void BGYYManger::Awake() {
    // Every game scene brings a holder; the first one stays for the run.
    if (Instance && Instance != this) {
        GetScene().Destroy(GetNode());
        return;
    }
    Instance = this;
}

void BGYYManger::Start() {
    // A duplicate that Awake turned away must not be kept across loads.
    if (Instance != this) return;
    audio = &GetServices().Sound();
    if (engine::SceneLoader* scenes = GetServices().Scenes()) scenes->KeepAcrossLoads(GetNode());
}

void BGYYManger::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void BGYYManger::PlayAudio() {
    if (audio) audio->PlayMusic(kMusic, true);
}

void BGYYManger::PauseAudio() {
    if (audio) audio->StopMusic();
}
