/*
 * Builds a small board with a mask over it and checks that a SortingLayer lifts a piece out of
 * tree order, for drawing and for presses alike. Draw order is read from the sprite names in the
 * draw list, and presses are read from the names the pieces record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/CanvasDraw.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/PressTarget.h"
#include "engine/ui/SortingLayer.h"

using namespace engine;

namespace {

// A board of two pieces under a full-screen mask; the mask swallows presses.
struct MaskedBoard : ::testing::Test {
    // Declaration order matters: the board is created from the scene, and the pieces are created
    // under the board while the members are initialised. The mask comes after the board, so by
    // tree order it lies on top.
    Scene scene;
    Node& board = scene.Root().CreateChild("Board");
    Node& left = Piece("Left", -200);
    Node& right = Piece("Right", 200);
    Node& mask = scene.Root().CreateChild("Mask");
    std::vector<std::string> pressed;

    MaskedBoard() {
        // Anchors at both corners with no extra size stretch the mask over its whole parent.
        mask.rect.anchorMin = {0, 0};
        mask.rect.anchorMax = {1, 1};
        mask.rect.sizeDelta = {0, 0};
        mask.AddComponent<Image>().color = Color{0, 0, 0, 128};
    }
    Node& Piece(const char* name, float x) {
        Node& n = board.CreateChild(name);
        n.rect.anchoredPosition = {x, 0};
        n.AddComponent<Image>(std::string("Image/star/") + name);
        n.AddComponent<PressTarget>().onDown = [this, name] { pressed.push_back(name); };
        return n;
    }
    std::vector<std::string> DrawOrder() {
        DrawList list;
        DrawScene(scene.Root(), list);
        std::vector<std::string> order;
        // std::get throws if a command is not a sprite, so this helper suits only scenes made of
        // images.
        for (const auto& c : list.commands) order.push_back(std::get<SpriteDraw>(c).sprite);
        return order;
    }
};

}  // namespace

TEST_F(MaskedBoard, ALayeredPieceDrawsAboveTheMaskAndTakesPresses) {
    PointerInput input(scene.Root());
    // Canvas x 340 is the centre at 540 plus the left piece's -200; the right piece is at 740.
    input.PointerDown({340, 960});
    EXPECT_TRUE(pressed.empty()) << "the mask swallows the press";
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"Image/star/Left", "Image/star/Right", ""}));

    left.AddComponent<SortingLayer>().sortingOrder = 2;
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"Image/star/Right", "", "Image/star/Left"}));
    input.PointerDown({340, 960});
    input.PointerDown({740, 960});
    EXPECT_EQ(pressed, (std::vector<std::string>{"Left"})) << "only the layered piece is above the mask";
}

TEST_F(MaskedBoard, LayersDrawInTheirOrderAndSwitchOff) {
    auto& l = left.AddComponent<SortingLayer>();
    // The orders run against the tree order: Left is the earlier sibling but has 5 against 2, so
    // it must be drawn last.
    l.sortingOrder = 5;
    right.AddComponent<SortingLayer>().sortingOrder = 2;
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"", "Image/star/Right", "Image/star/Left"}));
    // Without its layer Left falls back to its place in the tree, below the mask, while Right
    // stays above it.
    l.SetEnabled(false);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"Image/star/Left", "", "Image/star/Right"}));
}
