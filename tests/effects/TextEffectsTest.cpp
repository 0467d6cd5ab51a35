// The text-mesh effects: the wave over a range of characters and the vertical gradient, on meshes of known
// characters, and as components that give a text their modifiers on the virtual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "../ServicesFixture.h"
#include "effects/TextBeat.h"
#include "effects/TextGradient1.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::TextMesh;
using engine::Vec2;

// Row pushes six vertices for a character, two triangles; the slicing and indexing by this
// constant below rely on that number.
constexpr std::size_t kPerCharacter = TextMesh::kVerticesPerCharacter;

// `count` characters side by side, 10 wide and from y = top to y = top + height, all white.
TextMesh Row(std::size_t count, float top = -20.0f, float height = 40.0f) {
    TextMesh mesh;
    for (std::size_t c = 0; c < count; ++c) {
        const float x0 = 10.0f * static_cast<float>(c);
        const float x1 = x0 + 10.0f;
        const float y1 = top + height;
        // The order is top left, top right, bottom right, then bottom right, bottom left, top
        // left, with y growing downwards. Tests index into it: vertex 0 is at the top, vertex 2 at
        // the bottom, and vertex kPerCharacter is the top left of the second character.
        for (Vec2 p : {Vec2{x0, top}, {x1, top}, {x1, y1}, {x1, y1}, {x0, y1}, {x0, top}}) {
            mesh.vertices.push_back({p, Color::White()});
        }
    }
    return mesh;
}

// The modifiers a text draws with this frame, applied to `mesh`.
TextMesh Drawn(const engine::Text& text, TextMesh mesh) {
    engine::DrawCommand slot;
    // A text that draws nothing this frame fills no command, so the mesh comes back as it was laid
    // out.
    if (!text.Draw(engine::Placement{}, slot)) return mesh;
    // The modifiers run in their stored order, each on the result of the one before.
    for (const auto& modifier : std::get<engine::TextDraw>(slot).meshModifiers) modifier->ModifyMesh(mesh);
    return mesh;
}

struct TextEffects : ::testing::Test, ServicesFixture {
    // Members are initialized in declaration order, so node must stay above text, which is added
    // to it.
    engine::Node& node = scene.Root().CreateChild("Title");
    engine::Text& text = node.AddComponent<engine::Text>("Lucky Draw");

    double Now() { return engine::MicrosToSeconds(scene.GetClock().Now()); }
};

}  // namespace

TEST(BeatWave, MovesOnlyTheCharactersOfItsRangeByTheirOwnPhase) {
    struct Case { int start; int end; std::vector<int> moved; };
    // The values are start, end, speed, density and magnitude. Each shape is paired by index with
    // the entry of cases below, so the two arrays must be edited together.
    const BeatWave shapes[] = {{0, 3, 2.0f, 0.5f, 8.0f}, {2, 5, 2.0f, 0.5f, 8.0f}, {4, 4, 2.0f, 0.5f, 8.0f},
                               {-3, 1, 2.0f, 0.5f, 8.0f}, {3, 99, 2.0f, 0.5f, 8.0f}};
    // The end is exclusive, so 4 to 4 moves nothing. A start below 0 or an end past the last
    // character is simply cut to the six characters there are.
    const Case cases[] = {{0, 3, {0, 1, 2}}, {2, 5, {2, 3, 4}}, {4, 4, {}}, {-3, 1, {0}}, {3, 99, {3, 4, 5}}};
    const float t = 0.75f;
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        const TextMesh before = Row(6);
        TextMesh mesh = before;
        for (std::size_t i = 0; i < mesh.Characters(); ++i) {
            // The wave gets one character's vertices at a time together with its index, and the
            // index alone decides both range and phase.
            shapes[k].Characters(std::span(mesh.vertices).subspan(i * kPerCharacter, kPerCharacter), static_cast<int>(i), t);
        }
        for (std::size_t i = 0; i < mesh.Characters(); ++i) {
            const bool inRange = std::find(c.moved.begin(), c.moved.end(), static_cast<int>(i)) != c.moved.end();
            // A sine of the time and the character's place, upwards (towards smaller y), and one unit right.
            const float rise = 8.0f * std::sin(t * 2.0f + 0.5f * static_cast<float>(i));
            for (std::size_t v = 0; v < kPerCharacter; ++v) {
                const Vec2 was = before.vertices[i * kPerCharacter + v].position;
                const Vec2 is = mesh.vertices[i * kPerCharacter + v].position;
                // For character 2 the phase is 0.75 * 2 + 0.5 * 2 = 2.5, its sine is about 0.6 and
                // the rise about 4.8, so a top vertex moves from y -20 to about -24.8.
                const Vec2 expected = inRange ? Vec2{was.x + 1.0f, was.y - rise} : was;
                EXPECT_FLOAT_EQ(is.x, expected.x) << "range [" << c.start << ", " << c.end << ") character " << i;
                EXPECT_FLOAT_EQ(is.y, expected.y) << "range [" << c.start << ", " << c.end << ") character " << i;
            }
        }
    }
}

