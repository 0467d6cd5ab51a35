/*
 * Looks up sound paths in the asset store and passes the files it finds to the backend. Each
 * request is noted before the backend is checked, so the played record and the current music are
 * kept in silent runs too.
 */
#include "engine/audio/SoundPlayer.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

SoundPlayer::SoundPlayer(const AssetStore& assets, std::unique_ptr<SoundBackend> backend)
    : assets_(assets), backend_(std::move(backend)) {}

SoundPlayer::~SoundPlayer() = default;

std::optional<std::filesystem::path> SoundPlayer::Locate(std::string_view resourcePath) {
    auto file = assets_.Resolve(AssetKind::Sound, resourcePath);
    // emplace reports true only when the path is new to the set, so a missing sound warns once
    // however often it is played.
    if (!file && reportedMissing_.emplace(resourcePath).second) {
        Log::Warning("sound not found: " + std::string(resourcePath));
    }
    return file;
}

void SoundPlayer::Play(std::string_view resourcePath) {
    played_.Add(std::string(resourcePath));
    if (!backend_) return;
    if (auto file = Locate(resourcePath)) backend_->PlayEffect(*file);
}

void SoundPlayer::PlayMusic(std::string_view resourcePath, bool loop) {
    played_.Add(std::string(resourcePath));
    currentMusic_ = resourcePath;
    if (!backend_) return;
    if (auto file = Locate(resourcePath)) backend_->PlayMusic(*file, loop);
}

void SoundPlayer::StopMusic() {
    currentMusic_.clear();
    if (backend_) backend_->StopMusic();
}

void SoundPlayer::SetMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (backend_) backend_->SetMusicVolume(musicVolume_);
}


}  // namespace engine
