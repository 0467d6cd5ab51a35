/*
 * Turns JSON layout texts into node trees in two stages. Resolve flattens a text into one
 * description: a variant starts from its resolved base and takes its own fields, overrides and
 * mirroring, while a plain layout has its includes expanded in place, each through Resolve again.
 * Describe keeps that description in the cache, and BuildFrom turns it into nodes, asking the
 * registry for the components. The free functions edit the JSON in place and do their work before
 * the description is cached.
 */
#include "engine/layout/LayoutLoader.h"

#include <cctype>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Resolve checks it. A step into a child counts as well as an include or extends: an include three
// child levels below the root of a layout at depth 0 is resolved at depth 4.
constexpr int kMaxDepth = 16;  // bounds include and extends chains (and cycles)

using json = nlohmann::json;

// Walks down by child names, taking the first child that matches at each level. Empty parts are
// skipped, so "" is the root itself and "Top//Level" equals "Top/Level". The result points into
// the tree and must not be kept once the lists above it change.
json* FindNode(json& root, std::string_view path) {
    json* current = &root;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        auto children = current->find("children");
        if (children == current->end() || !children->is_array()) return nullptr;
        json* next = nullptr;
        for (auto& child : *children) {
            if (child.is_object() && child.value("name", "") == part) {
                next = &child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return current;
}

// An object patch whose keys are all array indices ("5": ...) edits those
// entries of an array field, so a variant changes one entry of a list without
// restating the rest.
bool IsIndexPatch(const json& patch) {
    // An empty object does not count, so MergeInto takes it as a plain merge patch, which turns an
    // array into {}.
    if (!patch.is_object() || patch.empty()) return false;
    for (auto it = patch.begin(); it != patch.end(); ++it) {
        const std::string& key = it.key();
        // At most nine digits keep std::stoul in range, as 999999999 fits even 32 bits.
        if (key.empty() || key.size() > 9 || key.find_first_not_of("0123456789") != std::string::npos) return false;
    }
    return true;
}

// A JSON merge patch (objects merge, null removes, anything else replaces),
// with index patches for arrays.
void MergeInto(json& target, const json& patch, const std::string& path) {
    if (target.is_array() && IsIndexPatch(patch)) {
        for (auto it = patch.begin(); it != patch.end(); ++it) {
            std::size_t index = std::stoul(it.key());
            if (index >= target.size()) {
                Log::Warning("layout override at '" + path + "' names entry " + it.key() + " of a list of " +
                             std::to_string(target.size()));
                continue;
            }
            // A null sets the entry to null instead of removing it, so the other entries keep
            // their indices.
            MergeInto(target[index], it.value(), path);
        }
        return;
    }
    if (!patch.is_object()) {
        target = patch;
        return;
    }
    // Any other kind of value gives way to an object, as does the null that target[key] creates
    // for a new key. Patching 5 with {"a": 1, "b": null} gives {"a": 1}.
    if (!target.is_object()) target = json::object();
    for (auto it = patch.begin(); it != patch.end(); ++it) {
        if (it.value().is_null()) target.erase(it.key());
        else MergeInto(target[it.key()], it.value(), path);
    }
}

// Each key is tried first as the type of a component on the node, and the first component of that
// type takes the merge. Plain keys replace the node's field whole, so a patch with "children"
// drops the old list.
void ApplyOverride(json& node, const json& patch, const std::string& path) {
    for (auto it = patch.begin(); it != patch.end(); ++it) {
        bool matchedComponent = false;
        if (auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
            for (auto& comp : *comps) {
                if (comp.is_object() && comp.value("type", "") == it.key()) {
                    MergeInto(comp, it.value(), path);
                    matchedComponent = true;
                    break;
                }
            }
        }
        if (matchedComponent) continue;
        // A leading capital is taken as a component type, so one that matched nothing is reported
        // instead of landing in the node as a field.
        if (!it.key().empty() && std::isupper(static_cast<unsigned char>(it.key()[0]))) {
            Log::Warning("layout override at '" + path + "' names a component '" + it.key() + "' the node lacks");
            continue;
        }
        node[it.key()] = it.value();
    }
}

// The "overrides" of a variant or an include, applied to the tree it reuses.
void ApplyOverrides(json& tree, const json& doc, std::string_view resourcePath) {
    auto overrides = doc.find("overrides");
    if (overrides == doc.end() || !overrides->is_object()) return;
    // Paths come in sorted order, so "Top" is applied before "Top/Level". If the first renames Top
    // or replaces its children, the second searches the changed tree.
    for (auto it = overrides->begin(); it != overrides->end(); ++it) {
        json* target = FindNode(tree, it.key());
        if (!target || !it.value().is_object()) {
            Log::Warning("layout '" + std::string(resourcePath) + "' overrides a missing node '" + it.key() + "'");
            continue;
        }
        ApplyOverride(*target, it.value(), it.key());
    }
}

float Flip(float x) { return 1.0f - x; }

// A position field that is not two numbers stays as it is: the build logs it
// and takes the default, as it does in the base layout.
void Mirror(json& node) {
    // Returning here leaves out the children too, so the whole subtree keeps its layout.
    if (LayoutField::Bool(node, "keepSide", false)) return;
    auto xOf = [&node](const char* key) -> json* {
        auto field = node.find(key);
        return field != node.end() && LayoutField::IsVector(*field) ? &(*field)[0] : nullptr;
    };
    if (json* anchor = xOf("anchor")) *anchor = Flip(anchor->get<float>());
    json* low = xOf("anchorMin");
    json* high = xOf("anchorMax");
    // The two ends trade places as they flip, which keeps the lower one lower: 0.1 to 0.4 becomes
    // 0.6 to 0.9. lowX saves the old value because *low is overwritten first.
    if (low && high) {
        const float lowX = low->get<float>();
        *low = Flip(high->get<float>());
        *high = Flip(lowX);
    }
    if (json* pivot = xOf("pivot")) *pivot = Flip(pivot->get<float>());
    if (json* pos = xOf("pos")) *pos = -pos->get<float>();
    if (node.contains("rotation") && node["rotation"].is_number()) node["rotation"] = -node["rotation"].get<float>();
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
        for (auto& comp : *comps) {
            if (!comp.is_object() || !comp.contains("alignment") || !comp["alignment"].is_string()) continue;
            std::string a = comp["alignment"].get<std::string>();
            // The else keeps a "left" that has just become "right" from being turned back.
            if (auto p = a.find("left"); p != std::string::npos) a.replace(p, 4, "right");
            else if (auto q = a.find("right"); q != std::string::npos) a.replace(q, 5, "left");
            comp["alignment"] = a;
        }
    }
    if (auto children = node.find("children"); children != node.end() && children->is_array()) {
        for (auto& child : *children) {
            if (child.is_object()) Mirror(child);
        }
    }
}

Vec2 ReadVec(const json& j, const char* key, Vec2 def) { return LayoutField::Vector(j, key, def); }

}  // namespace

