/*
 * Writes JSON layouts into a temporary asset folder, loads them and checks the node trees that
 * result. A layout can place another with "include", build on another with "extends", change
 * single nodes through "overrides" and be flipped with "mirror"; the tests take these one by one
 * and then together with malformed input. Two grades of trouble are kept apart: a bad field is
 * logged and replaced by its default, while a layout that cannot be read as a whole logs an error
 * and gives no tree. The fixture counts logged errors, so a test can also demand that there were
 * none.
 */
#include <gtest/gtest.h>

#include <string>

#include "../TestAssets.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Scene.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"

using namespace engine;

namespace {

// Title has a left anchor, pivot, position and alignment, and Icon has an angle, so mirroring
// finds something of each kind to flip. Grid is marked keepSide and has an included child, to show
// how far that mark reaches.
constexpr const char* kBase = R"({
  "name": "Screen", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
  "children": [
    { "name": "Title", "anchor": [0, 1], "pivot": [0, 1], "pos": [40, -30], "size": [400, 80],
      "components": [ { "type": "Text", "text": "Level", "alignment": "left" } ] },
    { "name": "Icon", "pos": [200, 0], "rotation": 15,
      "components": [ { "type": "Image", "sprite": "Image/ui/coin" } ] },
    { "name": "Grid", "anchor": [0, 1], "pos": [60, -60], "keepSide": true,
      "children": [ { "include": "Prefab/Cell", "name": "Cell", "pos": [102, 0] } ] }
  ]
})";

// Members are built in the order written here. The store needs the folder's path, and the loader
// is given the store and the registry, so each has to stay declared before the one that uses it.
struct Layouts : ::testing::Test {
    TempDir dir;
    AssetStore assets{dir.Path()};
    StringTable strings;
    ComponentRegistry registry;
    LayoutLoader loader{assets, registry};
    Scene scene;
    int errors = 0;
    // The listener writes to this fixture's counter, while Log does not belong to the fixture. The
    // destructor has to remove it, or a message in a later test would reach a dead object.
    int listener = Log::AddListener([this](const LogMessage& m) { errors += m.type == LogType::Error; });

    Layouts() {
        RegisterUiComponents(registry, strings);
        dir.Write("View/Base/Screen.json", kBase);
        dir.Write("Prefab/Cell.json", R"({"name": "Piece", "size": [98, 98], "components": [{"type": "Image", "sprite": "Image/star/kuai_05"}]})");
    }
    ~Layouts() override { Log::RemoveListener(listener); }

    // Paths leave out the .json ending under which the files are written.
    Node& Build(const char* path) {
        Node* n = loader.Instantiate(path, scene.Root());
        EXPECT_NE(n, nullptr) << path;
        return *n;
    }
};

}  // namespace

