// Loading scenes: a scene is a layout ("Scene/Game_English") built under the
// scene root. Loading one replaces what the root holds, except the nodes kept
// across loads (the host app's layer, the music holder). A load asked for
// during a frame happens between frames, so no running component is torn
// down under its own feet.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/scene/Node.h"

namespace engine {

class LayoutLoader;
class Scene;

class SceneLoader {
public:
    SceneLoader(Scene& scene, LayoutLoader& layouts);

    // Replaces the scene's content with the layout now; false (logged, the
    // old content kept) when the layout cannot be built.
    bool Load(std::string_view layoutPath);
    // Asks for a load before the next frame; a later request replaces it.
    void LoadAsync(std::string layoutPath);
    // Runs the requested load, if any (between frames).
    void ApplyPending();
    bool HasPending() const { return pending_.has_value(); }
    const std::optional<std::string>& Pending() const { return pending_; }

    // The node moves to the scene root and survives every later load.
    void KeepAcrossLoads(Node& node);

    // The layout path of the scene loaded last; empty before the first load.
    const std::string& Current() const { return current_; }
    // How many scenes have loaded so far: a change tells a window that a new scene has come.
    std::size_t LoadCount() const { return loads_; }
    // The game time when the scene loaded last (0 before the first load).
    Micros LoadedAt() const { return loadedAt_; }

private:
    bool IsKept(const Node& node) const;

    Scene& scene_;
    LayoutLoader& layouts_;
    std::vector<NodeRef> kept_;
    std::optional<std::string> pending_;
    std::string current_;
    Micros loadedAt_ = 0;
    std::size_t loads_ = 0;
};

}  // namespace engine
