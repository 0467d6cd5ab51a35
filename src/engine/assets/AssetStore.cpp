/*
 * Turns extensionless resource paths into files under one root folder and reads them. Each lookup
 * strips the scheme, checks the path and tries the extensions of the asset's kind in order; text
 * reading and sprite measuring both build on that lookup. Failures come back as empty optionals,
 * and text reading logs them as well.
 */
#include "engine/assets/AssetStore.h"

#include <cstdlib>
#include <fstream>
#include <span>
#include <regex>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Order is priority: when a sprite exists as both .svg and .png, the .svg is used. The arrays are
// static so that the returned span stays valid.
std::span<const char* const> ExtensionsFor(AssetKind kind) {
    static constexpr const char* sprite[] = {".svg", ".png"};
    static constexpr const char* sound[] = {".wav", ".ogg"};
    static constexpr const char* text[] = {".txt", ".csv", ".json"};
    static constexpr const char* layout[] = {".json"};
    switch (kind) {
        case AssetKind::Sprite: return sprite;
        case AssetKind::Sound: return sound;
        case AssetKind::Text: return text;
        case AssetKind::Layout: return layout;
    }
    return {};
}

// Compares whole path components: "a/../b" is refused even though it stays inside the root, while
// "a..b" is accepted.
bool IsSafe(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    std::filesystem::path p{std::string(path)};
    for (const auto& part : p) {
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

AssetStore::AssetStore(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path AssetStore::DefaultRoot() {
    // A variable set to an empty string counts as unset.
    if (const char* env = std::getenv("STARFOLD_ASSETS"); env && *env) return env;
    return STARFOLD_ASSET_DIR;
}

std::string_view AssetStore::StripScheme(std::string_view resourcePath) {
    constexpr std::string_view scheme = "Resources://";
    if (resourcePath.starts_with(scheme)) resourcePath.remove_prefix(scheme.size());
    return resourcePath;
}

std::optional<std::filesystem::path> AssetStore::Resolve(AssetKind kind, std::string_view resourcePath) const {
    std::string_view rel = StripScheme(resourcePath);
    if (!IsSafe(rel)) return std::nullopt;
    for (const char* ext : ExtensionsFor(kind)) {
        // The extension is appended, not substituted, so "Music/pop.wav" would look for
        // "pop.wav.wav".
        std::filesystem::path candidate = root_ / (std::string(rel) + ext);
        // With an error code, a file system error counts as not found instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> AssetStore::ReadText(AssetKind kind, std::string_view resourcePath) const {
    auto file = Resolve(kind, resourcePath);
    if (!file) {
        Log::Error("asset not found: " + std::string(resourcePath));
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Log::Error("asset unreadable: " + file->string());
        return std::nullopt;
    }
    std::ostringstream out;
    out << in.rdbuf();
    // An empty file gives an empty string, which differs from nullopt.
    return out.str();
}

std::optional<Vec2> AssetStore::SpriteSize(std::string_view resourcePath) const {
    auto file = Resolve(AssetKind::Sprite, resourcePath);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than 4096 bytes would otherwise leave trailing zero bytes in the searched
    // text.
    head.resize(static_cast<std::size_t>(in.gcount()));
    // The root element's own width and height: enough for the art made for this game.
    static const std::regex root(R"(<svg\b[^>]*?\bwidth\s*=\s*["']([0-9.]+)(px)?["'][^>]*?\bheight\s*=\s*["']([0-9.]+)(px)?["'])");
    std::smatch m;
    if (!std::regex_search(head, m, root)) return std::nullopt;
    // Group 2 is the width's optional "px", so the height is group 3: width="64px" height="48"
    // gives 64 by 48.
    return Vec2{std::stof(m[1].str()), std::stof(m[3].str())};
}

}  // namespace engine
