#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/PressTarget.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// A world point as the canvas position a pointer reports.
Vec2 At(float worldX, float worldY) { return {540 + worldX, 960 - worldY}; }

Node& Add(Node& parent, const char* name, Vec2 pos, Vec2 size) {
    Node& n = parent.CreateChild(name);
    n.rect.anchoredPosition = pos;
    n.rect.sizeDelta = size;
    n.AddComponent<Image>();
    return n;
}

// Root
//   Under   button -200..200 square, with an Icon picture and a Label text
//   Over    button over Under's right half
//   Beneath wide button at y 600, under
//     ...   Blocker, a plain picture, and Locked, a button in a non-interactable group
//   Floor   button at y -600, under Ghost, a group that lets the pointer through
//   Spinner thin button, rotated 90 degrees and scaled 1.5
//   Off     button with its Button disabled
//   Hidden  inactive button
struct PointerFixture : ::testing::Test {
    Scene scene;
    PointerInput input{scene.Root()};
    std::map<std::string, int> clicks;
    Button* beneath = nullptr;

    Button& MakeButton(Node& n) {
        Button& b = n.AddComponent<Button>();
        b.onClick = [this, name = n.Path()] { ++clicks[name]; };
        return b;
    }

    PointerFixture() {
        Node& under = Add(scene.Root(), "Under", {0, 0}, {400, 400});
        MakeButton(under);
        Add(under, "Icon", {-150, 150}, {50, 50});
        Node& label = under.CreateChild("Label");
        label.rect.anchoredPosition = {-100, -100};
        label.AddComponent<Text>("Play");  // texts do not catch the pointer
        MakeButton(Add(scene.Root(), "Over", {100, 0}, {200, 200}));
        beneath = &MakeButton(Add(scene.Root(), "Beneath", {0, 600}, {800, 300}));
        Add(scene.Root(), "Blocker", {0, 600}, {200, 200});
        Node& locked = scene.Root().CreateChild("Locked");
        locked.AddComponent<CanvasGroup>().interactable = false;
        MakeButton(Add(locked, "Button", {-300, 600}, {150, 150}));
        MakeButton(Add(scene.Root(), "Floor", {0, -600}, {300, 300}));
        Node& ghost = scene.Root().CreateChild("Ghost");
        ghost.AddComponent<CanvasGroup>().blocksRaycasts = false;
        MakeButton(Add(ghost, "Button", {0, -600}, {300, 300}));
        Node& spinner = Add(scene.Root(), "Spinner", {450, 200}, {200, 20});
        spinner.rotation = 90;
        spinner.scale = {1.5f, 1.5f};
        MakeButton(spinner);
        MakeButton(Add(scene.Root(), "Off", {-400, -300}, {100, 100})).SetEnabled(false);
        Node& hidden = Add(scene.Root(), "Hidden", {400, -300}, {100, 100});
        MakeButton(hidden);
        hidden.SetActive(false);
    }

    std::string PathOf(const Node* n) const { return n ? n->Path() : "-"; }
};

}  // namespace

TEST_F(PointerFixture, PressesGoToTheControlAboveTheTopmostGraphic) {
    struct Case {
        Vec2 world;
        const char* hit;      // topmost raycast target
        const char* control;  // who takes the press ("-": swallowed or nothing)
    };
    const Case cases[] = {
        {{-150, 0}, "Under", "Under"},
        {{150, 0}, "Over", "Over"},                       // the later sibling is on top
        {{-150, 150}, "Under/Icon", "Under"},             // a picture inside a button presses the button
        {{0, 0}, "Over", "Over"},                         // the shared edge belongs to the one on top
        {{300, 600}, "Beneath", "Beneath"},
        {{0, 600}, "Blocker", "-"},                       // a plain picture blocks what is under it
        {{-300, 600}, "Locked/Button", "-"},              // a switched-off control still blocks
        {{0, -600}, "Floor", "Floor"},                    // a group without raycasts lets the press through
        {{-100, -100}, "Under", "Under"},                 // through the label
        {{450, 200 + 140}, "Spinner", "Spinner"},         // rotated: long side vertical, scaled to 300
        {{450 + 14, 200}, "Spinner", "Spinner"},
        {{450 + 20, 200}, "-", "-"},
        {{450, 200 + 160}, "-", "-"},
        {{-400, -300}, "Off", "-"},                       // a disabled button leaves only its picture
        {{400, -300}, "-", "-"},                          // inactive
        {{-500, -900}, "-", "-"},
    };
    for (const Case& c : cases) {
        Vec2 p = At(c.world.x, c.world.y);
        EXPECT_EQ(PathOf(input.HitTest(p)), c.hit) << "at " << c.world.x << "," << c.world.y;
        EXPECT_EQ(PathOf(input.PointerDown(p)), c.control) << "at " << c.world.x << "," << c.world.y;
        input.PointerUp(p);
    }
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"Under", 3}, {"Over", 2}, {"Beneath", 1}, {"Floor", 1}, {"Spinner", 2}}));
}