TEST_F(TextEffects, TheWaveFollowsTheClockEveryFrameAndLeavesWithItsComponent) {
    TextBeat& beat = node.AddComponent<TextBeat>();
    beat.StartIndex = 0;
    beat.EndIndex = 1;
    beat.Speed = 3.0f;
    // Zero density removes the character's place from the phase, which leaves only the clock to
    // check.
    beat.Density = 0.0f;
    beat.Magnitude = 10.0f;
    // Forty frames are about 0.67 s, or 2 radians at speed 3, so the wave is followed past its
    // crest at about 1.57 and partly down again.
    for (int frame = 0; frame < 40; ++frame) {
        scene.Tick(16667);
        const float t = static_cast<float>(Now());
        const TextMesh mesh = Drawn(text, Row(2));
        EXPECT_NEAR(mesh.vertices[0].position.y, -20.0f - 10.0f * std::sin(3.0f * t), 1e-4) << "at " << t << " s";
        EXPECT_EQ(mesh.vertices[kPerCharacter].position, (Vec2{10.0f, -20.0f})) << "outside the range";
    }
    node.SetActive(false);
    EXPECT_FALSE(text.HasMeshModifiers()) << "a hidden wave leaves the text as laid out";
    node.SetActive(true);
    // One frame is run before the check, because the wave hands its modifier to the text as the
    // frames go by.
    scene.Tick(16667);
    EXPECT_TRUE(text.HasMeshModifiers());
}

TEST(VerticalGradient, TopBottomAndMiddleTakeTheirColours) {
    const Color top{255, 240, 120, 255};
    const Color bottom{200, 40, 0, 128};
    struct Case { float y; Color expected; };
    // A mesh from y = -20 (its top) to y = 20; one character's vertices at the top, bottom and middle.
    TextMesh mesh = Row(1);
    // Vertex 0 is one of two at the top left corner; vertices 1 and 5 stay at y -20, so the mesh
    // keeps its height and the top colour is still tested.
    mesh.vertices[0].position.y = 0.0f;  // the middle
    VerticalGradient(top, bottom).ModifyMesh(mesh);
    for (Case c : {Case{0.0f, engine::LerpColor(bottom, top, 0.5f)}, {-20.0f, top}, {20.0f, bottom}}) {
        for (const engine::TextVertex& v : mesh.vertices) {
            // Comparing floats for equality works here because the gradient changes colours and
            // leaves positions alone.
            if (v.position.y == c.y) {
                EXPECT_EQ(v.color, c.expected) << "at y " << c.y;
            }
        }
    }
    // Alpha is blended like the other channels, and halves round up: red is (200 + 255) / 2 =
    // 227.5, giving 228, and alpha is (128 + 255) / 2 = 191.5, giving 192.
    EXPECT_EQ(engine::LerpColor(bottom, top, 0.5f), (Color{228, 140, 60, 192}));
}

TEST(VerticalGradient, ATextWithNoHeightTakesTheColourHalfway) {
    const Color top{255, 255, 255, 255};
    const Color bottom{0, 0, 0, 255};
    for (float y : {0.0f, -35.5f}) {
        // With every vertex at one y there is no height to divide by, so the halfway colour is
        // expected: 127.5 rounded to 128. The second value of y shows that the result does not
        // depend on where the flat text lies.
        TextMesh flat = Row(3, y, 0.0f);
        VerticalGradient(top, bottom).ModifyMesh(flat);
        for (const engine::TextVertex& v : flat.vertices) EXPECT_EQ(v.color, (Color{128, 128, 128, 255})) << "at y " << y;
    }
    // A mesh without vertices has no top or bottom to measure and must pass through unchanged.
    TextMesh empty;
    VerticalGradient(top, bottom).ModifyMesh(empty);
    EXPECT_TRUE(empty.vertices.empty());
}

TEST_F(TextEffects, TheGradientIsGivenWhileActiveAndFollowsItsColours) {
    TextGradient1& gradient = node.AddComponent<TextGradient1>();
    EXPECT_EQ(gradient.topColor, Color::White());
    EXPECT_EQ(gradient.bottomColor, Color::Black());
    // No frame has run since the component was added, so the gradient must reach the text at once,
    // unlike the wave, which is ticked first.
    TextMesh mesh = Drawn(text, Row(2));
    EXPECT_EQ(mesh.vertices[0].color, Color::White()) << "the top";
    EXPECT_EQ(mesh.vertices[2].color, Color::Black()) << "the bottom";
    gradient.topColor = {255, 0, 0, 255};
    // Refresh carries the changed colour into the modifier that the text draws with, again without
    // a frame in between.
    gradient.Refresh();
    EXPECT_EQ(Drawn(text, Row(2)).vertices[0].color, (Color{255, 0, 0, 255}));
    gradient.SetEnabled(false);
    EXPECT_EQ(Drawn(text, Row(2)).vertices[0].color, Color::White()) << "disabled: the text's own colours";
    // Refresh must respect the disabled state; otherwise changing a colour would bring back a
    // gradient that was switched off.
    gradient.Refresh();
    EXPECT_FALSE(text.HasMeshModifiers()) << "a refresh of a disabled gradient gives nothing";
}

TEST_F(TextEffects, AWaveAndAGradientTogetherApplyInTheOrderGiven) {
    TextGradient1& gradient = node.AddComponent<TextGradient1>();
    TextBeat& beat = node.AddComponent<TextBeat>();
    beat.EndIndex = 1;
    beat.Speed = 1.0f;
    beat.Magnitude = 30.0f;
    (void)gradient;
    for (int frame = 0; frame < 30; ++frame) scene.Tick(16667);
    // The gradient, first, colours the laid-out mesh; the wave then lifts the first character.
    const TextMesh mesh = Drawn(text, Row(2));
    EXPECT_EQ(mesh.vertices[0].color, Color::White());
    // This vertex reveals the order. With the clock at 0.5 s the wave lifts the first character by
    // 30 * sin(0.5), about 14, to y -34. Had the wave run first, the gradient would span -34 to 20
    // and the second character's top at -20 would be grey instead of white.
    EXPECT_EQ(mesh.vertices[kPerCharacter].color, Color::White());
    EXPECT_LT(mesh.vertices[0].position.y, -20.0f);
}
