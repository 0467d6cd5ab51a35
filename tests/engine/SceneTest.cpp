#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// Microseconds, about a sixtieth of a second.
constexpr Micros kFrame = 16667;

// Records its hooks into a shared journal.
class Recorder : public Component {
public:
    // Keeps a reference to the journal, so the journal has to be declared before the scene that
    // owns the component. The tag tells apart recorders that share it.
    Recorder(std::vector<std::string>& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}

protected:
    void Awake() override { journal_.push_back(tag_ + ".Awake"); }
    void OnEnable() override { journal_.push_back(tag_ + ".OnEnable"); }
    void Start() override { journal_.push_back(tag_ + ".Start"); }
    void Update(float) override { journal_.push_back(tag_ + ".Update"); }
    void OnDisable() override { journal_.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { journal_.push_back(tag_ + ".OnDestroy"); }

private:
    std::vector<std::string>& journal_;
    std::string tag_;
};

}  // namespace

TEST(Scene, LifecycleHooksRunInTheUsualOrder) {
    std::vector<std::string> journal;  // outlives the scene, whose teardown still records
    Scene scene;
    auto tree = std::make_unique<Node>("A");
    tree->AddComponent<Recorder>(journal, "A");
    tree->CreateChild("B").AddComponent<Recorder>(journal, "B");
    // The tree is built apart from the scene and stays silent until this call, which wakes and
    // enables A before its child B.
    Node& a = scene.Root().AddChild(std::move(tree));
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));

    journal.clear();
    scene.Tick(kFrame);
    // Both Starts come before the first Update, so an Update can count on its neighbours having
    // started.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Start", "B.Start", "A.Update", "B.Update"}));

    journal.clear();
    a.SetActive(false);
    scene.Tick(kFrame);
    a.SetActive(true);
    // The hooks fire inside SetActive, and the tick between the two calls adds nothing because the
    // whole subtree is off. Awake is not repeated, and the next tick below shows no second Start
    // either.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.OnDisable", "B.OnDisable", "A.OnEnable", "B.OnEnable"}));

    journal.clear();
    scene.Destroy(a);
    EXPECT_NE(scene.Root().Find("A"), nullptr) << "destruction waits for the end of the frame";
    scene.Tick(kFrame);
    // Both nodes still update in the frame that ends them. After that the whole subtree is
    // disabled before its first OnDestroy runs.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Update", "B.Update", "A.OnDisable", "B.OnDisable",
                                                 "A.OnDestroy", "B.OnDestroy"}));
    EXPECT_EQ(scene.Root().Find("A"), nullptr);
}

namespace {
// A component without an Update of its own, as pictures and texts are.
class Plain : public Component {};

// A child of `parent` with nothing of its own to update.
Node& PlainChild(Node& parent, std::string name) {
    Node& child = parent.CreateChild(std::move(name));
    child.AddComponent<Plain>();
    return child;
}

// Adds an updating component to a node of another subtree during its own Update, once.
class Grafter : public Component {
public:
    // The target node is held by reference, so it has to outlive this component.
    Grafter(Node& target, std::vector<std::string>& journal) : target_(target), journal_(journal) {}

protected:
    void Update(float) override {
        if (done_) return;
        done_ = true;
        target_.CreateChild("Grafted").AddComponent<Recorder>(journal_, "G");
    }

private:
    Node& target_;
    std::vector<std::string>& journal_;
    bool done_ = false;
};
}  // namespace

