#include "host/RemoteConfig.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Node.h"

namespace {

engine::HttpClient* g_http = nullptr;
std::string g_host;
std::filesystem::path g_dataDir;

using nlohmann::json;

// Each reader leaves `out` alone when the field is missing and fails on a wrong type.
bool Read(const json& object, const char* key, int& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_number_integer()) return false;
    out = it->get<int>();
    return true;
}

bool Read(const json& object, const char* key, float& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_number()) return false;
    out = it->get<float>();
    return true;
}

// The object at `key` (an empty one when missing), or null for another type.
const json* Section(const json& object, const char* key) {
    static const json empty = json::object();
    auto it = object.find(key);
    if (it == object.end()) return &empty;
    return it->is_object() ? &*it : nullptr;
}

bool Read(const json& object, const char* key, RemoteItemRule& out) {
    const json* rule = Section(object, key);
    return rule && Read(*rule, "initial", out.initial) && Read(*rule, "interval", out.interval);
}

bool ReadRedPackets(const json& section, RemoteRedPacketConfig& out) {
    if (!Read(section, "starBlastInterval", out.starBlastInterval) || !Read(section, "firstReward", out.firstReward)) {
        return false;
    }
    if (auto it = section.find("withdrawalConfig"); it != section.end()) {
        if (!it->is_array()) return false;
        out.withdrawalConfig = *it;
    }
    if (auto it = section.find("rewardConfig"); it != section.end()) {
        if (!it->is_array()) return false;
        for (const json& entry : *it) {
            RemoteRewardBracket bracket;
            if (!entry.is_object() || !Read(entry, "upper", bracket.upper) || !Read(entry, "lower", bracket.lower) ||
                !Read(entry, "rewardLimit", bracket.rewardLimit)) {
                return false;
            }
            out.rewardConfig.push_back(bracket);
        }
    }
    return true;
}


}  // namespace

std::optional<Root> ParseRoot(std::string_view text) {
    json doc = json::parse(text, nullptr, false);
    if (!doc.is_object()) return std::nullopt;
    Root root;
    const json* level = Section(doc, "levelConfig");
    const json* red = Section(doc, "redPacketConfig");
    const json* ad = Section(doc, "ad");
    const json* items = Section(doc, "itemconfig");
    if (!level || !red || !ad || !items) return std::nullopt;
    bool ok = Read(*level, "p1", root.levelConfig.p1) && Read(*level, "p2", root.levelConfig.p2) &&
              Read(*level, "p3", root.levelConfig.p3) && ReadRedPackets(*red, root.redPacketConfig) &&
              Read(*ad, "interstitial", root.ad.interstitial) &&
              Read(*items, "changecolor", root.itemconfig.changecolor) &&
              Read(*items, "reset", root.itemconfig.reset) && Read(*items, "hammer", root.itemconfig.hammer);
    if (!ok) return std::nullopt;
    return root;
}

std::filesystem::path Connet::LocalCopyPath() {
    return g_dataDir.empty() ? std::filesystem::path() : g_dataDir / kLocalCopy;
}

void Connet::Configure(engine::HttpClient* http, std::string host, std::filesystem::path dataDir) {
    g_http = http;
    g_host = std::move(host);
    g_dataDir = std::move(dataDir);
}

void Connet::Start() {
    if (auto path = LocalCopyPath(); !path.empty() && std::filesystem::exists(path)) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        root_ = ParseRoot(text.str());
        if (!root_) engine::Log::Warning("the local copy of the remote configuration is unreadable: " + path.string());
    }
    if (!g_http || g_host.empty()) return;
    std::string url = g_host;
    if (!url.ends_with('/')) url += '/';
    url += kPath;
    engine::NodeRef self = GetNode().Ref();
    g_http->Get(url, kTimeout, kMaxBytes, [self](const engine::HttpResult& result) {
        engine::Node* node = self.Get();
        Connet* loader = node ? node->GetComponent<Connet>() : nullptr;
        if (!loader) return;
        if (!result.ok) {
            engine::Log::Warning("the remote configuration cannot be fetched: " + result.error);
            return;
        }
        loader->Received(result.body);
    });
}

void Connet::Received(const std::string& body) {
    auto root = ParseRoot(body);
    if (!root) {
        engine::Log::Warning("the remote configuration is not a valid record; keeping the one before");
        return;
    }
    root_ = std::move(root);
    auto path = LocalCopyPath();
    if (path.empty()) return;
    // Written aside and renamed, so an interrupted write never leaves half a copy.
    std::filesystem::path fresh = path;
    fresh += ".new";
    {
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        out << body;
        if (!out) {
            engine::Log::Warning("the remote configuration's local copy cannot be written: " + fresh.string());
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(fresh, path, error);
    if (error) engine::Log::Warning("the remote configuration's local copy cannot be replaced: " + error.message());
}
