#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../LoopbackServer.h"
#include "../TestAssets.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "host/RemoteConfig.h"

namespace {

// The values cover the awkward shapes: withdrawalConfig mixes a number with an object, so its test
// only counts the elements, and upper appears both as 10 and as 20.5.
constexpr const char* kFull = R"({
  "levelConfig": {"p1": 3, "p2": 5, "p3": 8},
  "redPacketConfig": {"starBlastInterval": 4, "firstReward": 200, "withdrawalConfig": [0.3, {"a": 1}],
                      "rewardConfig": [{"upper": 10, "lower": 0, "rewardLimit": 2.5}, {"upper": 20.5, "lower": 10, "rewardLimit": 1}]},
  "ad": {"interstitial": 3},
  "itemconfig": {"changecolor": {"initial": 1, "interval": 60}, "reset": {"initial": 2, "interval": 90},
                 "hammer": {"initial": 3, "interval": 120}}
})";

// A file that cannot be opened reads as empty text, so comparing the result with known text also
// proves that the file exists.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct LoaderRig {
    std::filesystem::path data;
    engine::HttpClient http;
    engine::Scene scene;
    LoaderRig(const std::string& host, std::filesystem::path dataDir) : data(std::move(dataDir)) {
        engine::Log::SetEcho(false, false);
        Connet::Configure(&http, host, data);
    }
    // Runs before the members are destroyed, so the static settings no longer point at http when
    // it goes. The scene is declared last and is therefore destroyed before the client.
    ~LoaderRig() {
        Connet::Configure(nullptr, "", {});
        engine::Log::SetEcho(true, false);
    }
    // Starts a loader and runs frames until its request is answered.
    Connet& StartLoader() {
        Connet& loader = scene.Root().CreateChild("Connet").AddComponent<Connet>();
        // One frame lets the loader send its request; with nothing pending yet, the poll's
        // condition would hold at once.
        scene.Tick(16667);
        PollUntil(http, [&] {
            scene.Tick(16667);
            return http.Pending() == 0;
        });
        return loader;
    }
    std::filesystem::path Copy() const { return data / Connet::kLocalCopy; }
};

// "http://127.0.0.1:port" of a test server's address.
std::string HostOf(const std::string& url) { return url.substr(0, url.find('/', std::string("http://").size())); }

}  // namespace

TEST(RemoteConfig, ReadsEveryFieldOfTheRecord) {
    auto root = ParseRoot(kFull);
    ASSERT_TRUE(root.has_value());
    EXPECT_EQ(root->levelConfig.p2, 5);
    EXPECT_EQ(root->levelConfig.p3, 8);
    EXPECT_EQ(root->redPacketConfig.starBlastInterval, 4);
    EXPECT_EQ(root->redPacketConfig.firstReward, 200);
    EXPECT_EQ(root->redPacketConfig.withdrawalConfig.size(), 2u);
    ASSERT_EQ(root->redPacketConfig.rewardConfig.size(), 2u);
    // 2.5 and 20.5 are exact in binary, so plain equality is enough for these floats.
    EXPECT_EQ(root->redPacketConfig.rewardConfig[0].rewardLimit, 2.5f);
    EXPECT_EQ(root->redPacketConfig.rewardConfig[1].upper, 20.5f);
    EXPECT_EQ(root->ad.interstitial, 3);
    EXPECT_EQ(root->itemconfig.changecolor.interval, 60);
    EXPECT_EQ(root->itemconfig.reset.initial, 2);
    EXPECT_EQ(root->itemconfig.hammer.interval, 120);
}

