// Layouts are node trees described in JSON files under assets/, named by
// resource path ("View/StarGameMainView_English"). A node entry:
//
//   { "name": "Score", "active": true,
//     "anchor": [0.5, 1]  (or "anchorMin"/"anchorMax"), "pivot": [0.5, 0.5],
//     "pos": [0, -120], "size": [300, 80], "scale": [1, 1], "rotation": 0,
//     "components": [ { "type": "Text", "text": "0", ... } ],
//     "children": [ ... ] }
//
// `{"include": "Prefab/Star", ...}` places another layout there: fields given
// beside it override the included root's, except "children", which come after
// the root's own; "overrides" edit its nodes as a variant's do. A variant
// layout reuses a base:
//
//   { "extends": "View/Base/StarGameMainView", "name": "...", "mirror": true,
//     "overrides": { "Top/Level/Label": { "Text": { "text": "..." }, "active": false } } }
//
// Overrides merge into the node at a path: plain keys into the node, a
// component type name into that component's fields (a JSON merge patch; an
// object of indices, {"5": "..."}, edits those entries of a list field).
// `mirror` flips the tree left to right for right-to-left languages (nodes
// with "keepSide" stay).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace engine {

class LayoutLoader {
public:
    LayoutLoader(const AssetStore& assets, const ComponentRegistry& registry);

    // The layout's resolved description (base, overrides, includes and mirroring
    // applied), cached; nullopt (logged) when missing or malformed.
    const nlohmann::json* Describe(std::string_view resourcePath);

    // A new, unattached tree for the layout; null when it cannot be loaded.
    std::unique_ptr<Node> Build(std::string_view resourcePath);
    // A tree from a description (as Describe returns, or a sub-node of one).
    std::unique_ptr<Node> BuildFrom(const nlohmann::json& description) const;

    // Builds the layout and places it under `parent`, keeping its local layout.
    Node* Instantiate(std::string_view resourcePath, Node& parent);

    // Parses a layout text on its own (no file); nullopt with `error` set when malformed.
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string& error);

private:
    std::optional<nlohmann::json> Resolve(std::string_view resourcePath, int depth);
    bool ExpandIncludes(nlohmann::json& node, int depth);

    const AssetStore& assets_;
    const ComponentRegistry& registry_;
    std::map<std::string, nlohmann::json, std::less<>> cache_;
};

}  // namespace engine
