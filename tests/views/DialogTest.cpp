// The dialog host and the dialog base: opening by name with the language's
// variant, reuse, bound controls, host callbacks that go with their dialog,
// and a missing node logged once.
#include <gtest/gtest.h>

#include <algorithm>

#include "../ServicesFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "host/HostCallbacks.h"
#include "host/T.h"
#include "views/Dialog.h"
#include "views/DialogHost.h"

namespace {

// A dialog with two buttons and one host callback.
class RatingDialog : public Dialog {
public:
    // The path names the node that the base scales when the dialog opens and closes.
    RatingDialog() : Dialog("Panel") {}
    int rated = 0;
    std::string answer;

protected:
    // Runs when the layout's component comes alive. Paths are relative to the dialog's own node,
    // and a path that isn't found is logged rather than fatal.
    void Awake() override {
        Bind("Panel/Rate", &RatingDialog::Rate);
        Bind("Panel/Later", &RatingDialog::Later, Click::Silent);
        // The callback captures this, so it must not outlive the dialog. It also reads the first
        // argument without checking, so whatever is posted to it needs at least one.
        Subscribe("RateCallback", [this](const HostCallbacks::Args& args) { answer = args[0]; });
    }

private:
    void Rate() { ++rated; }
    void Later() { ClosePanel(); }
};

// A dialog the board's back key reaches while it is shown.
class RulesDialog : public Dialog {
public:
    // While the dialog is shown, T::panelManger holds this value, and the host uses it to find
    // which dialog the back key should close.
    int BackKeyMarker() const override { return BoardDialogs::kBackKeyExplain; }
};

// Its layout, for every language, from the shared prefabs.
constexpr const char* kLayout = R"(
{"include": "Prefab/DialogFrame", "name": "RatingDialog", "components": [{"type": "RatingDialog"}], "children": [
  {"include": "Prefab/DialogPanel", "overrides": {"Title": {"Text": {"text": "Rate us"}}}, "children": [
    {"include": "Prefab/Button", "name": "Rate", "pos": [0, -80], "overrides": {"Label": {"Text": {"text": "Rate"}}}},
    {"include": "Prefab/Button", "name": "Later", "pos": [0, -260], "overrides": {"Label": {"Text": {"text": "Later"}}}}]}]})";

// The scene, layouts and assets come from the ServicesFixture base, which is built before these
// members, so the canvas and the host can use them in their initializers.
struct Dialogs : ServicesFixture, ::testing::Test {
    HostCallbacks callbacks;
    std::string variant;
    engine::Node& canvas = scene.Root().CreateChild("Canvas");
    // The variant is read through the function at each opening, so a test changes the language by
    // assigning the string before it calls Open.
    DialogHost host{canvas, layouts, assets, [this] { return variant; }};
    std::vector<std::string> errors;
    // Declared after errors because the listener writes into that list. From here on, errors
    // logged during setup are collected too.
    int listener = engine::Log::AddListener([this](const engine::LogMessage& m) {
        if (m.type == engine::LogType::Error) errors.push_back(m.message);
    });

    Dialogs() {
        // The instance has to be in place before a dialog is opened, because Awake subscribes to
        // it.
        HostCallbacks::SetInstance(&callbacks);
        registry.Register<RatingDialog>("RatingDialog");
        registry.Register<RulesDialog>("RulesDialog");
        dir.LinkGameAssets("Prefab");
        dir.Write("View/Dialog/RatingDialog.json", kLayout);
        dir.Write("View/Dialog/RatingDialog_Arab.json",
                  R"({"extends": "View/Dialog/RatingDialog", "mirror": true, "overrides": {"Panel/Title": {"Text": {"text": "قيمنا"}}}})");
        dir.Write("View/Dialog/RulesDialog.json", R"({"name": "RulesDialog", "components": [{"type": "RulesDialog"}]})");
        T::soundsOn = true;
        // T's values are static and outlive a test, so the marker is reset both here and in the
        // destructor. Otherwise one test's open dialog would affect the next.
        T::panelManger = BoardDialogs::kNoBackKeyDialog;
    }
    // The body runs before the members are destroyed, so the listener is removed while its list
    // still exists, and the instance is cleared before callbacks goes away.
    ~Dialogs() override {
        engine::Log::RemoveListener(listener);
        HostCallbacks::SetInstance(nullptr);
        T::panelManger = BoardDialogs::kNoBackKeyDialog;
    }
    RatingDialog* Rating() { return host.Get<RatingDialog>("RatingDialog"); }
    // Calls the handler directly, without a pointer or a hit test, so a button can be pressed
    // while its panel is still at scale 0. The path must exist.
    void Press(const std::string& path) { canvas.Find("RatingDialog/" + path)->GetComponent<engine::Button>()->onClick(); }
    std::string Title() { return canvas.Find("RatingDialog/Panel/Title")->GetComponent<engine::Text>()->text; }
};

}  // namespace