LayoutLoader::LayoutLoader(const AssetStore& assets, const ComponentRegistry& registry)
    : assets_(assets), registry_(registry) {}

std::optional<json> LayoutLoader::Parse(std::string_view text, std::string& error) {
    // Exceptions are off, so bad text comes back as a discarded value; comments in the text are
    // allowed.
    json doc = json::parse(text.begin(), text.end(), nullptr, false, true);
    if (doc.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    if (!doc.is_object()) {
        error = "a layout must be a JSON object";
        return std::nullopt;
    }
    return doc;
}

std::optional<json> LayoutLoader::Resolve(std::string_view resourcePath, int depth) {
    if (depth > kMaxDepth) {
        Log::Error("layout '" + std::string(resourcePath) + "' nests too deeply (a cycle?)");
        return std::nullopt;
    }
    auto text = assets_.ReadText(AssetKind::Layout, resourcePath);
    if (!text) return std::nullopt;
    std::string error;
    auto doc = Parse(*text, error);
    if (!doc) {
        Log::Error("layout '" + std::string(resourcePath) + "' is malformed: " + error);
        return std::nullopt;
    }
    if (auto base = doc->find("extends"); base != doc->end()) {
        if (!base->is_string()) {
            Log::Error("layout '" + std::string(resourcePath) + "': 'extends' must name a layout");
            return std::nullopt;
        }
        auto resolved = Resolve(base->get<std::string>(), depth + 1);
        if (!resolved) return std::nullopt;
        for (auto it = doc->begin(); it != doc->end(); ++it) {
            // These three keys are instructions for this step. The others replace the base's
            // top-level fields whole, before the overrides, so override paths are looked up in the
            // variant's own children if it gives them.
            if (it.key() != "extends" && it.key() != "overrides" && it.key() != "mirror") (*resolved)[it.key()] = it.value();
        }
        ApplyOverrides(*resolved, *doc, resourcePath);
        // Mirroring comes last, so the variant's fields and overrides are flipped too: a "pos" of
        // [30, 0] ends as [-30, 0].
        if (LayoutField::Bool(*doc, "mirror", false)) Mirror(*resolved);
        return resolved;
    }
    if (!ExpandIncludes(*doc, depth)) return std::nullopt;
    return doc;
}

bool LayoutLoader::ExpandIncludes(json& node, int depth) {
    if (auto inc = node.find("include"); inc != node.end()) {
        if (!inc->is_string()) {
            Log::Error("layout 'include' must name a layout");
            return false;
        }
        const std::string path = inc->get<std::string>();
        auto included = Resolve(path, depth + 1);
        if (!included) return false;
        // Applied before the fields beside the include are added, so override paths are looked up
        // in the included layout alone.
        ApplyOverrides(*included, node, path);
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (it.key() == "include" || it.key() == "overrides") continue;
            json& field = (*included)[it.key()];
            // Children given beside it come after the included layout's own (a frame, then its contents).
            if (it.key() == "children" && field.is_array() && it.value().is_array()) {
                field.insert(field.end(), it.value().begin(), it.value().end());
            } else {
                field = it.value();
            }
        }
        node = std::move(*included);
    }
    // The included layout's children are resolved already; this pass serves children given beside
    // the include and those of a plain node.
    if (auto children = node.find("children"); children != node.end() && children->is_array()) {
        for (auto& child : *children) {
            if (child.is_object() && !ExpandIncludes(child, depth + 1)) return false;
        }
    }
    return true;
}

