// A card's turn: two half-turns of mTime, within a frame, the same for every
// turn, on the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <vector>

#include "bonus/CardTurnOver.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"

using engine::Micros;

namespace {

// One frame at 60 per second in microseconds, rounded up from 16666.67.
constexpr Micros kFrame = 16667;

// Members are built from top to bottom: the scene comes before its nodes, and both faces exist
// before the component is added to the card. Keep that order when adding members.
struct CardScene {
    engine::Scene scene;
    engine::Node& card = scene.Root().CreateChild("Card");
    engine::Node& front = card.CreateChild("Front");
    engine::Node& back = card.CreateChild("Back");
    CardTurnOver& turn = card.AddComponent<CardTurnOver>();

    // One frame passes before a test looks, so the faces are read after the component's first
    // tick.
    CardScene() { scene.Tick(kFrame); }
    // Frames until the turn is over and the face turned to is flat.
    Micros TurnTime(engine::Node& to) {
        const Micros start = scene.GetClock().Now();
        // Both conditions count: the flag must be clear and the face turned to must have reached
        // full width.
        while (turn.isActive || std::abs(to.scale.x - 1.0f) > 1e-4f) {
            scene.Tick(kFrame);
            // A turn that never ends leaves the loop after 2 s, so the test fails on its checks
            // instead of hanging.
            if (scene.GetClock().Now() - start > 2000000) break;
        }
        return scene.GetClock().Now() - start;
    }
};

}  // namespace

TEST(CardTurnOver, EveryTurnTakesTwoHalfTurnsWithinAFrame) {
    CardScene s;
    EXPECT_FLOAT_EQ(s.front.scale.x, 1.0f);
    EXPECT_NEAR(s.back.scale.x, 0.0f, 1e-4f);
    struct Step {
        const char* name;
        bool toBack;
    };
    Micros first = -1;
    for (const Step& step : {Step{"to the back", true}, Step{"to the front", false}, Step{"to the back again", true}}) {
        SCOPED_TRACE(step.name);
        step.toBack ? s.turn.StartBack() : s.turn.StartFront();
        EXPECT_TRUE(s.turn.isActive);
        engine::Node& to = step.toBack ? s.back : s.front;
        engine::Node& from = step.toBack ? s.front : s.back;
        const Micros took = s.TurnTime(to);
        // Two half-turns of 0.3 s; the second starts in the frame that counts the first past its end.
        EXPECT_GE(took, 600000 - kFrame);
        // In whole frames, 35 (583345) and 36 (600012) fit between the limits 583333 and 616667,
        // while 37 (616679) does not.
        EXPECT_LE(took, 600000 + kFrame);
        if (first < 0) first = took;
        // Exact equality, tighter than the limits above: a later turn that is a single frame
        // longer or shorter fails here.
        EXPECT_EQ(took, first) << "every turn as long as the first";
        EXPECT_EQ(s.turn.mCardState, step.toBack ? CardTurnOver::CardState::Back : CardTurnOver::CardState::Front);
        EXPECT_NEAR(from.scale.x, 0.0f, 1e-4f) << "the other face is edge-on";
        EXPECT_FALSE(from.ActiveSelf()) << "and hidden: a text edge-on still drew a sliver";
        EXPECT_TRUE(to.ActiveSelf());
        EXPECT_FLOAT_EQ(s.turn.mTime, 0.3f) << "the next turn counts the same half-turn";
    }
}

TEST(CardTurnOver, APressDuringATurnOrToTheShownSideChangesNothing) {
    CardScene s;
    s.turn.StartFront();
    EXPECT_FALSE(s.turn.isActive) << "the front is shown already";
    s.turn.StartBack();
    s.scene.Tick(kFrame);
    // The turn to the back is one frame old here. Were this press taken, the card would not end on
    // its back as checked below.
    s.turn.StartFront();
    s.TurnTime(s.back);
    EXPECT_EQ(s.turn.mCardState, CardTurnOver::CardState::Back);
    EXPECT_NEAR(s.front.scale.x, 0.0f, 1e-4f);
}

TEST(CardTurnOver, ADealShowsAFaceDrawnFromTheSeededRandom) {
    // Each call builds a new card and generator, so two deals have only the seed in common.
    auto deal = [](std::uint64_t seed) {
        CardScene s;
        engine::Random rng(seed);
        std::vector<CardTurnOver::CardState> faces;
        for (int i = 0; i < 32; ++i) {
            s.turn.Init(rng);
            faces.push_back(s.turn.mCardState);
            const bool back = s.turn.mCardState == CardTurnOver::CardState::Back;
            // No frame runs between Init and these checks, so Init itself has to set both faces.
            EXPECT_NEAR(s.front.scale.x, back ? 0.0f : 1.0f, 1e-4f) << "the face dealt is flat, the other edge-on";
            EXPECT_NEAR(s.back.scale.x, back ? 1.0f : 0.0f, 1e-4f);
        }
        return faces;
    };
    const std::vector<CardTurnOver::CardState> faces = deal(7);
    EXPECT_EQ(deal(7), faces) << "the same seed deals the same faces";
    // Equal lists alone would also pass if every deal gave the same face, so both must turn up
    // among the 32.
    EXPECT_NE(std::ranges::count(faces, CardTurnOver::CardState::Back), 0);
    EXPECT_NE(std::ranges::count(faces, CardTurnOver::CardState::Front), 0);

    // A deal during a turn ends it.
    CardScene s;
    engine::Random rng(3);
    // Turns towards the side not shown, because a start towards the shown side is ignored and
    // would leave no turn to interrupt.
    s.turn.mCardState == CardTurnOver::CardState::Front ? s.turn.StartBack() : s.turn.StartFront();
    ASSERT_TRUE(s.turn.isActive);
    s.turn.Init(rng);
    EXPECT_FALSE(s.turn.isActive);
}
