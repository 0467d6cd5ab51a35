// Layouts leave out what their readers take anyway: no node or component
// field of a layout file restates its default. (Variant overrides and the
// fields beside an include may, on purpose: they undo another layout's value.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GameStrings.h"
#include "engine/assets/AssetStore.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/UiComponents.h"
#include "host/HostComponents.h"
#include "bonus/BonusComponents.h"
#include "screens/GameComponents.h"

namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

// Walks the parsed JSON of layout files and gathers each field whose value equals the default its
// reader would take. The defaults come from the readers themselves: a probe is put in place first,
// then something is built from nearly empty JSON, and the probe is asked about the layout's
// values. Node recurses through children and hands components to Component, and both append to the
// shared found list.
struct DefaultsCheck {
    engine::AssetStore assets{STARFOLD_ASSET_DIR};
    engine::StringTable strings = GameStrings();
    engine::ComponentRegistry registry;
    engine::LayoutLoader loader{assets, registry};
    engine::LayoutField::DefaultsProbe nodeDefaults;
    std::vector<std::string> found;

    DefaultsCheck() {
        engine::RegisterUiComponents(registry, strings);
        RegisterHostComponents(registry);
        RegisterGameComponents(registry);
        RegisterBonusComponents(registry);
        // A node's own fields, "anchor" among them (read only when given).
        loader.BuildFrom(json{{"anchor", {0.5, 0.5}}});
    }

    void Node(const std::string& file, const json& node, const std::string& at) {
        if (!node.is_object()) return;
        // Beside an include only the node's own fields are passed over; its components and
        // children are still walked.
        const bool placed = node.contains("include");
        for (auto it = node.begin(); it != node.end(); ++it) {
            const std::string& key = it.key();
            if (placed || key == "children" || key == "components" || key == "name") continue;
            if ((key == "anchorMin" || key == "anchorMax") && node.contains("anchor")) continue;
            // A scale given as a plain number is compared with 1 here, so 1 is reported and 2 is
            // not; any other form goes on to the probe.
            if (key == "scale" && it->is_number()) {
                if (it->get<double>() == 1.0) found.push_back(file + " " + at + " " + key);
                continue;
            }
            if (nodeDefaults.IsDefault(key, *it)) found.push_back(file + " " + at + " " + key);
        }
        // The path grows with each step down from the empty root, so the second component of the
        // first child reads "/children/0/components/1".
        if (auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
            for (std::size_t i = 0; i < comps->size(); ++i) Component(file, (*comps)[i], at + "/components/" + std::to_string(i));
        }
        if (auto children = node.find("children"); children != node.end() && children->is_array()) {
            for (std::size_t i = 0; i < children->size(); ++i) Node(file, (*children)[i], at + "/children/" + std::to_string(i));
        }
    }

    void Component(const std::string& file, const json& component, const std::string& at) {
        if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) return;
        const std::string type = component["type"];
        // The probe must exist before Make runs. Make gets the type alone, so the other fields are
        // absent and their readers fall back to defaults; the built component itself is not used.
        engine::LayoutField::DefaultsProbe probe;
        registry.Make(type, json{{"type", type}});
        for (auto it = component.begin(); it != component.end(); ++it) {
            if (it.key() != "type" && probe.IsDefault(it.key(), *it)) found.push_back(file + " " + at + " " + it.key());
        }
    }
};

}  // namespace

TEST(LayoutDefaults, NoLayoutRestatesADefault) {
    DefaultsCheck check;
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(STARFOLD_ASSET_DIR)) {
        if (entry.path().extension() != ".json") continue;
        const std::string file = fs::relative(entry.path(), STARFOLD_ASSET_DIR).string();
        // The path is relative to the asset folder, so only a top-level Data folder is skipped.
        if (file.starts_with("Data/")) continue;  // data records, not layouts
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        auto doc = engine::LayoutLoader::Parse(text.str(), error);
        ASSERT_TRUE(doc) << file << ": " << error;
        ++files;
        // A layout that extends another is parsed and counted but not walked, as its fields may
        // undo inherited values.
        if (!doc->contains("extends")) check.Node(file, *doc, "");
    }
    // Without this floor, a walk that found no layouts would pass with an empty list.
    EXPECT_GT(files, 20u);
    std::ostringstream all;
    for (const auto& f : check.found) all << "\n  " << f;
    EXPECT_TRUE(check.found.empty()) << check.found.size() << " fields restate their default:" << all.str();
}