TEST(RemoteConfig, RejectsWhatIsNotTheRecord) {
    struct Case {
        const char* text;
        bool valid;
    };
    for (const Case& c : {Case{"{}", true}, Case{R"({"ad": {}})", true}, Case{R"({"future": [1]})", true},
                          Case{"", false}, Case{"not json", false}, Case{"[1, 2]", false},
                          Case{R"({"ad": 3})", false}, Case{R"({"ad": {"interstitial": "3"}})", false},
                          Case{R"({"levelConfig": {"p1": 1.5}})", false},
                          Case{R"({"redPacketConfig": {"rewardConfig": {"upper": 1}}})", false},
                          Case{R"({"redPacketConfig": {"rewardConfig": [{"upper": "1"}]}})", false},
                          Case{R"({"itemconfig": {"hammer": 5}})", false},
                          Case{R"({"levelConfig": {"p1": 4294967297}})", false},
                          Case{R"({"redPacketConfig": {"rewardConfig": [{"upper": 1e300}]}})", false}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseRoot(c.text).has_value(), c.valid);
    }
}

TEST(RemoteConfig, FetchesOnceAtStartAndKeepsALocalCopyForAnOfflineStart) {
    AnsweringServer server;
    server.Answer(kFull);
    TempDir data;
    {
        // The inner block ends this rig before the offline one is configured; a later end would
        // clear the new rig's settings.
        LoaderRig rig(HostOf(server.Url()), data.Path());
        Connet& loader = rig.StartLoader();
        ASSERT_TRUE(loader.Config().has_value());
        EXPECT_EQ(loader.Config()->ad.interstitial, 3);
        EXPECT_EQ(ReadFile(rig.Copy()), kFull);
        // Thirty more frames would show a repeated fetch as a second path in the server's list.
        for (int frame = 0; frame < 30; ++frame) rig.scene.Tick(16667);
        EXPECT_EQ(server.Paths(), std::vector<std::string>{"/config/com.ostrelapp/gameconfig-kestrine.json"});
    }
    RawPort closed(false);
    LoaderRig offline(HostOf(closed.Url()), data.Path());
    Connet& loader = offline.StartLoader();
    ASSERT_TRUE(loader.Config().has_value()) << "the local copy stands in";
    EXPECT_EQ(loader.Config()->levelConfig.p1, 3);
}

TEST(RemoteConfig, AnInvalidAnswerKeepsTheConfigurationAndTheCopyItHad) {
    AnsweringServer server;
    server.Answer("<html>maintenance</html>");
    TempDir data;
    LoaderRig rig(HostOf(server.Url()), data.Path());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // loader starts.
    std::ofstream(rig.Copy()) << R"({"ad": {"interstitial": 7}})";
    Connet& loader = rig.StartLoader();
    ASSERT_TRUE(loader.Config().has_value());
    EXPECT_EQ(loader.Config()->ad.interstitial, 7);
    EXPECT_EQ(ReadFile(rig.Copy()), R"({"ad": {"interstitial": 7}})");
}

TEST(RemoteConfig, WithNothingToReadTheConfigurationStaysEmpty) {
    RawPort closed(false);
    TempDir data;
    LoaderRig rig(HostOf(closed.Url()), data.Path());
    // The request fails and the copy does not parse, so neither source can fill the configuration.
    std::ofstream(rig.Copy()) << "{broken";
    EXPECT_FALSE(rig.StartLoader().Config().has_value());
}

TEST(RemoteConfig, ALoaderGoneBeforeTheAnswerIsLeftAlone) {
    AnsweringServer server;
    server.Answer(kFull);
    TempDir data;
    LoaderRig rig(HostOf(server.Url()), data.Path());
    engine::Node& node = rig.scene.Root().CreateChild("Connet");
    node.AddComponent<Connet>();
    rig.scene.Tick(16667);
    // The request is already on its way when its loader is destroyed. The answer is valid, so a
    // copy on disk would mean that the callback still ran for the dead loader.
    rig.scene.Destroy(node);
    rig.scene.Tick(16667);
    ASSERT_TRUE(PollUntil(rig.http, [&] { return rig.http.Pending() == 0; }));
    EXPECT_FALSE(std::filesystem::exists(rig.Copy()));
}