TEST_F(PointerFixture, ButtonShrinksWhilePressedAndClicksOnlyWhenReleasedOverItself) {
    Node& over = *scene.Root().Find("Over");
    input.PointerDown(At(150, 0));
    EXPECT_FLOAT_EQ(over.scale.x, Button::kPressedScale);
    EXPECT_TRUE(clicks.empty()) << "nothing happens on the press";
    EXPECT_EQ(PathOf(input.PointerUp(At(160, 10))), "Over");
    EXPECT_EQ(over.scale, (Vec2{1, 1}));
    EXPECT_EQ(clicks["Over"], 1);

    clicks.clear();
    input.PointerDown(At(150, 0));
    EXPECT_EQ(input.PointerUp(At(-150, 0)), nullptr) << "released over another button";
    input.PointerDown(At(-150, 0));
    EXPECT_EQ(input.PointerUp(At(150, 0)), nullptr);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(over.scale, (Vec2{1, 1}));

    input.PointerDown(At(195, 0));  // near the edge, which the shrunk button no longer covers
    EXPECT_EQ(PathOf(input.PointerUp(At(195, 0))), "Over") << "the release is tested at the button's rest size";
    EXPECT_EQ(clicks["Over"], 1);

    clicks.clear();
    input.PointerDown(At(150, 0));
    over.SetActive(false);  // hidden mid-press: no click, and not left shrunk
    input.PointerUp(At(150, 0));
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(over.scale, (Vec2{1, 1}));
}

TEST_F(PointerFixture, PressTargetActsOnThePress) {
    Node& piece = Add(scene.Root(), "Piece", {-400, 800}, {100, 100});
    int downs = 0;
    piece.AddComponent<PressTarget>().onDown = [&] { ++downs; };
    EXPECT_EQ(PathOf(input.PointerDown(At(-400, 800))), "Piece");
    EXPECT_EQ(downs, 1);
    input.PointerUp(At(0, 0));
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(input.ClickPath("Piece"), ClickResult::Clicked);
    EXPECT_EQ(downs, 2);
}

TEST_F(PointerFixture, AnInputFieldTakesTheKeyboardOnAPressAndShowsWhatIsTyped) {
    auto makeField = [&](const char* name, Vec2 pos) -> InputField& {
        Node& node = Add(scene.Root(), name, pos, {300, 80});
        node.CreateChild("Text").AddComponent<Text>();
        node.CreateChild("Placeholder").AddComponent<Text>("Name");
        node.CreateChild("Focus").AddComponent<Image>();
        return node.AddComponent<InputField>();
    };
    InputField& first = makeField("First", {-300, -800});
    InputField& second = makeField("Second", {300, -800});
    scene.Tick(16667);
    EXPECT_EQ(InputField::Focused(), nullptr);
    input.PointerDown(At(-300, -800));
    input.PointerUp(At(-300, -800));
    EXPECT_EQ(InputField::Focused(), &first);
    first.Type("Añ");
    first.Type("o");
    EXPECT_EQ(first.GetNode().Find("Text")->GetComponent<Text>()->text, "Año");
    EXPECT_FALSE(first.GetNode().Find("Placeholder")->ActiveSelf());
    first.Backspace();
    first.Backspace();  // "ñ" is two bytes and one character
    EXPECT_EQ(first.Value(), "A");
    first.Backspace();
    first.Backspace();
    EXPECT_EQ(first.Value(), "");
    EXPECT_TRUE(first.GetNode().Find("Placeholder")->ActiveSelf());
    auto marked = [](InputField& field) { return field.GetNode().Find("Focus")->ActiveSelf(); };
    EXPECT_TRUE(marked(first));
    EXPECT_FALSE(marked(second));
    EXPECT_EQ(input.ClickPath("Second"), ClickResult::Clicked);
    EXPECT_EQ(InputField::Focused(), &second);
    EXPECT_FALSE(marked(first));
    EXPECT_TRUE(marked(second));
    second.GetNode().SetActive(false);
    EXPECT_EQ(InputField::Focused(), nullptr) << "a hidden field gives the keyboard back";
}

TEST_F(PointerFixture, ScriptedClicksReportWhyTheyCouldNotClick) {
    beneath->interactable = false;
    struct Case {
        const char* path;
        ClickResult result;
    };
    const Case cases[] = {
        {"Under", ClickResult::Clicked},
        {"Under/Icon", ClickResult::Clicked},  // goes up to its button
        {"Nope", ClickResult::NotFound},
        {"Under/Nope", ClickResult::NotFound},
        {"Hidden", ClickResult::Inactive},
        {"Off", ClickResult::NotInteractable},
        {"Blocker", ClickResult::NotInteractable},
        {"Beneath", ClickResult::NotInteractable},
        {"Locked/Button", ClickResult::NotInteractable},
        {"Ghost/Button", ClickResult::NotInteractable},
    };
    for (const Case& c : cases) EXPECT_EQ(ClickResultName(input.ClickPath(c.path)), ClickResultName(c.result)) << c.path;
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"Under", 2}}));
    EXPECT_EQ(scene.Root().Find("Under")->scale, (Vec2{1, 1}));
}
