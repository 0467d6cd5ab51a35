// SDL_mixer output for SoundPlayer.
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "engine/audio/SoundPlayer.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Holds the current music and a cache of loaded effects. MakeMixerBackend opens the mixer before
// building one, and the destructor closes it again.
class MixerBackend final : public SoundBackend {
public:
    ~MixerBackend() override {
        // Playback stops before its data is freed, and music and chunks are freed while the mixer
        // is still open; the audio subsystem, started first, goes last.
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        Mix_HaltChannel(-1);
        for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlayEffect(const std::filesystem::path& file) override {
        Mix_Chunk* chunk = Chunk(file);
        if (chunk && Mix_PlayChannel(-1, chunk, 0) < 0) {
            // All channels busy: dropping one effect is fine.
        }
    }

    void PlayMusic(const std::filesystem::path& file, bool loop) override {
        // One track at a time: the old one is released before the new one loads. After a failed
        // load music_ is null, so the freed track is not freed again.
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        music_ = Mix_LoadMUS(file.c_str());
        if (!music_) {
            Log::Warning("music unreadable: " + file.string() + ": " + Mix_GetError());
            return;
        }
        // -1 repeats without end, 1 plays the track once.
        Mix_PlayMusic(music_, loop ? -1 : 1);
    }

    void StopMusic() override { Mix_HaltMusic(); }

    void SetMusicVolume(float volume) override { Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME)); }

private:
    Mix_Chunk* Chunk(const std::filesystem::path& file) {
        auto key = file.string();
        if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) Log::Warning("sound unreadable: " + key + ": " + Mix_GetError());
        // A failed load is kept as null too, so an unreadable file is tried and logged once, not
        // at each play.
        chunks_[key] = chunk;
        return chunk;
    }

    std::map<std::string, Mix_Chunk*> chunks_;
    Mix_Music* music_ = nullptr;
};

}  // namespace

std::unique_ptr<SoundBackend> MakeMixerBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no audio: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("no audio device: ") + Mix_GetError());
        // Undoes the init above, as there will be no MixerBackend whose destructor could do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(24);
    return std::make_unique<MixerBackend>();
}

}  // namespace engine
