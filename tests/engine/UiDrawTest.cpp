/*
 * Turns trees of UI nodes into draw lists and checks the commands: their order, boxes, colours and
 * what is left out. The scene measures from its centre with y upwards, while the list measures
 * from the top left of a 1080 x 1920 canvas with y downwards and angles clockwise. Position,
 * scale, mirroring and group alpha pass from parent to child, so an expected number may combine a
 * node's own values with those above it. A parent is drawn before its children and siblings in
 * their order, so a command's index also tells what lies over what.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "engine/scene/Scene.h"
#include "engine/ui/CanvasDraw.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

Node& Add(Node& parent, const char* name, Vec2 pos, Vec2 size) {
    Node& n = parent.CreateChild(name);
    // With anchors and pivot left as they are, this is the node's centre measured from its
    // parent's centre.
    n.rect.anchoredPosition = pos;
    n.rect.sizeDelta = size;
    return n;
}

// Both `at` and `get` throw, so a missing command or one of the other kind ends the test at once.
const SpriteDraw& SpriteAt(const DrawList& list, std::size_t i) { return std::get<SpriteDraw>(list.commands.at(i)); }
const TextDraw& TextAt(const DrawList& list, std::size_t i) { return std::get<TextDraw>(list.commands.at(i)); }

void ExpectBox(const DrawBox& box, Vec2 center, Vec2 size, float angle, const std::string& what) {
    EXPECT_NEAR(box.center.x, center.x, 1e-3f) << what;
    EXPECT_NEAR(box.center.y, center.y, 1e-3f) << what;
    EXPECT_NEAR(box.size.x, size.x, 1e-3f) << what;
    EXPECT_NEAR(box.size.y, size.y, 1e-3f) << what;
    EXPECT_NEAR(box.angle, angle, 1e-3f) << what;
}

// Root
//   Panel (Image)          centre (100, 50) in world, 400 x 200
//     Label (Text)         40 above the panel's centre
//     Icon (Image)         rotated 90 degrees, scale 2
//   Corner (Image)         top-left corner, pivot top-left
//   Hidden (Image)         inactive
//   Off (Image)            its image disabled
//   Fade (CanvasGroup 0.5)
//     Inner (CanvasGroup 0.5, Image)
//   Gone (CanvasGroup 0, Image)
struct DrawFixture : ::testing::Test {
    Scene scene;
    Node& panel = Add(scene.Root(), "Panel", {100, 50}, {400, 200});
    Node& label = Add(panel, "Label", {0, 40}, {200, 50});
    Node& icon = Add(panel, "Icon", {-100, 0}, {50, 20});
    Node& corner = Add(scene.Root(), "Corner", {20, -30}, {100, 50});
    Node& hidden = Add(scene.Root(), "Hidden", {0, 0}, {10, 10});
    Node& off = Add(scene.Root(), "Off", {0, 0}, {10, 10});
    Node& fade = Add(scene.Root(), "Fade", {0, 0}, {100, 100});
    Node& inner = Add(fade, "Inner", {0, 0}, {100, 100});
    Node& gone = Add(scene.Root(), "Gone", {0, 0}, {100, 100});
    Image& panelImage = panel.AddComponent<Image>("Image/panel");

    DrawFixture() {
        panelImage.color = *Color::Parse("#336699");
        label.AddComponent<Text>("Hi <color=#ff0000>there</color>").fontSize = 40;
        icon.AddComponent<Image>("Image/icon");
        icon.rotation = 90;
        icon.scale = {2, 2};
        // With these anchors and this pivot the position {20, -30} counts from the parent's top
        // left corner to the node's own: 20 right and 30 down.
        corner.rect.anchorMin = corner.rect.anchorMax = {0, 1};
        corner.rect.pivot = {0, 1};
        corner.AddComponent<Image>();
        hidden.AddComponent<Image>("Image/hidden");
        hidden.SetActive(false);
        off.AddComponent<Image>("Image/off").SetEnabled(false);
        fade.AddComponent<CanvasGroup>().alpha = 0.5f;
        // A group also fades the components on its own node, so Inner's image gets 0.5 * 0.5.
        inner.AddComponent<CanvasGroup>().alpha = 0.5f;
        inner.AddComponent<Image>("Image/inner");
        gone.AddComponent<CanvasGroup>().alpha = 0.0f;
        gone.AddComponent<Image>("Image/gone");
    }
};

}  // namespace

TEST_F(DrawFixture, RecordsBoxesInCanvasSpaceInDrawingOrder) {
    DrawList list;
    DrawScene(scene.Root(), list);
    // Panel, Label, Icon, Corner and Inner; the inactive node, the disabled image and the group at
    // alpha 0 leave no command.
    ASSERT_EQ(list.commands.size(), 5u);

    const SpriteDraw& p = SpriteAt(list, 0);
    EXPECT_EQ(p.sprite, "Image/panel");
    EXPECT_EQ(p.color, *Color::Parse("#336699"));
    // The canvas centre is 540, 960, so the panel is at 540 + 100 = 640 across and 960 - 50 = 910
    // down.
    ExpectBox(p.box, {640, 910}, {400, 200}, 0, "panel: y flips, origin moves to the top-left");

    const TextDraw& t = TextAt(list, 1);
    ASSERT_EQ(t.runs.size(), 2u);
    EXPECT_EQ(t.runs[1].text, "there");
    EXPECT_EQ(t.runs[1].size, 40.0f);
    ExpectBox(t.box, {640, 870}, {200, 50}, 0, "label above its parent's centre is higher on the canvas");

    const SpriteDraw& i = SpriteAt(list, 2);
    // The box keeps its unturned size, 50 x 20 doubled by the scale; the turn is only in the
    // angle.
    ExpectBox(i.box, {540, 910}, {100, 40}, -90, "counter-clockwise in the world is a negative clockwise angle");

    // Left 20 and top 30 plus half of 100 x 50 give 70, 55.
    ExpectBox(SpriteAt(list, 3).box, {70, 55}, {100, 50}, 0, "anchored to the top-left corner");
    EXPECT_EQ(SpriteAt(list, 3).sprite, "");

    const SpriteDraw& in = SpriteAt(list, 4);
    EXPECT_EQ(in.sprite, "Image/inner");
    // 255 * 0.25 = 63.75, rounded to 64.
    EXPECT_EQ(in.color.a, 64) << "nested group alphas multiply";
}

TEST_F(DrawFixture, ScaleReachesTextSizesAndMirroringFlipsPictures) {
    panel.scale = {-1.5f, 1.5f};
    DrawList list;
    DrawScene(scene.Root(), list);
    const SpriteDraw& p = SpriteAt(list, 0);
    EXPECT_TRUE(p.flipX);
    ExpectBox(p.box, {640, 910}, {600, 300}, 0, "a mirrored panel is flipped, not turned upside down");
    const TextDraw& t = TextAt(list, 1);
    // The text takes the size of the panel's scale without its sign.
    EXPECT_FLOAT_EQ(t.scale, 1.5f);
    // The label's offset of 40 grows to 60, which puts it at 910 - 60 = 850.
    ExpectBox(t.box, {640, 850}, {300, 75}, 0, "label");
    EXPECT_TRUE(SpriteAt(list, 2).flipX);
    // The icon's offset becomes -100 * -1.5 = 150, now right of the panel's centre, and its size
    // is 50 x 20 times 2 times 1.5.
    ExpectBox(SpriteAt(list, 2).box, {790, 910}, {150, 60}, 90, "the mirrored icon turns the other way");
}

TEST_F(DrawFixture, DrawingAgainReplacesTheCommandsAndFollowsTheTree) {
    DrawList list;
    DrawScene(scene.Root(), list);
    label.SetAsLastSibling();  // the text now draws after the icon
    panel.SetAsLastSibling();  // and the panel over everything else
    fade.SetActive(false);
    panelImage.SetSprite("Image/panel2");
    DrawScene(scene.Root(), list);
    ASSERT_EQ(list.commands.size(), 4u);
    // The corner image has no sprite name, so its width tells it apart.
    EXPECT_EQ(SpriteAt(list, 0).box.size.x, 100.0f) << "corner first";
    EXPECT_EQ(SpriteAt(list, 1).sprite, "Image/panel2");
    EXPECT_EQ(SpriteAt(list, 2).sprite, "Image/icon");
    EXPECT_EQ(TextAt(list, 3).runs[0].text, "Hi ");
}

TEST(CanvasDraw, FadesTextRunsAndOutlinesAndSkipsWhatShowsNothing) {
    Scene scene;
    Node& n = Add(scene.Root(), "N", {0, 0}, {300, 100});
    n.AddComponent<CanvasGroup>().alpha = 0.5f;
    // The colour tag is never closed and holds to the end of the text.
    Text& text = n.AddComponent<Text>("a<color=#00ff00>b");
    text.color = Color::White().WithAlpha(0.5f);
    text.outlineColor = Color::Black();
    text.outlineWidth = 3;
    text.alignment = {HAlign::Left, VAlign::Top};
    text.font = "sans-bold";
    n.scale = {2, 2};
    Add(n, "Empty", {0, 0}, {10, 10}).AddComponent<Text>();
    Add(n, "Clear", {0, 0}, {10, 10}).AddComponent<Image>().color = Color::Clear();
    Image& bar = Add(n, "Bar", {0, 0}, {10, 10}).AddComponent<Image>();
    bar.fillMethod = FillMethod::Horizontal;
    bar.fillAmount = 0.0f;

    DrawList list;
    DrawScene(scene.Root(), list);
    ASSERT_EQ(list.commands.size(), 1u) << "an empty text, a clear image and an empty bar draw nothing";
    const TextDraw& t = TextAt(list, 0);
    // Half from the text's colour and half from the group leave 255 * 0.25, about 64. The tagged
    // run and the outline have colours of their own but are faded by both as well.
    EXPECT_EQ(t.runs[0].color.a, 64);
    EXPECT_EQ(t.runs[1].color, (Color{0, 255, 0, 64}));
    EXPECT_EQ(t.outline, (Color{0, 0, 0, 64}));
    // 3 times the node's scale of 2.
    EXPECT_FLOAT_EQ(t.outlineWidth, 6.0f);
    EXPECT_EQ(t.font, "sans-bold");
    EXPECT_EQ(t.hAlign, HAlign::Left);
    EXPECT_EQ(t.vAlign, VAlign::Top);

    // Amounts beyond 1 are cut to 1. The bar now follows the text in the list, being a child of
    // the text's node.
    bar.fillAmount = 1.5f;
    DrawScene(scene.Root(), list);
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(SpriteAt(list, 1).fill, FillMethod::Horizontal);
    EXPECT_EQ(SpriteAt(list, 1).fillAmount, 1.0f);
}
