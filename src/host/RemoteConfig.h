// The remote configuration: a small JSON file of tuning values fetched once
// at start from the configuration host, with the last good copy kept in the
// data folder ("StarData.txt") so that an offline start still has it. Nothing
// in the game reads it yet; a file that cannot be fetched or read leaves the
// configuration as it was (the local copy, or none).
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"

namespace engine {
class HttpClient;
}

struct RemoteLevelConfig {
    int p1 = 0;
    int p2 = 0;
    int p3 = 0;
};
struct RemoteRewardBracket {
    float upper = 0;
    float lower = 0;
    float rewardLimit = 0;
};
struct RemoteRedPacketConfig {
    int starBlastInterval = 0;
    int firstReward = 0;
    nlohmann::json withdrawalConfig = nlohmann::json::array();  // kept as sent: its entries are not ours to read
    std::vector<RemoteRewardBracket> rewardConfig;
};
struct RemoteAdConfig {
    int interstitial = 0;
};
struct RemoteItemRule {
    int initial = 0;
    int interval = 0;
};
struct RemoteItemConfig {
    RemoteItemRule changecolor;
    RemoteItemRule reset;
    RemoteItemRule hammer;
};
struct Root {
    RemoteLevelConfig levelConfig;
    RemoteRedPacketConfig redPacketConfig;
    RemoteAdConfig ad;
    RemoteItemConfig itemconfig;
};

// The record in `text`, or nullopt when it is not JSON or a field present has
// the wrong type. Missing fields keep their defaults.
std::optional<Root> ParseRoot(std::string_view text);

// The loader: on the node "Connet" of a scene, it asks once when it starts.
class Connet : public engine::Component {
public:
    static constexpr const char* kPath = "config/com.ostrelapp/gameconfig-kestrine.json";
    static constexpr const char* kLocalCopy = "StarData.txt";
    static constexpr std::chrono::milliseconds kTimeout{5000};
    // The record holds a few small objects and arrays; a megabyte is far more than any of its versions.
    static constexpr std::size_t kMaxBytes = 1024 * 1024;

    // The client, the configuration host ("http://host[:port]", empty: no
    // request) and the folder of the local copy (empty: none). Set by the app.
    static void Configure(engine::HttpClient* http, std::string host, std::filesystem::path dataDir);
    // The local copy in the data folder; empty when there is no data folder.
    static std::filesystem::path LocalCopyPath();

    void Start() override;
    // The configuration read so far.
    const std::optional<Root>& Config() const { return root_; }

private:
    void Received(const std::string& body);
    std::optional<Root> root_;
};