TEST_F(Layouts, BuildsTheTreeWithItsLayoutAndIncludes) {
    Node& screen = Build("View/Base/Screen");
    Node* title = screen.Find("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->rect.anchoredPosition, (Vec2{40, -30}));
    EXPECT_EQ(title->Size(), (Vec2{400, 80}));
    EXPECT_EQ(title->GetComponent<Text>()->text, "Level");
    // The prefab calls itself Piece and has a size; the include gives the name Cell and a
    // position. What stands beside the include wins, and the rest comes from the prefab.
    Node* cell = screen.Find("Grid/Cell");
    ASSERT_NE(cell, nullptr) << "an include takes the name given beside it";
    EXPECT_EQ(cell->Size(), (Vec2{98, 98})) << "and keeps the included layout's own fields";
    EXPECT_EQ(cell->rect.anchoredPosition, (Vec2{102, 0}));
    EXPECT_EQ(cell->GetComponent<Image>()->sprite, "Image/star/kuai_05");
    EXPECT_EQ(errors, 0);
}

TEST_F(Layouts, AnIncludeEditsTheNodesOfWhatItPlacesAsAVariantDoes) {
    dir.Write("Prefab/Button.json", R"({"name": "Button", "size": [300, 100],
      "components": [{"type": "Image", "sprite": "Image/ui/btn_green"}],
      "children": [{"name": "Label", "components": [{"type": "Text", "text": "OK"}]}]})");
    // The keys in overrides pick a node, counted from the one being placed: the first entry
    // reaches the button itself, "Label" its child. Below that come the component type and the
    // fields to change.
    dir.Write("View/Dialog.json", R"({"children": [
      {"include": "Prefab/Button", "name": "Later", "pos": [0, -150],
       "overrides": {"": {"Image": {"sprite": "Image/ui/btn_orange"}}, "Label": {"Text": {"text": "Later"}}}},
      {"include": "Prefab/Button", "name": "Plain", "children": [{"name": "Badge"}]}]})");
    Node& dialog = Build("View/Dialog");
    Node* later = dialog.Find("Later");
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->rect.anchoredPosition, (Vec2{0, -150}));
    EXPECT_EQ(later->Size(), (Vec2{300, 100}));
    EXPECT_EQ(later->GetComponent<Image>()->sprite, "Image/ui/btn_orange");
    EXPECT_EQ(later->Find("Label")->GetComponent<Text>()->text, "Later");
    // Plain is placed after Later from the same prefab. If the overrides were written into a
    // shared description, Plain would show "Later" and the orange sprite too.
    EXPECT_EQ(dialog.Find("Plain/Label")->GetComponent<Text>()->text, "OK") << "each placement is its own copy";
    EXPECT_EQ(dialog.Find("Plain")->GetComponent<Image>()->sprite, "Image/ui/btn_green");
    ASSERT_EQ(dialog.Find("Plain")->ChildCount(), 2u) << "children beside an include come after its own";
    EXPECT_EQ(dialog.Find("Plain")->Child(1)->Name(), "Badge");
    EXPECT_EQ(errors, 0);
}

TEST_F(Layouts, AVariantOverridesTextsArtAndActivationWithoutCopyingTheTree) {
    // The entry for a node may mix component types, such as Image, with fields of the node itself,
    // such as active.
    dir.Write("View/Screen_Indonesian.json", R"({
      "extends": "View/Base/Screen", "name": "Screen_Indonesian",
      "overrides": { "Title": { "Text": { "text": "Tingkat" } },
                     "Icon": { "Image": { "sprite": "Image/ui/rupiah" }, "active": false } } })");
    Node& screen = Build("View/Screen_Indonesian");
    EXPECT_EQ(screen.Name(), "Screen_Indonesian");
    EXPECT_EQ(screen.Find("Title")->GetComponent<Text>()->text, "Tingkat");
    EXPECT_EQ(screen.Find("Title")->rect.anchoredPosition, (Vec2{40, -30})) << "the rest comes from the base";
    EXPECT_EQ(screen.Find("Icon")->GetComponent<Image>()->sprite, "Image/ui/rupiah");
    EXPECT_FALSE(screen.Find("Icon")->ActiveSelf());
    EXPECT_NE(screen.Find("Grid/Cell"), nullptr);
}

TEST_F(Layouts, MirroringFlipsTheTreeLeftToRightExceptKeptSides) {
    dir.Write("View/Screen_Arab.json", R"({"extends": "View/Base/Screen", "name": "Screen_Arab", "mirror": true})");
    Node& screen = Build("View/Screen_Arab");
    // Mirroring touches x and leaves y alone. An anchor or pivot x becomes 1 - x, so 0 turns into
    // 1, and a position x changes its sign, so 40 turns into -40. Left-aligned text becomes
    // right-aligned, and an angle of 15 becomes -15.
    Node* title = screen.Find("Title");
    EXPECT_EQ(title->rect.anchorMin, (Vec2{1, 1}));
    EXPECT_EQ(title->rect.pivot, (Vec2{1, 1}));
    EXPECT_EQ(title->rect.anchoredPosition, (Vec2{-40, -30}));
    EXPECT_EQ(title->GetComponent<Text>()->alignment.h, HAlign::Right);
    EXPECT_EQ(screen.Find("Icon")->rect.anchoredPosition, (Vec2{-200, 0}));
    EXPECT_EQ(screen.Find("Icon")->rotation, -15);
    EXPECT_EQ(screen.Find("Grid")->rect.anchoredPosition, (Vec2{60, -60})) << "a kept side stays";
    // keepSide holds for what is below the node as well: a mirrored cell would be at -102.
    EXPECT_EQ(screen.Find("Grid/Cell")->rect.anchoredPosition, (Vec2{102, 0}));
}

