/*
 * Loads the game's remote configuration in two steps: the copy saved on disk by an earlier run,
 * then a fresh one over HTTP. Both texts pass through the same parser, which accepts a document as
 * a whole or not at all, so a bad answer leaves the values already held in place. A good answer
 * replaces them in memory first and on disk second. The HTTP client, host and data directory are
 * shared by every loader and must be set before one starts.
 */
#include "host/RemoteConfig.h"

#include <cfloat>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Node.h"
#include "host/HostJson.h"

namespace {

// Borrowed: the client is never deleted here, so it must outlive its use by the loaders.
engine::HttpClient* g_http = nullptr;
std::string g_host;
std::filesystem::path g_dataDir;

using nlohmann::json;

constexpr const char* kWhat = "the remote configuration";

// Each reader leaves `out` alone when the field is missing and fails on a wrong type.
bool Read(const json& object, const char* key, int& out) {
    const JsonFields fields(object, kWhat);
    if (!fields.Has(key)) return true;
    std::optional<int> value = fields.Int(key);
    if (value) out = *value;
    return value.has_value();
}

bool Read(const json& object, const char* key, float& out) {
    const JsonFields fields(object, kWhat);
    if (!fields.Has(key)) return true;
    // Bounded to float's range, so the narrowing below cannot overflow; a larger number counts as
    // a failed read.
    std::optional<double> value = fields.Number(key, -FLT_MAX, FLT_MAX);
    if (value) out = static_cast<float>(*value);
    return value.has_value();
}

// The object at `key` (an empty one when missing), or null for another type.
const json* Section(const json& object, const char* key) {
    // Static, because callers keep the returned pointer after this function ends.
    static const json empty = json::object();
    const JsonFields fields(object, kWhat);
    return fields.Has(key) ? fields.Record(key) : &empty;
}

bool Read(const json& object, const char* key, RemoteItemRule& out) {
    // A missing rule reads as an empty object, so both fields keep the values `out` came with.
    const json* rule = Section(object, key);
    return rule && Read(*rule, "initial", out.initial) && Read(*rule, "interval", out.interval);
}

bool ReadRedPackets(const json& section, RemoteRedPacketConfig& out) {
    if (!Read(section, "starBlastInterval", out.starBlastInterval) || !Read(section, "firstReward", out.firstReward)) {
        return false;
    }
    const JsonFields fields(section, kWhat);
    if (fields.Has("withdrawalConfig")) {
        const json* list = fields.List("withdrawalConfig");
        if (!list) return false;
        // Copied as raw JSON; the entries' own shape is not checked here.
        out.withdrawalConfig = *list;
    }
    if (fields.Has("rewardConfig")) {
        const json* list = fields.List("rewardConfig");
        if (!list) return false;
        // One bad entry fails the whole list. Fields an entry lacks keep the bracket's defaults,
        // and the order of the document is kept.
        for (const json& entry : *list) {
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

// Missing sections and fields are fine, wrong types are not: {"levelConfig": {"p1": 3}} sets p1
// and leaves the rest at their defaults, while {"levelConfig": 3} gives nullopt.
std::optional<Root> ParseRoot(std::string_view text) {
    const std::optional<json> parsed = HostJson::Parse(text, kWhat);
    if (!parsed || !JsonFields(*parsed, kWhat).IsRecord()) return std::nullopt;
    const json& doc = *parsed;
    Root root;
    const json* level = Section(doc, "levelConfig");
    const json* red = Section(doc, "redPacketConfig");
    const json* ad = Section(doc, "ad");
    const json* items = Section(doc, "itemconfig");
    if (!level || !red || !ad || !items) return std::nullopt;
    // The chain stops at the first failed read, leaving `root` partly filled; it is then dropped,
    // so no caller sees a mixture.
    bool ok = Read(*level, "p1", root.levelConfig.p1) && Read(*level, "p2", root.levelConfig.p2) &&
              Read(*level, "p3", root.levelConfig.p3) && ReadRedPackets(*red, root.redPacketConfig) &&
              Read(*ad, "interstitial", root.ad.interstitial) &&
              Read(*items, "changecolor", root.itemconfig.changecolor) &&
              Read(*items, "reset", root.itemconfig.reset) && Read(*items, "hammer", root.itemconfig.hammer);
    if (!ok) return std::nullopt;
    return root;
}

std::filesystem::path Connet::LocalCopyPath() {
    // An empty path means that no copy is kept: it is then neither read at start nor written after
    // a fetch.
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
        // An unreadable copy leaves no configuration at all until a valid answer arrives.
        root_ = ParseRoot(text.str());
        if (!root_) engine::Log::Warning("the local copy of the remote configuration is unreadable: " + path.string());
    }
    // Without a client or a host the loader stays with what the local copy gave.
    if (!g_http || g_host.empty()) return;
    std::string url = g_host;
    if (!url.ends_with('/')) url += '/';
    url += kPath;
    // The answer may come after this component is gone, so the callback holds a node reference
    // instead of `this` and looks the component up again.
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
    // Taken over before the file is touched, so a failed write costs only the saved copy and this
    // run still uses the new values.
    root_ = std::move(root);
    auto path = LocalCopyPath();
    if (path.empty()) return;
    // Written aside and renamed, so an interrupted write never leaves half a copy.
    std::filesystem::path fresh = path;
    // Appends to the file name without a separator, which keeps the new file in the copy's own
    // directory, as the rename needs.
    fresh += ".new";
    {
        // The inner block ends the stream's life, and so closes the file, before the rename.
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        out << body;
        if (!out) {
            engine::Log::Warning("the remote configuration's local copy cannot be written: " + fresh.string());
            return;
        }
    }
    std::error_code error;
    // The error_code form reports a failure instead of throwing; the earlier copy then stays the
    // one read at the next start.
    std::filesystem::rename(fresh, path, error);
    if (error) engine::Log::Warning("the remote configuration's local copy cannot be replaced: " + error.message());
}