// The frame walk leaves out subtrees with nothing to update, and finds them again
// when an updating component arrives there: added between frames, during the
// walk (behind it, in a subtree it already passed), or moved in with its node.
TEST(Scene, SubtreesWithoutUpdatesAreSkippedUntilSomethingThatUpdatesArrives) {
    std::vector<std::string> journal;
    Scene scene;
    Node& still = PlainChild(scene.Root(), "Still");
    Node& deep = PlainChild(still, "Deep");
    scene.Tick(kFrame);
    scene.Tick(kFrame);

    deep.CreateChild("Late").AddComponent<Recorder>(journal, "L");
    scene.Tick(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"L.Awake", "L.OnEnable", "L.Start", "L.Update"}));

    Node& lonely = PlainChild(scene.Root(), "Lonely");
    scene.Tick(kFrame);
    scene.Root().CreateChild("Later").AddComponent<Grafter>(lonely, journal);
    journal.clear();
    scene.Tick(kFrame);  // Lonely was walked before Later grafts onto it
    scene.Tick(kFrame);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"L.Update", "G.Awake", "G.OnEnable", "G.Start", "L.Update", "G.Update"}));

    Node& away = scene.Root().CreateChild("Away");
    away.AddComponent<Recorder>(journal, "M");
    Node& bare = scene.Root().CreateChild("Bare");
    scene.Tick(kFrame);
    away.SetParent(bare);
    journal.clear();
    scene.Tick(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"L.Update", "G.Update", "M.Update"}));
}

// Hidden parts are left out of the frame walk (a board piece's hidden marks,
// closed dialogs), and what updates in them updates again once they show:
// hidden at any depth under parts that do not update, or hidden with them.
TEST(Scene, WhatUpdatesInAHiddenPartUpdatesAgainWhenItShows) {
    std::vector<std::string> journal;
    Scene scene;
    Node& piece = PlainChild(scene.Root(), "Piece");
    Node& mark = piece.CreateChild("Mark");
    mark.CreateChild("Inner").AddComponent<Recorder>(journal, "M");
    Node& dialog = PlainChild(scene.Root(), "Dialog");
    dialog.CreateChild("Panel").AddComponent<Recorder>(journal, "D");
    scene.Tick(kFrame);
    mark.SetActive(false);
    dialog.SetActive(false);
    scene.Tick(kFrame);
    scene.Tick(kFrame);
    journal.clear();
    scene.Tick(kFrame);
    EXPECT_TRUE(journal.empty());

    mark.SetActive(true);
    scene.Tick(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"M.OnEnable", "M.Update"}));
    journal.clear();
    dialog.SetActive(true);
    scene.Tick(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"D.OnEnable", "M.Update", "D.Update"}));

    // Hidden before it ever updated, under a part the walk leaves out.
    Node& quiet = PlainChild(scene.Root(), "Quiet");
    Node& late = quiet.CreateChild("Late");
    late.SetActive(false);
    late.AddComponent<Recorder>(journal, "L");
    scene.Tick(kFrame);
    scene.Tick(kFrame);
    journal.clear();
    late.SetActive(true);
    scene.Tick(kFrame);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"L.Awake", "L.OnEnable", "L.Start", "M.Update", "D.Update", "L.Update"}));
}

TEST(Scene, InactiveNodeAwakesOnlyWhenFirstActivated) {
    std::vector<std::string> journal;  // outlives the scene, whose teardown still records
    Scene scene;
    auto tree = std::make_unique<Node>("Hidden");
    tree->SetActive(false);
    tree->AddComponent<Recorder>(journal, "H");
    Node& hidden = scene.Root().AddChild(std::move(tree));
    scene.Tick(kFrame);
    // An inactive node in the scene gets no hook at all, not even Awake. Its first activation
    // makes up for that in the usual order.
    EXPECT_TRUE(journal.empty());
    hidden.SetActive(true);
    scene.Tick(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"H.Awake", "H.OnEnable", "H.Start", "H.Update"}));
}

TEST(Scene, FindFollowsSlashSeparatedPaths) {
    Scene scene;
    Node& a = scene.Root().CreateChild("A");
    Node& c = a.CreateChild("B").CreateChild("C");
    EXPECT_EQ(scene.Root().Find("A/B/C"), &c);
    EXPECT_EQ(a.Find("B/C"), &c);
    EXPECT_EQ(scene.Root().Find("A/X/C"), nullptr);
    // An empty path means the node itself. Path below leaves out the root, so what it returns can
    // be passed to the root's Find.
    EXPECT_EQ(scene.Root().Find(""), &scene.Root());
    EXPECT_EQ(c.Path(), "A/B/C");
}

