/*
 * Exercises the view stack and the view cache beneath it with small layouts written to a temporary
 * directory. UIManager builds or reuses a view's node for a UIType, and ContextManager decides
 * which view is entered, paused, resumed or exited. The views built here write each of those calls
 * to a shared journal, so tests compare the whole order of events at once. The last test needs no
 * scene and checks UIType names and the board chosen for a language.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../TestAssets.h"
#include "engine/assets/AssetStore.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Scene.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Animator.h"
#include "engine/ui/UiComponents.h"
#include "views/BaseView.h"
#include "views/ContextManager.h"
#include "views/UIManager.h"

namespace {

// Shared by all views because the layout loader creates them and tests hold no pointer to them.
// The fixture's constructor clears it, so entries don't leak from one test to the next.
std::vector<std::string> journal;

// Each override writes its journal entry before it calls the base class, so the journal shows the
// order in which the stack made the calls.
class RecordingView : public StackedScreenView {
public:
    void OnEnter(BaseContext& c) override { Note("enter", c); AnimateView::OnEnter(c); }
    void OnExit(BaseContext& c) override { Note("exit", c); AnimateView::OnExit(c); }
    void OnPause(BaseContext& c) override { Note("pause", c); StackedScreenView::OnPause(c); }
    void OnResume(BaseContext& c) override { Note("resume", c); StackedScreenView::OnResume(c); }

private:
    void Note(const char* what, BaseContext& c) { journal.push_back(std::string(what) + " " + c.ViewType.Name); }
};

constexpr const char* kView = R"({"components": [{"type": "Animator", "clips": {}}, {"type": "RecordingView"}]})";

struct ViewStack : ::testing::Test {
    // Members are built in declaration order: `dir` must precede `assets`, and both `assets` and
    // `registry` must precede `layouts`, which is constructed from them.
    TempDir dir;
    engine::AssetStore assets{dir.Path()};
    engine::StringTable strings;
    engine::ComponentRegistry registry;
    engine::LayoutLoader layouts{assets, registry};
    engine::Scene scene;
    std::unique_ptr<UIManager> views;

    ViewStack() {
        engine::RegisterUiComponents(registry, strings);
        registry.Register("RecordingView", [](const nlohmann::json&) { return std::make_unique<RecordingView>(); });
        dir.Write("View/StarMainMenuView.json", kView);
        dir.Write("View/StarGameMainView_English.json", kView);
        journal.clear();
        // The leftover child has to exist before UIManager is constructed, since the first test
        // checks that the constructor clears it away.
        scene.Root().CreateChild("Canvas").CreateChild("Leftover");
        views = std::make_unique<UIManager>(scene.Root(), layouts);
    }
    // Dereferences the view without a check, so use it only for types whose layout the fixture
    // wrote.
    engine::Animator* AnimatorOf(const UIType& type) { return views->GetSingleUI(type)->GetComponent<engine::Animator>(); }
};

}  // namespace

TEST_F(ViewStack, StartsWithTheMainMenuAndNoPause) {
    // A destroyed node goes at the end of a frame, so one tick is needed before looking for it.
    scene.Tick(16667);
    EXPECT_EQ(scene.Root().Find("Canvas/Leftover"), nullptr) << "the view cache empties the interface root";
    ContextManager stack(*views);
    // Nothing was pushed here: constructing ContextManager enters the main menu by itself.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter StarMainMenuView"}));
    ASSERT_NE(stack.PeekOrNull(), nullptr);
    EXPECT_EQ(&stack.PeekOrNull()->ViewType, &UIType::StarMainMenu);
}

TEST_F(ViewStack, PushPausesThePreviousViewAndPopResumesIt) {
    ContextManager stack(*views);
    stack.Push(std::make_shared<StarGameMainContext>());
    EXPECT_EQ(AnimatorOf(UIType::StarMainMenu)->LastTrigger(), "OnExit") << "a paused screen plays its exit";
    stack.Pop();
    EXPECT_EQ(AnimatorOf(UIType::StarMainMenu)->LastTrigger(), "OnEnter") << "a resumed screen plays its enter";
    EXPECT_EQ(AnimatorOf(UIType::StarGameMain_English)->LastTrigger(), "OnExit");
    stack.Pop();
    stack.Pop();  // empty: nothing
    // The old view pauses before the new one enters, and the top view exits before the one below
    // resumes. The third Pop adds no entry.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter StarMainMenuView", "pause StarMainMenuView",
                                                 "enter StarGameMainView_English", "exit StarGameMainView_English",
                                                 "resume StarMainMenuView", "exit StarMainMenuView"}));
    EXPECT_EQ(stack.PeekOrNull(), nullptr);
}

TEST_F(ViewStack, ViewsAreCachedAndRecreatedWhenDestroyed) {
    engine::Node* first = views->GetSingleUI(UIType::StarGameMain_English);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "StarGameMainView_English");
    EXPECT_EQ(views->GetSingleUI(UIType::StarGameMain_English), first);
    scene.Destroy(*first);
    scene.Tick(16667);
    engine::Node* again = views->GetSingleUI(UIType::StarGameMain_English);
    ASSERT_NE(again, nullptr);
    // Compares the name rather than expecting a different pointer, because a new node may be given
    // the freed address.
    EXPECT_EQ(again->Name(), "StarGameMainView_English");
    EXPECT_EQ(views->GetSingleUI(UIType::StarGameMain_English), again);
}

TEST_F(ViewStack, AMissingViewLayoutIsLoggedAndSkipped) {
    struct HighScoreContext : BaseContext {
        HighScoreContext() : BaseContext(UIType::HighScore) {}
    };
    EXPECT_EQ(views->GetSingleUI(UIType::HighScore), nullptr);
    ContextManager stack(*views);
    stack.Push(std::make_shared<HighScoreContext>());  // no layout: the push still records the context
    // The main menu from the constructor plus the context without a view make two.
    EXPECT_EQ(stack.Depth(), 2u);
}

TEST(UIType, NamesAndLanguageChoice) {
    EXPECT_EQ(UIType::StarGameMain_Arab.Name, "StarGameMainView_Arab");
    EXPECT_EQ(UIType::StarGameMain_Arab.ToString(), "path : View/StarGameMainView_Arab name : StarGameMainView_Arab");
    // The name is the part after the slash; with no slash it is the whole path.
    EXPECT_EQ(UIType("NoSlash").Name, "NoSlash");
    struct Case { Language language; const UIType* board; };
    for (Case c : {Case{Language::Indonesian, &UIType::StarGameMain}, {Language::Arabic, &UIType::StarGameMain_Arab},
                   {Language::English, &UIType::StarGameMain_English}, {Language::Russia, &UIType::StarGameMain_Russia},
                   {Language::Malayan, &UIType::StarGameMain_Malayan}, {Language::Thai, &UIType::StarGameMain_Thai}}) {
        // Compares addresses, so BoardFor must return the static UIType itself and not an equal
        // copy.
        EXPECT_EQ(&UIType::BoardFor(c.language), c.board) << LanguageName(c.language);
    }
}
