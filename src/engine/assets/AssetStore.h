// Finds the game's files by the resource paths the game uses: sprites
// ("Image/star/kuai_05"), sounds ("Resources://Music/pop"), text assets
// ("stardate/1") and layouts ("View/StarGameMainView_English"). A resource path
// never leaves the asset folder. Sprites may also be pictures made while the
// game runs ("Picture://…"): every copy of a store shares them.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/PictureStore.h"
#include "engine/core/Math.h"

namespace engine {

enum class AssetKind { Sprite, Sound, Text, Layout };

class AssetStore {
public:
    explicit AssetStore(std::filesystem::path root);

    // The folder the game ships its assets in (overridable with STARFOLD_ASSETS).
    static std::filesystem::path DefaultRoot();

    const std::filesystem::path& Root() const { return root_; }

    // The file behind a resource path, or nullopt when there is none (or the
    // path is unsafe: absolute, or climbing out with "..").
    std::optional<std::filesystem::path> Resolve(AssetKind kind, std::string_view resourcePath) const;

    // The content of a text asset or layout; nullopt (and a log line) when missing.
    std::optional<std::string> ReadText(AssetKind kind, std::string_view resourcePath) const;

    // A sprite's own size in canvas units (an SVG's width and height); nullopt
    // when it has none or cannot be read.
    std::optional<Vec2> SpriteSize(std::string_view resourcePath) const;

    // The pictures made while running, shared with every copy of this store (the renderer's).
    PictureStore& Pictures() const { return *pictures_; }

    // "Resources://Music/pop" -> "Music/pop".
    static std::string_view StripScheme(std::string_view resourcePath);

private:
    std::filesystem::path root_;
    std::shared_ptr<PictureStore> pictures_ = std::make_shared<PictureStore>();
};

}  // namespace engine
