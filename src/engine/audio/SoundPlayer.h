// Plays sound effects and background music by resource path
// ("Resources://Music/pop", "Music/bg"). It remembers the newest paths it was
// asked to play, so tests and the driver can ask; without a backend it is silent.
#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/NewestRecord.h"

namespace engine {

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    virtual void PlayEffect(const std::filesystem::path& file) = 0;
    virtual void PlayMusic(const std::filesystem::path& file, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;  // 0..1
};

// SDL_mixer output; null (logged) when no audio device can be opened.
std::unique_ptr<SoundBackend> MakeMixerBackend();

class SoundPlayer {
public:
    SoundPlayer(const AssetStore& assets, std::unique_ptr<SoundBackend> backend);
    ~SoundPlayer();

    void Play(std::string_view resourcePath);
    void PlayMusic(std::string_view resourcePath, bool loop = true);
    void StopMusic();
    void SetMusicVolume(float volume);
    float MusicVolume() const { return musicVolume_; }
    const std::string& CurrentMusic() const { return currentMusic_; }

    // The resource paths played since the last call, in order; only the
    // newest kPlayedKept when more were played (nobody may ever ask).
    std::vector<std::string> TakePlayed() { return played_.Take(); }
    using PlayedRecord = NewestRecord<std::string, 1024>;
    static constexpr std::size_t kPlayedKept = PlayedRecord::kCapacity;

private:
    std::optional<std::filesystem::path> Locate(std::string_view resourcePath);

    const AssetStore& assets_;
    std::unique_ptr<SoundBackend> backend_;
    PlayedRecord played_;
    std::set<std::string, std::less<>> reportedMissing_;
    std::string currentMusic_;
    float musicVolume_ = 1.0f;
};

}  // namespace engine