TEST_F(Dialogs, OpenMakesTheLanguagesVariantOrTheBaseAndReusesTheDialogUntilItIsGone) {
    struct Case { const char* variant; const char* title; };
    // No English layout is written, so that case has to fall back to the base one. Only Arab has a
    // file of its own, which replaces the title.
    for (Case c : {Case{"", "Rate us"}, {"English", "Rate us"}, {"Arab", "قيمنا"}}) {
        variant = c.variant;
        engine::Node* made = host.Open("RatingDialog");
        ASSERT_NE(made, nullptr) << c.variant;
        EXPECT_EQ(made->Parent(), &canvas);
        EXPECT_EQ(Title(), c.title) << c.variant;
        RunSeconds(0.5);
        Press("Panel/Later");
        RunSeconds(0.5);
        EXPECT_FALSE(made->ActiveSelf()) << "closing hides the dialog";
        EXPECT_EQ(host.Open("RatingDialog"), made) << "reopened, not made again";
        EXPECT_TRUE(made->ActiveSelf());
        // Without this the next case would get the same dialog back with the old language's title.
        // The node goes only at the tick that follows.
        scene.Destroy(*made);
        scene.Tick(16667);
        EXPECT_EQ(host.Find("RatingDialog"), nullptr);
    }
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Dialogs, AReopenedDialogIsDrawnOverTheOnesOpenedSinceItWasMade) {
    dir.Write("View/Dialog/OtherDialog.json", R"({"include": "Prefab/DialogFrame", "name": "OtherDialog"})");
    engine::Node* rating = host.Open("RatingDialog");
    engine::Node* other = host.Open("OtherDialog");
    ASSERT_TRUE(rating && other);
    EXPECT_GT(other->SiblingIndex(), rating->SiblingIndex());
    // Opening a dialog that already exists returns the same node but moves it behind its siblings
    // in order, and later siblings are drawn on top.
    EXPECT_EQ(host.Open("RatingDialog"), rating);
    EXPECT_GT(rating->SiblingIndex(), other->SiblingIndex());
}

TEST_F(Dialogs, ThePanelPopsInWhenShownAndOutBeforeItHides) {
    engine::Node* panel = host.Open("RatingDialog")->Find("Panel");
    EXPECT_FLOAT_EQ(panel->scale.x, 0.0f);
    RunSeconds(0.45);
    EXPECT_FLOAT_EQ(panel->scale.x, 1.0f);
    bool hidden = false;
    // The function passed in runs once the closing animation has ended, not when the close is
    // requested. Until then IsOpen stays true, so 0.3 s is still too early and 0.45 s is enough.
    Rating()->ClosePanel([&] { hidden = true; });
    RunSeconds(0.3);
    EXPECT_FALSE(hidden) << "still popping out";
    EXPECT_TRUE(Rating()->IsOpen());
    RunSeconds(0.15);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(Rating()->IsOpen());
}

TEST_F(Dialogs, BoundControlsCallTheirMembersWithTheClickSoundUnlessSilent) {
    host.Open("RatingDialog");
    // Taking the sounds also empties the list, so a sound from the opening is not counted among
    // the clicks.
    sound.TakePlayed();
    Press("Panel/Rate");
    Press("Panel/Rate");
    EXPECT_EQ(Rating()->rated, 2);
    EXPECT_EQ(sound.TakePlayed().size(), 2u);
    Press("Panel/Later");
    EXPECT_TRUE(sound.TakePlayed().empty());
}