const json* LayoutLoader::Describe(std::string_view resourcePath) {
    if (auto it = cache_.find(resourcePath); it != cache_.end()) return &it->second;
    auto resolved = Resolve(resourcePath, 0);
    if (!resolved) return nullptr;
    // Entries of a std::map stay in place when others are added, so pointers returned earlier
    // remain valid. A layout that fails is not stored and is read again on the next call.
    auto [it, inserted] = cache_.emplace(std::string(resourcePath), std::move(*resolved));
    return &it->second;
}

std::unique_ptr<Node> LayoutLoader::BuildFrom(const json& d) const {
    auto node = std::make_unique<Node>(LayoutField::String(d, "name", "Node"));
    RectTransform& r = node->rect;
    // The single anchor goes first and becomes the default for the next two: "anchor" [0.5, 1]
    // with "anchorMax" [1, 1] gives a minimum of (0.5, 1) and a maximum of (1, 1).
    if (d.contains("anchor")) r.anchorMin = r.anchorMax = ReadVec(d, "anchor", {0.5f, 0.5f});
    r.anchorMin = ReadVec(d, "anchorMin", r.anchorMin);
    r.anchorMax = ReadVec(d, "anchorMax", r.anchorMax);
    r.pivot = ReadVec(d, "pivot", r.pivot);
    r.anchoredPosition = ReadVec(d, "pos", {});
    r.sizeDelta = ReadVec(d, "size", {100.0f, 100.0f});
    // One number scales both axes, so 2 reads as (2, 2).
    if (auto s = d.find("scale"); s != d.end() && s->is_number()) {
        node->scale = {s->get<float>(), s->get<float>()};
    } else {
        node->scale = ReadVec(d, "scale", {1.0f, 1.0f});
    }
    node->rotation = LayoutField::Float(d, "rotation", 0.0f);
    if (auto comps = d.find("components"); comps != d.end() && comps->is_array()) {
        for (const auto& c : *comps) {
            if (!c.is_object()) continue;
            std::string type = LayoutField::String(c, "type");
            if (auto component = registry_.Make(type, c)) node->AddComponent(std::move(component));
        }
    }
    if (auto children = d.find("children"); children != d.end() && children->is_array()) {
        for (const auto& c : *children) {
            if (c.is_object()) node->AddChild(BuildFrom(c));
        }
    }
    // Inactive last, so the whole tree is built before anything could wake.
    node->SetActive(LayoutField::Bool(d, "active", true));
    return node;
}

std::unique_ptr<Node> LayoutLoader::Build(std::string_view resourcePath) {
    const json* d = Describe(resourcePath);
    if (!d) return nullptr;
    return BuildFrom(*d);
}

Node* LayoutLoader::Instantiate(std::string_view resourcePath, Node& parent) {
    auto tree = Build(resourcePath);
    if (!tree) return nullptr;
    return &parent.AddChild(std::move(tree));
}

}  // namespace engine
