/*
 * Tests asset lookup, sound playing and logging. Asset names carry no file extension: the kind
 * asked for decides which file is found. The sound player looks files up through the same store
 * and passes the ones it finds to a backend, which is a counter here. Log listeners count the
 * warnings and errors that result.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "../TestAssets.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Log.h"

using namespace engine;

TEST(AssetStore, ResolvesResourcePathsInsideTheAssetFolderOnly) {
    TempDir dir;
    dir.Write("Image/star/kuai_05.svg", "<svg/>");
    dir.Write("Music/pop.wav", "RIFF");
    dir.Write("stardate/1.txt", "1");
    AssetStore assets(dir.Path());
    EXPECT_EQ(assets.Resolve(AssetKind::Sprite, "Image/star/kuai_05"), dir.Path() / "Image/star/kuai_05.svg");
    EXPECT_EQ(assets.Resolve(AssetKind::Sound, "Resources://Music/pop"), dir.Path() / "Music/pop.wav");
    EXPECT_EQ(assets.ReadText(AssetKind::Text, "stardate/1"), "1");
    // Refused names: steps to a parent folder, also in the middle of a path, an absolute path, an
    // empty name and a backslash.
    for (const char* unsafe : {"../stardate/1", "/etc/passwd", "stardate/../../x", "", "Music\\pop"}) {
        EXPECT_FALSE(assets.Resolve(AssetKind::Text, unsafe)) << unsafe;
    }
    // The file exists, but as a wav, which a sprite lookup does not accept.
    EXPECT_FALSE(assets.Resolve(AssetKind::Sprite, "Music/pop")) << "kinds have their own file types";
}

TEST(SoundPlayer, RecordsWhatItPlayedAndWarnsOnceForAMissingFile) {
    TempDir dir;
    AssetStore assets(dir.Path());

    class Counting : public SoundBackend {
    public:
        explicit Counting(int& n) : n_(n) {}
        void PlayEffect(const std::filesystem::path&) override { ++n_; }
        void PlayMusic(const std::filesystem::path&, bool) override { ++n_; }
        void StopMusic() override {}
        void SetMusicVolume(float) override {}

    private:
        int& n_;
    };
    // Declared before the player, so it outlives the backend that holds a reference to it.
    int backendCalls = 0;
    dir.Write("Music/pop.wav", "RIFF");
    SoundPlayer sound(assets, std::make_unique<Counting>(backendCalls));
    int warnings = 0;
    int id = Log::AddListener([&](const LogMessage& m) { warnings += m.type == LogType::Warning; });
    sound.Play("Resources://Music/pop");
    sound.Play("Resources://Music/missing");
    sound.Play("Resources://Music/missing");
    sound.PlayMusic("Music/pop");
    // Above the range, so the volume is held at 1.0.
    sound.SetMusicVolume(1.7f);
    Log::RemoveListener(id);
    // Names are recorded as they were passed in, prefix included, and also when the file is
    // missing. Taking the list empties it.
    EXPECT_EQ(sound.TakePlayed(), (std::vector<std::string>{"Resources://Music/pop", "Resources://Music/missing",
                                                            "Resources://Music/missing", "Music/pop"}));
    EXPECT_TRUE(sound.TakePlayed().empty());
    // The effect and the music reach the backend; the two plays of the missing file do not.
    EXPECT_EQ(backendCalls, 2);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(sound.MusicVolume(), 1.0f);
    EXPECT_EQ(sound.CurrentMusic(), "Music/pop");
}

TEST(Log, ListenersHearEveryThreadWithStackTracesForErrors) {
    // Atomic because four threads log at once and the listener may run on any of them.
    std::atomic<int> errors = 0;
    std::atomic<int> withTrace = 0;
    std::atomic<int> plain = 0;
    int id = Log::AddListener([&](const LogMessage& m) {
        if (m.type == LogType::Error) {
            ++errors;
            if (!m.stackTrace.empty()) ++withTrace;
        } else if (m.type == LogType::Log) {
            EXPECT_TRUE(m.stackTrace.empty());
            ++plain;
        }
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 50; ++i) {
                Log::Error("thread error");
                Log::Info("thread message");
            }
        });
    }
    // Joining before the listener is removed lets all 4 × 50 messages of each type be counted.
    for (auto& th : threads) th.join();
    Log::RemoveListener(id);
    // If this one were still heard, the error count would be 201.
    Log::Error("after removal");
    EXPECT_EQ(errors, 200);
    EXPECT_EQ(withTrace, 200);
    EXPECT_EQ(plain, 200);
    EXPECT_EQ(LogTypeName(LogType::Exception), "Exception");
}
