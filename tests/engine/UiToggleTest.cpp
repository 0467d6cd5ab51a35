/*
 * Clicks toggles through PointerInput, or sets them from code, and checks their values, their
 * marks and the order of their callbacks. Tabs builds three toggles under one ToggleGroup, sums up
 * their state as a short string and logs value changes in a journal. The last test covers a toggle
 * without a group.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;

namespace {

// Tabs (ToggleGroup)
//   A, B, C (Toggle, group "..", mark "Mark")
//     Mark
struct Tabs {
    // The scene must come before the input, which is built on its root. It also owns the nodes
    // that group and tab point into.
    Scene scene;
    PointerInput input{scene.Root()};
    std::vector<std::string> journal;
    ToggleGroup* group = nullptr;
    Toggle* tab[3] = {};

    // The vector needs at least three entries, one for each tab.
    explicit Tabs(std::vector<bool> on, bool allowSwitchOff = false) {
        auto tabs = std::make_unique<Node>("Tabs");
        group = &tabs->AddComponent<ToggleGroup>();
        group->allowSwitchOff = allowSwitchOff;
        for (int i = 0; i < 3; ++i) {
            std::string name(1, static_cast<char>('A' + i));
            Node& n = tabs->CreateChild(name);
            n.CreateChild("Mark");
            Toggle& t = n.AddComponent<Toggle>(on[static_cast<std::size_t>(i)], "Mark", "..");
            // The callback keeps this, so a Tabs object must stay where it was built. The name is
            // captured by value because it ends with the loop pass.
            t.onValueChanged = [this, name](bool v) { journal.push_back(name + (v ? " on" : " off")); };
            tab[i] = &t;
        }
        // The tree is put into the scene last, when the group, marks and callbacks are all in
        // place.
        scene.Root().AddChild(std::move(tabs));
    }

    // "A-C": which toggles are on, and whether each mark shows the same.
    std::string State() const {
        std::string s;
        for (const Toggle* t : tab) {
            bool mark = t->GetNode().Find("Mark")->ActiveSelf();
            // A letter means on with its mark shown and "-" means off with it hidden. The
            // mismatches are "?" for on without a mark and "!" for off with one.
            s += t->IsOn() ? (mark ? t->GetNode().Name() : "?") : (mark ? "!" : "-");
        }
        return s;
    }

    ClickResult Click(const char* path) { return input.ClickPath(std::string("Tabs/") + path); }
};

}  // namespace

TEST(ToggleGroup, KeepsAtMostOneOnAndShowsItsMark) {
    Tabs tabs({true, false, false});
    EXPECT_EQ(tabs.State(), "A--");
    EXPECT_EQ(tabs.Click("B"), ClickResult::Clicked);
    EXPECT_EQ(tabs.State(), "-B-");
    // The old choice reports off before the new one reports on.
    EXPECT_EQ(tabs.journal, (std::vector<std::string>{"A off", "B on"}));
    EXPECT_EQ(tabs.group->ActiveToggle(), tabs.tab[1]);

    tabs.journal.clear();
    tabs.Click("B");
    EXPECT_EQ(tabs.State(), "-B-") << "without allowSwitchOff the choice stays";
    EXPECT_TRUE(tabs.journal.empty());

    tabs.tab[2]->SetIsOn(true);
    EXPECT_EQ(tabs.State(), "--C") << "turning one on from code also switches the others off";
}

TEST(ToggleGroup, AllowSwitchOffLetsTheChoiceGo) {
    Tabs tabs({false, true, false}, true);
    tabs.Click("B");
    EXPECT_EQ(tabs.State(), "---");
    EXPECT_FALSE(tabs.group->AnyTogglesOn());
    tabs.Click("C");
    // Switching all off still calls back, hence the "C off" in the journal.
    tabs.group->SetAllTogglesOff();
    EXPECT_EQ(tabs.State(), "---");
    EXPECT_EQ(tabs.journal, (std::vector<std::string>{"B off", "C on", "C off"}));
}

TEST(ToggleGroup, TheLastToggleToJoinSwitchedOnWins) {
    // A and C both start on. C is the later child, so it joins after A and switches it off.
    Tabs tabs({true, false, true});
    EXPECT_EQ(tabs.State(), "--C");
}

TEST(ToggleGroup, DisabledTogglesLeaveTheGroup) {
    Tabs tabs({true, false, false});
    // Hiding A takes it out of the group but keeps its value, so turning B on does not touch it.
    // When A returns still on, B has to give way.
    tabs.tab[0]->GetNode().SetActive(false);
    tabs.Click("B");
    EXPECT_TRUE(tabs.tab[0]->IsOn()) << "a hidden toggle is no longer part of the choice";
    tabs.tab[0]->GetNode().SetActive(true);
    EXPECT_EQ(tabs.State(), "A--") << "it joins again switched on, and wins";
}

TEST(Toggle, OnItsOwnAClickFlipsIt) {
    Scene scene;
    PointerInput input(scene.Root());
    Node& n = scene.Root().CreateChild("Sound");
    Node& mark = n.CreateChild("Check");
    // No group path is given here, so a second click may switch it off again.
    Toggle& t = n.AddComponent<Toggle>(true, "Check");
    std::vector<bool> seen;
    t.onValueChanged = [&](bool v) { seen.push_back(v); };
    EXPECT_TRUE(mark.ActiveSelf());
    input.Click(n);
    EXPECT_FALSE(t.IsOn());
    EXPECT_FALSE(mark.ActiveSelf());
    input.Click(n);
    // The second click had turned it on. This call updates the value and the mark but adds nothing
    // to seen.
    t.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(mark.ActiveSelf());
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    t.interactable = false;
    EXPECT_EQ(input.Click(n), ClickResult::NotInteractable);
    EXPECT_FALSE(t.IsOn());
}