TEST_F(Dialogs, HostCallbacksReachTheDialogByItsNameAndGoWithIt) {
    engine::Node* made = host.Open("RatingDialog");
    // Post only queues the message. The dialog's function runs inside DeliverPending, so the
    // answer can't be checked before that call.
    callbacks.Post("RatingDialog", "RateCallback", {"suss"});
    callbacks.DeliverPending();
    EXPECT_EQ(Rating()->answer, "suss");
    scene.Destroy(*made);
    scene.Tick(16667);
    EXPECT_FALSE(callbacks.Has("RatingDialog", "RateCallback"));

    // Reopened while the old one is still going (it goes at the end of the frame):
    // the old one's leaving keeps the new one's callback.
    engine::Node* older = host.Open("RatingDialog");
    scene.Destroy(*older);
    engine::Node* newer = host.Open("RatingDialog");
    // A dialog already marked for destruction must not be reused. Both dialogs subscribe under the
    // same name, so the old one may remove only its own entry when it goes.
    ASSERT_NE(newer, older);
    scene.Tick(16667);
    EXPECT_TRUE(callbacks.Has("RatingDialog", "RateCallback"));
    callbacks.Post("RatingDialog", "RateCallback", {"NoAd"});
    callbacks.DeliverPending();
    EXPECT_EQ(Rating()->answer, "NoAd");
}

TEST_F(Dialogs, AMissingNodeIsLoggedOnceAndAMissingLayoutOpensNothing) {
    // The layout has a panel but neither button, so both bindings fail. Only messages that mention
    // Panel/Rate are counted, and opening it a second time must not add another.
    dir.Write("View/Dialog/BareDialog.json", R"({"components": [{"type": "RatingDialog"}], "children": [{"name": "Panel"}]})");
    host.Open("BareDialog");
    RunSeconds(0.5);
    // Closed in code, since the Later button that would do it is missing here.
    host.Get<RatingDialog>("BareDialog")->ClosePanel();
    RunSeconds(0.5);
    host.Open("BareDialog");
    const auto missing = std::count_if(errors.begin(), errors.end(),
                                       [](const std::string& e) { return e.find("Panel/Rate") != std::string::npos; });
    EXPECT_EQ(missing, 1);
    // Clears the messages about missing nodes, so that the last check can pass only through an
    // error about the missing layout.
    errors.clear();
    EXPECT_EQ(host.Open("NoSuchDialog"), nullptr);
    EXPECT_FALSE(errors.empty());
}

TEST_F(Dialogs, ADialogHoldsItsBackKeyMarkerWhileShownAndTheBackKeyClosesIt) {
    engine::Node* rules = host.Open("RulesDialog");
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(T::panelManger, BoardDialogs::kBackKeyExplain);
    EXPECT_EQ(host.ShownWithBackKey(BoardDialogs::kBackKeyExplain), rules->GetComponent<Dialog>());
    EXPECT_EQ(host.ShownWithBackKey(BoardDialogs::kBackKeyWithdrawal), nullptr);
    host.Open("RatingDialog");
    EXPECT_EQ(T::panelManger, BoardDialogs::kBackKeyExplain) << "a dialog without a marker leaves it";

    // No time passes before the next check: this dialog's layout has no panel to animate, so it
    // must hide and give up its marker at once.
    host.ShownWithBackKey(BoardDialogs::kBackKeyExplain)->OnBackKey();
    EXPECT_FALSE(rules->ActiveSelf());
    EXPECT_EQ(T::panelManger, BoardDialogs::kNoBackKeyDialog);
    EXPECT_EQ(host.ShownWithBackKey(BoardDialogs::kBackKeyExplain), nullptr) << "a hidden dialog is not reached";
}

TEST_F(Dialogs, AHiddenOrDestroyedDialogGivesUpOnlyItsOwnMarker) {
    struct Case { const char* what; int markerSince; int left; };
    for (Case c : {Case{"nothing opened since", BoardDialogs::kBackKeyExplain, BoardDialogs::kNoBackKeyDialog},
                   {"another's marker since", BoardDialogs::kBackKeyWithdrawal, BoardDialogs::kBackKeyWithdrawal}}) {
        SCOPED_TRACE(c.what);
        for (bool destroyed : {false, true}) {
            engine::Node* rules = host.Open("RulesDialog");
            // Stands in for another dialog opening later and writing its own marker. In the second
            // case the value is no longer this dialog's, so hiding or destroying it must leave it
            // alone.
            T::panelManger = c.markerSince;
            if (destroyed) {
                scene.Destroy(*rules);
                scene.Tick(16667);
            } else {
                // Hides the node without going through ClosePanel, which shows that the marker is
                // given up on hiding itself. The next pass reopens this same node and then
                // destroys it.
                rules->SetActive(false);
            }
            EXPECT_EQ(T::panelManger, c.left) << (destroyed ? "destroyed" : "hidden");
        }
    }
}
