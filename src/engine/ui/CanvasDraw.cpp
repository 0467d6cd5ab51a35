/*
 * Walks a node tree and writes one draw command for each graphic that draws something. Visit
 * passes the world transform and alpha down the tree and sets nodes with a sorting layer aside;
 * DrawLayers visits those once the main walk is over. Commands are filled in place over the
 * previous frame's, so Finish has to come last to cut off what this frame did not use.
 */
#include "engine/ui/CanvasDraw.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SortingLayer.h"

namespace engine {

namespace {

class Recorder {
public:
    explicit Recorder(DrawList& out) : commands_(out.commands) {}

    void Visit(const Node& node, const Affine2& parentWorld, float parentAlpha, bool layerRoot = false) {
        if (!node.ActiveSelf() || node.IsDestroying()) return;
        if (!layerRoot) {
            if (const SortingLayer* layer = LayerOf(node)) {
                // Keeps the parent's transform and alpha, so the later visit places and fades the
                // node as this one would have. That visit passes `layerRoot`, or the node would be
                // set aside again without end.
                layers_.push_back({&node, parentWorld, parentAlpha, layer->sortingOrder});
                return;
            }
        }
        float alpha = parentAlpha;
        for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
            auto* group = dynamic_cast<const CanvasGroup*>(node.ComponentAt(i));
            if (group && group->Enabled()) alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        }
        // Layers further down are not collected either, so they vanish with the faded subtree.
        if (alpha <= 0.0f) return;
        Affine2 world = parentWorld * node.LocalToParent();
        bool placed = false;
        Placement at;
        for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
            auto* graphic = dynamic_cast<const Graphic*>(node.ComponentAt(i));
            if (!graphic || !graphic->Enabled()) continue;
            // Placed once, at the first enabled graphic, and shared by the node's others; nodes
            // without one skip the work.
            if (!placed) {
                at = PlaceOnCanvas(node, world, alpha);
                placed = true;
            }
            // When Draw returns false the slot is not used up, and the next graphic gets the same
            // one.
            if (graphic->Draw(at, Slot())) ++used_;
        }
        for (std::size_t i = 0; i < node.ChildCount(); ++i) Visit(*node.Child(i), world, alpha);
    }

    // Layers draw after the rest, in their order; layers found inside them after those.
    void DrawLayers() {
        while (!layers_.empty()) {
            std::vector<LayerVisit> batch;
            // Visit may add to `layers_` while the batch is being walked, so the batch has to be a
            // separate vector.
            batch.swap(layers_);
            SortLayers(batch);
            for (const LayerVisit& v : batch) Visit(*v.node, v.parentWorld, v.parentAlpha, true);
        }
    }

    void Finish() { commands_.resize(used_); }

private:
    // The next command, kept from the last frame when there is one.
    DrawCommand& Slot() {
        if (used_ == commands_.size()) commands_.emplace_back();
        return commands_[used_];
    }

    std::vector<DrawCommand>& commands_;
    std::size_t used_ = 0;
    std::vector<LayerVisit> layers_;
};

}  // namespace

void DrawScene(const Node& root, DrawList& out) {
    Recorder recorder(out);
    recorder.Visit(root, Affine2{}, 1.0f);
    recorder.DrawLayers();
    recorder.Finish();
}

}  // namespace engine