TEST(Scene, DelayedDestroyAndWeakReferences) {
    Scene scene;
    Node& n = scene.Root().CreateChild("Piece");
    NodeRef ref = n.Ref();
    scene.Destroy(n, 0.5);
    // 29 frames make 483343 microseconds, short of the half second; the 30th brings 500010 and the
    // node goes. From then on n dangles, which is why the test asks the weak reference.
    for (int i = 0; i < 29; ++i) scene.Tick(kFrame);  // 0.483 s
    EXPECT_TRUE(ref);
    scene.Tick(kFrame);
    EXPECT_FALSE(ref);
}

TEST(Scene, ADestroyAskedForShowsAtOnceAndHappensAtTheEndOfTheFrame) {
    Scene scene;
    Node& n = scene.Root().CreateChild("Dialog");
    NodeRef ref = n.Ref();
    scene.Destroy(n, 0.5);
    EXPECT_FALSE(n.DestroyRequested()) << "a delayed destroy is not asked for yet";
    scene.Tick(kFrame);
    Node& m = scene.Root().CreateChild("Other");
    scene.Destroy(m);
    EXPECT_TRUE(m.DestroyRequested());
    EXPECT_FALSE(m.IsDestroying()) << "it still takes part in this frame";
    EXPECT_TRUE(m.IsLive());
}

TEST(Scene, ChildKeepsLocalLayoutUnderNewParent) {
    Scene scene;
    Node& left = scene.Root().CreateChild("Left");
    left.rect.anchoredPosition = {-300, 0};
    Node& right = scene.Root().CreateChild("Right");
    right.rect.anchoredPosition = {300, 0};
    Node& child = left.CreateChild("Child");
    child.rect.anchoredPosition = {10, 20};
    // The root's origin is its centre, so the child lies at -300 + 10 = -290. Under the right node
    // the same local offset gives 300 + 10 = 310.
    EXPECT_EQ(child.WorldPosition(), (Vec2{-290, 20}));
    child.SetParent(right);
    EXPECT_EQ(child.rect.anchoredPosition, (Vec2{10, 20}));
    EXPECT_EQ(child.WorldPosition(), (Vec2{310, 20}));
}

TEST(Scene, AnchorsPlaceAndStretchInTheParentRect) {
    Scene scene;  // root: 1080 x 1920, world origin at its centre
    Node& topLeft = scene.Root().CreateChild("TopLeft");
    topLeft.rect.anchorMin = topLeft.rect.anchorMax = {0, 1};
    topLeft.rect.pivot = {0, 1};
    topLeft.rect.sizeDelta = {200, 100};
    topLeft.rect.anchoredPosition = {20, -30};
    // The anchor is the root's top left corner, (-540, 960), and the offset (20, -30) moves it to
    // (-520, 930). This is where the pivot lies, here the node's own top left corner.
    EXPECT_EQ(topLeft.WorldPosition(), (Vec2{-520, 930}));

    Node& stretch = scene.Root().CreateChild("Stretch");
    stretch.rect.anchorMin = {0, 0};
    stretch.rect.anchorMax = {1, 1};
    stretch.rect.sizeDelta = {-40, -40};
    // With anchors on opposite corners sizeDelta is added to the parent's size: 1080 - 40 = 1040
    // and 1920 - 40 = 1880. SetSize below takes the final size instead, so it has to allow for
    // that span.
    EXPECT_EQ(stretch.Size(), (Vec2{1040, 1880}));
    stretch.SetSize({500, 500});
    EXPECT_EQ(stretch.Size(), (Vec2{500, 500}));

    Node& moved = scene.Root().CreateChild("Moved");
    moved.SetWorldPosition({100, -50});
    EXPECT_EQ(moved.WorldPosition(), (Vec2{100, -50}));
}