TEST_F(Layouts, AMirroredLayoutWithAMalformedPositionLogsAndBuildsTheRest) {
    int warnings = 0;
    int counting = Log::AddListener([&](const LogMessage& m) { warnings += m.type == LogType::Warning; });
    struct Case {
        const char* fields;  // of the node "Odd"; each is read as its default, as in the base layout
        Vec2 anchorMin, anchorMax, pivot, pos;
    };
    const Vec2 middle{0.5f, 0.5f};
    // The expected values are those after mirroring. Defaults come through it unchanged, since 1 -
    // 0.5 is 0.5 and a zero position has no side, while a readable position beside a bad field
    // still flips from 30 to -30.
    const Case cases[] = {
        {R"("pos": ["left", 3])", middle, middle, middle, {0, 0}},
        {R"("pos": [])", middle, middle, middle, {0, 0}},
        {R"("pos": [5, 6, 7])", middle, middle, middle, {0, 0}},
        {R"("pos": "left", "pivot": [0])", middle, middle, middle, {0, 0}},
        {R"("anchor": [null, 1], "pos": [30, 0])", middle, middle, middle, {-30, 0}},
        // A pair with one bad side is left as it is; the good side keeps its place.
        {R"("anchorMin": [0.25, 0], "anchorMax": {"x": 1})", {0.25f, 0}, middle, middle, {0, 0}},
        {R"("keepSide": "yes", "pos": [30, 0])", middle, middle, middle, {-30, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // The fields are set into the node behind its name, giving for instance {"name": "Odd",
        // "pos": []}. Fine is a well-formed sibling that shows whether the rest of the tree was
        // still mirrored.
        dir.Write("View/Base/Odd.json", std::string(R"({"name": "Root", "children": [{"name": "Odd", )") + c.fields +
                                            R"(}, {"name": "Fine", "anchor": [0, 1], "pos": [40, 0]}]})");
        dir.Write("View/Odd_Arab.json", R"({"extends": "View/Base/Odd", "mirror": true})");
        // Each case writes the same two paths again, so a new loader makes sure that nothing kept
        // from the case before is used.
        LayoutLoader fresh{assets, registry};
        warnings = 0;
        auto tree = fresh.Build("View/Odd_Arab");
        ASSERT_NE(tree, nullptr);
        EXPECT_GT(warnings, 0) << "the malformed field is logged";
        const Node& odd = *tree->Find("Odd");
        EXPECT_EQ(odd.rect.anchorMin, c.anchorMin);
        EXPECT_EQ(odd.rect.anchorMax, c.anchorMax);
        EXPECT_EQ(odd.rect.pivot, c.pivot);
        EXPECT_EQ(odd.rect.anchoredPosition, c.pos);
        const Node& fine = *tree->Find("Fine");
        EXPECT_EQ(fine.rect.anchorMin, (Vec2{1, 1})) << "the rest is mirrored";
        EXPECT_EQ(fine.rect.anchoredPosition, (Vec2{-40, 0}));
    }
    // The base file still holds the last case, but Fine is well formed in it, so its unflipped 40
    // shows that the mirroring did not take place.
    dir.Write("View/Odd_Unsure.json", R"({"extends": "View/Base/Odd", "mirror": "yes"})");
    warnings = 0;
    auto tree = loader.Build("View/Odd_Unsure");
    ASSERT_NE(tree, nullptr);
    EXPECT_GT(warnings, 0);
    EXPECT_EQ(tree->Find("Fine")->rect.anchoredPosition, (Vec2{40, 0})) << "a malformed flag does not mirror";
    // Bad fields are logged as warnings, so the error count stays at 0 through these cases.
    EXPECT_EQ(errors, 0);
    Log::RemoveListener(counting);
}

TEST_F(Layouts, BrokenLayoutsAreLoggedAndBuildNothing) {
    dir.Write("View/NotJson.json", "{ name: ");
    dir.Write("View/Array.json", "[1, 2]");
    dir.Write("View/Loop.json", R"({"extends": "View/Loop"})");
    dir.Write("View/BadInclude.json", R"({"children": [{"include": "Prefab/Missing"}]})");
    // The paths fail for different reasons: text that is not JSON, a root that is a list, a layout
    // that extends itself, an include without a file, a missing file, and a path that climbs out
    // of the asset folder. Following "extends" without noticing the loop would not end.
    for (const char* path : {"View/NotJson", "View/Array", "View/Loop", "View/BadInclude", "View/Missing", "../etc/passwd"}) {
        int before = errors;
        EXPECT_EQ(loader.Build(path), nullptr) << path;
        EXPECT_GT(errors, before) << path;
    }
}

TEST_F(Layouts, UnknownComponentsAndWrongFieldTypesDegrade) {
    dir.Write("View/Odd.json", R"({"name": 5, "pos": "left", "components": [{"type": "Sparkle"}, {"type": "Text", "text": 12}]})");
    auto tree = loader.Build("View/Odd");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->Name(), "Node");
    EXPECT_EQ(tree->rect.anchoredPosition, (Vec2{0, 0}));
    EXPECT_EQ(tree->ComponentCount(), 1u) << "the unknown type is skipped";
    // Four things are wrong in this layout: the name, the position, the type Sparkle and the text.
    // A single error is logged, and the tree is still built with a default name and position.
    EXPECT_EQ(errors, 1);
}

TEST_F(Layouts, AVariantEditsSingleEntriesOfAListField) {
    int warnings = 0;
    int counting = Log::AddListener([&](const LogMessage& m) { warnings += m.type == LogType::Warning; });
    dir.Write("View/Base/Board.json", R"({"name": "Board", "components": [
      {"type": "Board", "panelList": ["", "View/Continue", "", "View/GameOver", ""], "words": ["a", "b"]}]})");
    // An object given for a list edits entries by index, counted from 0: "3" replaces
    // View/GameOver, while "9" lies past the five entries. A list given for a list takes its place
    // whole, so words goes from two entries to three.
    dir.Write("View/Board_Thai.json", R"({"extends": "View/Base/Board", "overrides": {"": {"Board": {
      "panelList": {"3": "View/GameOver_Thai", "9": "View/Nowhere"}, "words": ["ก", "ข", "ค"]}}}})");
    // Describe returns the JSON after extends and overrides have been applied, so the merge can be
    // checked without building nodes.
    const nlohmann::json* board = loader.Describe("View/Board_Thai");
    ASSERT_NE(board, nullptr);
    const nlohmann::json& fields = (*board)["components"][0];
    EXPECT_EQ(fields["panelList"], nlohmann::json::parse(R"(["", "View/Continue", "", "View/GameOver_Thai", ""])"))
        << "the other entries stay as the base has them";
    EXPECT_EQ(fields["words"], nlohmann::json::parse(R"(["ก", "ข", "ค"])")) << "a whole list replaces the base's";
    EXPECT_EQ(warnings, 1) << "an entry past the end is reported and skipped";
    Log::RemoveListener(counting);
}
