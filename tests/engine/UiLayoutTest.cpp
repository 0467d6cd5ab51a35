/*
 * Makes UI components from JSON through the registry and checks the fields they end up with, then
 * builds a whole layout and uses it. Single components come from Make, which needs no scene or
 * node. The last test goes the long way: the loader builds a tree, the scene takes it over,
 * pointer input clicks it and DrawScene records it, so links between nodes, such as a toggle's
 * group and graphic, are tested in use.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Scene.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasDraw.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/PressTarget.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiComponents.h"

using namespace engine;
using nlohmann::json;

namespace {

struct UiLayout : ::testing::Test {
    // Declared before the registry and so destroyed after it, as the registration below is given
    // both.
    StringTable strings;
    ComponentRegistry registry;
    UiLayout() { RegisterUiComponents(registry, strings); }

    // Gives null when the component is not a T. Ownership changes hands only once the cast has
    // succeeded; until then `c` still owns the component and frees it on the early return.
    template <class T>
    std::unique_ptr<T> Make(const char* fields) {
        json j = json::parse(fields);
        auto c = registry.Make(j.at("type").get<std::string>(), j);
        auto* typed = dynamic_cast<T*>(c.get());
        if (!typed) return nullptr;
        c.release();
        return std::unique_ptr<T>(typed);
    }
};

}  // namespace

TEST_F(UiLayout, EveryUiTypeIsRegisteredWithItsDefaults) {
    EXPECT_NE(Make<Image>(R"({"type": "Image"})"), nullptr);
    EXPECT_NE(Make<Button>(R"({"type": "Button"})"), nullptr);
    EXPECT_NE(Make<PressTarget>(R"({"type": "PressTarget"})"), nullptr);
    EXPECT_NE(Make<Toggle>(R"({"type": "Toggle"})"), nullptr);
    EXPECT_NE(Make<ToggleGroup>(R"({"type": "ToggleGroup"})"), nullptr);
    EXPECT_NE(Make<Animator>(R"({"type": "Animator"})"), nullptr);
    auto text = Make<Text>(R"({"type": "Text"})");
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->raycastTarget);
    EXPECT_EQ(text->fontSize, 32.0f);
    auto group = Make<CanvasGroup>(R"({"type": "CanvasGroup"})");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(group->blocksRaycasts);
}

TEST_F(UiLayout, ReadsImageAndControlFields) {
    // The eight colour digits are red, green, blue and alpha, and "radial" is the layout's word
    // for Radial360.
    auto image = Make<Image>(R"({"type": "Image", "sprite": "Image/star/kuai_05", "color": "#10203040",
        "fillMethod": "radial", "fillAmount": 0.25, "fillOrigin": 2, "fillClockwise": false, "flipX": true,
        "raycastTarget": false})");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->sprite, "Image/star/kuai_05");
    EXPECT_EQ(image->color, (Color{0x10, 0x20, 0x30, 0x40}));
    EXPECT_EQ(image->fillMethod, FillMethod::Radial360);
    EXPECT_EQ(image->fillAmount, 0.25f);
    EXPECT_EQ(image->fillOrigin, 2);
    EXPECT_FALSE(image->fillClockwise);
    EXPECT_TRUE(image->flipX);
    EXPECT_FALSE(image->raycastTarget);

    // Each field falls back by itself, even where the JSON type is wrong, as with the string
    // "half" for a number.
    auto bad = Make<Image>(R"({"type": "Image", "fillMethod": "diagonal", "color": "#zz", "fillAmount": "half"})");
    ASSERT_NE(bad, nullptr) << "bad values fall back, the component still comes";
    EXPECT_EQ(bad->fillMethod, FillMethod::None);
    EXPECT_EQ(bad->color, Color::White());
    EXPECT_EQ(bad->fillAmount, 1.0f);

    EXPECT_FALSE(Make<Button>(R"({"type": "Button", "interactable": false})")->interactable);
    EXPECT_TRUE(Make<Toggle>(R"({"type": "Toggle", "isOn": true})")->IsOn());
    EXPECT_TRUE(Make<ToggleGroup>(R"({"type": "ToggleGroup", "allowSwitchOff": true})")->allowSwitchOff);
    // All three differ from the defaults checked in the test above, so a field left unread would
    // show.
    auto group = Make<CanvasGroup>(R"({"type": "CanvasGroup", "alpha": 0.5, "interactable": false, "blocksRaycasts": false})");
    EXPECT_EQ(group->alpha, 0.5f);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
}

TEST_F(UiLayout, ReadsTextFieldsAndAlignments) {
    // The size tag belongs to the text alone: PlainText drops it, and fontSize keeps the 44 of its
    // own field. Six colour digits give an alpha of 0xff.
    auto text = Make<Text>(R"({"type": "Text", "text": "<size=50>Level</size> 3", "fontSize": 44, "font": "sans-bold",
        "color": "#ffcc00", "outlineColor": "#000000", "outlineWidth": 2, "lineSpacing": 1.2, "wrap": false,
        "raycastTarget": true, "alignment": "top-left"})");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->PlainText(), "Level 3");
    EXPECT_EQ(text->fontSize, 44.0f);
    EXPECT_EQ(text->font, "sans-bold");
    EXPECT_EQ(text->color, (Color{0xff, 0xcc, 0x00, 0xff}));
    EXPECT_EQ(text->outlineColor, Color::Black());
    EXPECT_EQ(text->outlineWidth, 2.0f);
    EXPECT_FLOAT_EQ(text->lineSpacing, 1.2f);
    EXPECT_FALSE(text->wrap);
    EXPECT_TRUE(text->raycastTarget);

    struct Case {
        const char* alignment;
        HAlign h;
        VAlign v;
    };
    // One word sets one axis and leaves the other in the middle; of two words the vertical one
    // comes first. An unknown word spoils the whole value, so "top-sideways" gives Middle and not
    // Top.
    const Case cases[] = {
        {"center", HAlign::Center, VAlign::Middle},   {"left", HAlign::Left, VAlign::Middle},
        {"right", HAlign::Right, VAlign::Middle},     {"top", HAlign::Center, VAlign::Top},
        {"bottom", HAlign::Center, VAlign::Bottom},   {"top-right", HAlign::Right, VAlign::Top},
        {"bottom-left", HAlign::Left, VAlign::Bottom}, {"middle-right", HAlign::Right, VAlign::Middle},
        {"top-center", HAlign::Center, VAlign::Top},  {"sideways", HAlign::Center, VAlign::Middle},
        {"top-sideways", HAlign::Center, VAlign::Middle},
    };
    for (const Case& c : cases) {
        json j = {{"type", "Text"}, {"alignment", c.alignment}};
        auto t = registry.Make("Text", j);
        // A cast to a reference throws if the registry made another type, so no null check is
        // needed for the cast.
        const auto& a = dynamic_cast<Text&>(*t).alignment;
        EXPECT_EQ(a.h, c.h) << c.alignment;
        EXPECT_EQ(a.v, c.v) << c.alignment;
    }
}

TEST_F(UiLayout, ABuiltLayoutClicksAndDraws) {
    AssetStore assets(AssetStore::DefaultRoot());
    LayoutLoader loader(assets, registry);
    // Paths in a toggle start from its own node: ".." is Tabs, which has the ToggleGroup, and "On"
    // is the child with the tick. Music starts switched on.
    auto tree = loader.BuildFrom(json::parse(R"({"name": "Settings", "size": [600, 300], "children": [
        {"name": "Tabs", "components": [{"type": "ToggleGroup"}], "children": [
            {"name": "Music", "pos": [-100, 0], "components": [{"type": "Image"},
                {"type": "Toggle", "isOn": true, "group": "..", "graphic": "On"}],
             "children": [{"name": "On", "components": [{"type": "Image", "sprite": "Image/tick"}]}]},
            {"name": "Sound", "pos": [100, 0], "components": [{"type": "Image"},
                {"type": "Toggle", "group": "..", "graphic": "On"}],
             "children": [{"name": "On", "components": [{"type": "Image", "sprite": "Image/tick"}]}]}]},
        {"name": "Close", "pos": [0, -120], "size": [200, 60],
         "components": [{"type": "Image", "sprite": "Image/button"}, {"type": "Button"}],
         "children": [{"name": "Label", "components": [{"type": "Text", "text": "Close"}]}]}]})"));
    Scene scene;
    // The scene owns the tree from here on, and this reference reaches into it for the rest of the
    // test.
    Node& settings = scene.Root().AddChild(std::move(tree));
    int closed = 0;
    settings.Find("Close")->GetComponent<Button>()->onClick = [&] { ++closed; };
    PointerInput input(scene.Root());

    // Pointer positions are canvas ones, and the canvas centre is 540, 960.
    input.PointerDown({640, 960});  // Sound, 100 right of the centre
    input.PointerUp({640, 960});
    // Music itself was not clicked: its group switched it off when Sound came on. A toggle shows
    // its state by switching its graphic's node on and off.
    EXPECT_FALSE(settings.Find("Tabs/Music/On")->ActiveSelf());
    EXPECT_TRUE(settings.Find("Tabs/Sound/On")->ActiveSelf());
    // This path starts below the scene's root and so names Settings, while the Find calls start
    // from Settings itself.
    EXPECT_EQ(input.ClickPath("Settings/Close"), ClickResult::Clicked);
    EXPECT_EQ(closed, 1);

    DrawList list;
    DrawScene(scene.Root(), list);
    // Writing the commands into one string lets a single comparison cover their number, order and
    // content.
    std::string drawn;
    for (const auto& command : list.commands) {
        if (const auto* s = std::get_if<SpriteDraw>(&command)) drawn += "[" + s->sprite + "]";
        if (const auto* t = std::get_if<TextDraw>(&command)) drawn += "'" + t->runs.at(0).text + "'";
    }
    // The two empty brackets are the images of Music and Sound, which name no sprite. There is one
    // tick, Sound's, as Music's is inactive, and it comes before the button because Tabs is an
    // earlier sibling of Close.
    EXPECT_EQ(drawn, "[][][Image/tick][Image/button]'Close'");
}
