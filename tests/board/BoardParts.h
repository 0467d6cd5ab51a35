// The board screen's parts as its tests read them: by path from the board's node.
#pragma once

#include <string>

#include "board/StarGameMainView.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Reads go through the current board screen, so a run must have built it before a test calls
// these.
struct BoardParts {
    static engine::Node* Part(const std::string& path) { return StarGameMainView::Instance->GetNode().Find(path); }
    // A path that leads nowhere counts as hidden, as does a node under an inactive parent.
    static bool Shown(const std::string& path) {
        engine::Node* node = Part(path);
        return node && node->ActiveInHierarchy();
    }
    static std::string TextOf(const std::string& path) {
        engine::Node* node = Part(path);
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    static std::string SpriteOf(const std::string& path) {
        engine::Node* node = Part(path);
        auto* image = node ? node->GetComponent<engine::Image>() : nullptr;
        return image ? image->sprite : "<none>";
    }
};
