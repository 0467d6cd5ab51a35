/*
 * Loads small scene files from a temporary folder into a live Scene and checks what stays, what
 * goes and in which order. The fixture writes the files and registers a component that notes its
 * waking and destruction in a shared list of strings, so the order of teardown and start can be
 * compared as text. Scenes are asked for by path without ".json". Immediate loads act at once,
 * while asynchronous ones wait for ApplyPending.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../TestAssets.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/layout/SceneLoader.h"

using namespace engine;

namespace {

// Writes its life into a shared journal.
struct Journal : Component {
    explicit Journal(std::vector<std::string>& log) : log_(log) {}
    void Awake() override { log_.push_back("awake " + GetNode().Name()); }
    void OnDestroy() override { log_.push_back("destroy " + GetNode().Name()); }
    std::vector<std::string>& log_;
};

// Members are built from top to bottom and destroyed in reverse. Each one refers only to members
// above it, so the loader goes before the scene and layouts it was given.
struct Scenes : ::testing::Test {
    std::vector<std::string> journal;  // outlives the scene, whose teardown writes to it
    TempDir dir;
    AssetStore assets{dir.Path()};
    ComponentRegistry registry;
    LayoutLoader layouts{assets, registry};
    Scene scene;
    SceneLoader loader{scene, layouts};

    Scenes() {
        registry.Register("Journal", [this](const nlohmann::json&) { return std::make_unique<Journal>(journal); });
        dir.Write("Scene/Splash.json", R"({"name": "Splash", "components": [{"type": "Journal"}]})");
        dir.Write("Scene/Game.json", R"({"name": "GameRoot", "components": [{"type": "Journal"}],
                                         "children": [{"name": "Canvas"}]})");
        // Cut off after the key, so the file exists but cannot be parsed.
        dir.Write("Scene/Broken.json", R"({"name": )");
    }
};

TEST_F(Scenes, ALoadReplacesTheContentButKeepsWhatWasKeptAcrossLoads) {
    Node& host = scene.Root().CreateChild("HostApp");
    loader.KeepAcrossLoads(host);
    ASSERT_TRUE(loader.Load("Scene/Splash"));
    ASSERT_TRUE(loader.Load("Scene/Game"));
    EXPECT_EQ(journal, (std::vector<std::string>{"awake Splash", "destroy Splash", "awake GameRoot"}))
        << "the old scene is gone before the new one wakes";
    EXPECT_NE(scene.Root().Find("HostApp"), nullptr);
    EXPECT_NE(scene.Root().Find("GameRoot/Canvas"), nullptr);
    EXPECT_EQ(scene.Root().Find("Splash"), nullptr);
    EXPECT_EQ(loader.Current(), "Scene/Game");
}

TEST_F(Scenes, AKeptNodeDeepInTheTreeMovesToTheRootAndSurvives) {
    ASSERT_TRUE(loader.Load("Scene/Game"));
    // Two levels below GameRoot, so it would go with its ancestors if keeping it did not move it
    // out.
    Node& music = scene.Root().Find("GameRoot/Canvas")->CreateChild("BGYYManger");
    loader.KeepAcrossLoads(music);
    ASSERT_TRUE(loader.Load("Scene/Splash"));
    EXPECT_NE(scene.Root().Find("BGYYManger"), nullptr);
    EXPECT_EQ(scene.Root().Find("GameRoot"), nullptr);
}

TEST_F(Scenes, AnAsyncLoadWaitsForTheNextApplyAndTheLastRequestWins) {
    ASSERT_TRUE(loader.Load("Scene/Splash"));
    // Had this request been the one applied, GameRoot would not appear below.
    loader.LoadAsync("Scene/Broken");
    loader.LoadAsync("Scene/Game");
    scene.Tick(16'667);
    EXPECT_NE(scene.Root().Find("Splash"), nullptr) << "nothing changes inside a frame";
    EXPECT_TRUE(loader.HasPending());
    loader.ApplyPending();
    EXPECT_FALSE(loader.HasPending());
    EXPECT_NE(scene.Root().Find("GameRoot"), nullptr);
    EXPECT_EQ(scene.Root().Find("Splash"), nullptr);
}

TEST_F(Scenes, ABrokenOrMissingSceneIsLoggedAndTheRunningOneStays) {
    ASSERT_TRUE(loader.Load("Scene/Splash"));
    int errors = 0;
    int listener = Log::AddListener([&](const LogMessage& m) { errors += m.type == LogType::Error; });
    EXPECT_FALSE(loader.Load("Scene/Broken"));
    EXPECT_FALSE(loader.Load("Scene/Missing"));
    // The listener holds a reference to the local count, so it must be removed before the test
    // returns.
    Log::RemoveListener(listener);
    EXPECT_GE(errors, 2);
    EXPECT_NE(scene.Root().Find("Splash"), nullptr);
    EXPECT_EQ(loader.Current(), "Scene/Splash");
}

}  // namespace
