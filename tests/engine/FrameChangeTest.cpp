/*
 * Builds small draw lists by hand and checks what a redraw may skip: how large the difference
 * between two frames is, which canvas areas have to be drawn again, and which pictures lie hidden
 * under an opaque one. The helpers make single commands and wrap them in a frame, so a case can
 * differ from its base in one property. CompareFrames sorts a pair of frames into None, Slight or
 * Visible. ChangedAreas turns such a pair into rectangles and fills a list with what the screen
 * then holds, where slight changes may still be waiting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/render/FrameChange.h"
#include "engine/render/Occlusion.h"

namespace {

using engine::DrawList;
using engine::FrameChange;
using engine::SpriteDraw;
using engine::TextDraw;

// The defaults give an unturned, fully opaque picture tinted white, so a case names only what it
// varies.
SpriteDraw Picture(engine::Vec2 centre, engine::Vec2 size, std::uint8_t alpha = 255, std::string sprite = "Image/a") {
    SpriteDraw s;
    s.sprite = std::move(sprite);
    s.box = {centre, size, 0.0f};
    s.color = {255, 255, 255, alpha};
    return s;
}

// Centre and size are those of the base picture in the comparison cases, which leaves the angle as
// the only difference.
SpriteDraw Turned(float degrees) {
    SpriteDraw s = Picture({500, 500}, {100, 100});
    s.box.angle = degrees;
    return s;
}

// The box spans x 340 to 740 and y 170 to 230 with type of size 40; the expected areas and reaches
// further down are worked out from these numbers.
TextDraw Label(std::string text, std::uint8_t red = 255) {
    TextDraw t;
    t.runs = {{std::move(text), {red, 255, 255, 255}, 40.0f}};
    t.box = {{540, 200}, {400, 60}, 0.0f};
    return t;
}

// The order of the commands is the order of drawing: a later one lies on top, which the occlusion
// cases rely on.
DrawList Frame(std::vector<engine::DrawCommand> commands) {
    DrawList list;
    list.commands = std::move(commands);
    return list;
}

TEST(FrameChange, SmallDriftsWaitAndAnythingThatShowsIsVisible) {
    const DrawList shown = Frame({Picture({500, 500}, {100, 100}), Label("Score 10")});
    struct Case { const char* what; DrawList next; FrameChange expected; };
    // The cases lie on both sides of each limit without fixing where it is: alpha may differ by 5
    // but not by 40, an angle by 2.5 degrees but not by 4. A changed picture name, a changed text
    // or an added command has no slight form.
    const Case cases[] = {
        {"the same frame", shown, FrameChange::None},
        {"alpha by 5 levels", Frame({Picture({500, 500}, {100, 100}, 250), Label("Score 10")}), FrameChange::Slight},
        {"alpha by 40 levels", Frame({Picture({500, 500}, {100, 100}, 215), Label("Score 10")}), FrameChange::Visible},
        {"a canvas pixel at 0.85", Frame({Picture({501, 500}, {100, 100}), Label("Score 10")}), FrameChange::Slight},
        {"four canvas pixels", Frame({Picture({504, 500}, {100, 100}), Label("Score 10")}), FrameChange::Visible},
        {"grown by a pixel", Frame({Picture({500, 500}, {101, 101}), Label("Score 10")}), FrameChange::Slight},
        {"turned by 2.5 degrees", Frame({Turned(2.5f), Label("Score 10")}), FrameChange::Slight},
        {"turned by 4 degrees", Frame({Turned(4.0f), Label("Score 10")}), FrameChange::Visible},
        {"another picture", Frame({Picture({500, 500}, {100, 100}, 255, "Image/b"), Label("Score 10")}),
         FrameChange::Visible},
        {"another text", Frame({Picture({500, 500}, {100, 100}), Label("Score 20")}), FrameChange::Visible},
        {"a text's colour by 4 levels", Frame({Picture({500, 500}, {100, 100}), Label("Score 10", 251)}),
         FrameChange::Slight},
        {"one command more", Frame({Picture({500, 500}, {100, 100}), Label("Score 10"), Picture({1, 1}, {2, 2})}),
         FrameChange::Visible},
    };
    // Distances count at the scale passed last: at 0.85 one canvas pixel is 0.85 of a pixel on the
    // target, and four are 3.4.
    for (const Case& c : cases) EXPECT_EQ(engine::CompareFrames(shown, c.next, 0.85f), c.expected) << c.what;
}

TEST(FrameChange, TheChangedAreasHoldWhereAChangedPictureWasAndIs) {
    const DrawList shown = Frame({Picture({100, 100}, {20, 20}), Picture({800, 800}, {50, 50})});
    DrawList onScreen;
    // The first picture covers 90 to 110 on both axes and moves down by 40, to y 130 to 150. The
    // second is the same in both frames and adds no area.
    auto areas = engine::ChangedAreas(shown, Frame({Picture({100, 140}, {20, 20}), Picture({800, 800}, {50, 50})}),
                                      1.0f, onScreen);
    ASSERT_TRUE(areas);
    // The old and the new place are 20 apart, yet they come back as one rectangle around both: x
    // 90 to 110, y 90 to 150.
    ASSERT_EQ(areas->size(), 1u);
    EXPECT_FLOAT_EQ(areas->front().min.x, 90);
    EXPECT_FLOAT_EQ(areas->front().min.y, 90);
    EXPECT_FLOAT_EQ(areas->front().max.x, 110);
    EXPECT_FLOAT_EQ(areas->front().max.y, 150);
    areas = engine::ChangedAreas(shown, Frame({Picture({100, 140}, {20, 20}), Picture({800, 840}, {50, 50})}), 1.0f,
                                 onScreen);
    ASSERT_TRUE(areas);
    EXPECT_EQ(areas->size(), 2u) << "two changes far apart, two areas";
    // An empty list and an empty optional mean opposite things: the list says there is nothing to
    // draw, the optional says the whole frame must be drawn.
    areas = engine::ChangedAreas(shown, shown, 1.0f, onScreen);
    ASSERT_TRUE(areas);
    EXPECT_TRUE(areas->empty()) << "nothing changed, nothing to draw";
    EXPECT_FALSE(engine::ChangedAreas(shown, Frame({Picture({100, 100}, {20, 20})}), 1.0f, onScreen))
        << "a picture gone: all of it";
    // A text's glyphs may reach past its box, by up to the width of the whole text.
    auto text = engine::ChangedAreas(Frame({Label("12")}), Frame({Label("13")}), 1.0f, onScreen);
    ASSERT_TRUE(text);
    ASSERT_EQ(text->size(), 1u);
    // Two characters of size 40 make 80 on either side of the box, so the area must reach at least
    // from 260 to 820. The bounds are inequalities because a larger area is correct too, only more
    // work.
    EXPECT_LE(text->front().min.x, 340 - 2 * 40);
    EXPECT_GE(text->front().max.x, 740 + 2 * 40);
}

// A modifier of a text's mesh that may move its characters `reach` node units.
struct Moving final : engine::TextMeshModifier {
    float reach = 0.0f;
    explicit Moving(float r) : reach(r) {}
    // Left empty because the tests compare commands and measure areas; no mesh is ever built here.
    void ModifyMesh(engine::TextMesh&) const override {}
    float Reach() const override { return reach; }
};

TEST(FrameChange, ATextsMeshEffectsRedrawItWhenTheyChangeAndGrowItsArea) {
    TextDraw still = Label("Level passed!");
    auto gradient = std::make_shared<Moving>(0.0f);
    still.meshModifiers = {gradient};
    // The copy shares the modifier through its pointer, so both texts hold the very same object.
    TextDraw same = still;
    EXPECT_EQ(engine::CompareFrames(Frame({still}), Frame({same}), 1.0f), FrameChange::None) << "the same modifier";
    TextDraw waved = still;
    waved.meshModifiers = {gradient, std::make_shared<Moving>(30.0f)};
    EXPECT_EQ(engine::CompareFrames(Frame({still}), Frame({waved}), 1.0f), FrameChange::Visible);
    TextDraw nextWave = waved;
    // A new object with the same reach as the one it replaces. It still has to count as a change,
    // since the reach does not tell what a modifier does to the mesh.
    nextWave.meshModifiers[1] = std::make_shared<Moving>(30.0f);
    EXPECT_EQ(engine::CompareFrames(Frame({waved}), Frame({nextWave}), 1.0f), FrameChange::Visible)
        << "a wave's next moment, however small";
    nextWave.scale = 2.0f;
    TextDraw unwaved = still;
    unwaved.scale = 2.0f;
    // A line of 40 at scale 2 may reach 1.5 ems (120) past its box (y 170 to 230); its wave 30 units (60) more.
    EXPECT_FLOAT_EQ(engine::Reach(unwaved).min.y, 170.0f - 120.0f);
    // The gradient's reach of 0 adds nothing, so the top edge lies at -10 and, below, the bottom
    // edge at 410.
    EXPECT_FLOAT_EQ(engine::Reach(nextWave).min.y, 170.0f - 120.0f - 60.0f);
    EXPECT_FLOAT_EQ(engine::Reach(nextWave).max.y, 230.0f + 120.0f + 60.0f);
}

TEST(FrameChange, ASlightChangeWaitsFarFromTheVisibleOnesAndUnderThem) {
    // A scrolling text at the top moves visibly; a light far below turns by a degree, one under the text too.
    SpriteDraw light = Turned(0.0f);
    // Covers x 350 to 650 and y 50 to 350, so it surrounds the height of the text's box and,
    // coming first in the list, is drawn under it.
    SpriteDraw nearLight = Picture({500, 200}, {300, 300});
    TextDraw scroll = Label("Clear a group");
    const DrawList shown = Frame({nearLight, scroll, light});
    TextDraw scrolled = scroll;
    scrolled.box.center.x -= 10;
    SpriteDraw turned = light;
    turned.box.angle = 1.0f;
    SpriteDraw nearTurned = nearLight;
    nearTurned.box.angle = 1.0f;
    const DrawList next = Frame({nearTurned, scrolled, turned});
    // One visible command is enough to make the whole frame Visible, although both lights changed
    // only slightly.
    ASSERT_EQ(engine::CompareFrames(shown, next, 1.0f), FrameChange::Visible);
    DrawList onScreen;
    auto areas = engine::ChangedAreas(shown, next, 1.0f, onScreen);
    ASSERT_TRUE(areas);
    ASSERT_EQ(areas->size(), 1u) << "the text, where it was and is";
    EXPECT_FALSE(areas->front().Overlaps(engine::Bounds(light.box))) << "the light far below is not drawn";
    EXPECT_FALSE(areas->front().Contains(engine::Bounds(nearTurned.box))) << "nor the whole light under the text";
    // The list mixes both frames: the text is the new one, the lights are the old ones. If it
    // serves as the shown frame in the next comparison, small turns add up there until they are
    // visible.
    EXPECT_EQ(onScreen.commands[0], shown.commands[0]) << "under the text the light is drawn as it still is";
    EXPECT_EQ(onScreen.commands[1], next.commands[1]);
    EXPECT_EQ(onScreen.commands[2], shown.commands[2]) << "on screen the light is still as it was";
}

TEST(Occlusion, PicturesWhollyUnderAnOpaqueOneDrawnLaterAreLeftOut) {
    const engine::CanvasRect panel{{100, 300}, {980, 1500}};
    // Tells which part of a sprite is opaque by its name alone. It gives the same answer for a
    // translucent or turned panel, so DropHidden has to look at alpha and angle itself.
    const engine::OpaqueArea opaque = [&](const SpriteDraw& s) -> std::optional<engine::CanvasRect> {
        if (s.sprite == "Image/panel") return panel;
        return std::nullopt;
    };
    const SpriteDraw under = Picture({500, 800}, {100, 100});
    // Spans x 70 to 170 and sticks out 30 past the panel's left edge at 100, so part of it still
    // shows.
    const SpriteDraw acrossTheEdge = Picture({120, 800}, {100, 100});
    // 880 by 1200 around (540, 900) is exactly the panel's rectangle.
    const SpriteDraw cover = Picture({540, 900}, {880, 1200}, 255, "Image/panel");
    DrawList out;
    // The 2 asks how many of the first two commands are kept. The first is dropped and the second
    // stays, so the answer is 1, and the same boundary can be found again in the shorter list.
    std::size_t keptOfFirstTwo =
        engine::DropHidden(Frame({under, acrossTheEdge, cover, Picture({500, 800}, {100, 100}, 255, "Image/over")}),
                           opaque, out, 2);
    ASSERT_EQ(out.commands.size(), 3u);
    EXPECT_EQ(std::get<SpriteDraw>(out.commands[0]).box, acrossTheEdge.box);
    EXPECT_EQ(std::get<SpriteDraw>(out.commands[2]).sprite, "Image/over") << "drawn after the cover: shown";
    EXPECT_EQ(keptOfFirstTwo, 1u);

    SpriteDraw translucent = cover;
    translucent.color.a = 200;
    engine::DropHidden(Frame({under, translucent}), opaque, out);
    EXPECT_EQ(out.commands.size(), 2u) << "a translucent picture hides nothing";
    SpriteDraw turned = cover;
    turned.box.angle = 10.0f;
    engine::DropHidden(Frame({under, turned}), opaque, out);
    EXPECT_EQ(out.commands.size(), 2u) << "nor does a turned one";
    engine::DropHidden(Frame({Label("under"), cover}), opaque, out);
    EXPECT_EQ(out.commands.size(), 2u) << "texts are kept";
}

}  // namespace
