/*
 * Checks how the 1080 by 1920 canvas is fitted into a target of another shape, and how pointer
 * positions on that target come back as canvas positions. The mapper uses the same fit and also
 * remembers, for each pointer, whether its gesture began on the canvas.
 */
#include <gtest/gtest.h>

#include "engine/core/Letterbox.h"
#include "engine/platform/PointerMapper.h"

namespace {

using engine::InputEvent;
using engine::Letterbox;
using engine::Vec2;

TEST(Letterbox, FitsTheCanvasCentredWithBarsOnTheSpareSides) {
    struct Case { Vec2 target; float scale; Vec2 offset; };
    // The scale is the smaller of width / 1080 and height / 1920, and half the spare space goes on
    // each side. For 1000 by 1000 it is 1000 / 1920 = 0.52083; the canvas is then 562.5 wide, and
    // half of the remaining 437.5 is 218.75.
    for (Case c : {Case{{1080, 1920}, 1.0f, {0, 0}},
                   {{1000, 1000}, 0.5208333f, {218.75f, 0}},      // square: bars left and right
                   {{540, 1920}, 0.5f, {0, 480}},                 // tall: bars above and below
                   {{2160, 3840}, 2.0f, {0, 0}},
                   {{1920, 1080}, 0.5625f, {656.25f, 0}},         // landscape
                   {{0, 0}, 1.0f / 1920.0f, {0.21875f, 0}}}) {    // minimised: one pixel
        Letterbox box = Letterbox::Fit(c.target);
        EXPECT_NEAR(box.scale, c.scale, 1e-5f) << c.target.x << "x" << c.target.y;
        EXPECT_NEAR(box.offset.x, c.offset.x, 1e-3f) << c.target.x << "x" << c.target.y;
        EXPECT_NEAR(box.offset.y, c.offset.y, 1e-3f) << c.target.x << "x" << c.target.y;
        // There and back must give the same point, even for the empty target, whose scale must not
        // become zero.
        for (Vec2 p : {Vec2{0, 0}, Vec2{1080, 1920}, Vec2{333, 1200}}) {
            Vec2 back = box.ToCanvas(box.ToTarget(p));
            EXPECT_NEAR(back.x, p.x, 0.01f);
            EXPECT_NEAR(back.y, p.y, 0.01f);
        }
    }
}

TEST(PointerMapper, DropsGesturesStartedInTheBarsAndClampsTheRest) {
    const Vec2 square{1000, 1000};  // canvas from x = 218.75 to 781.25
    // One mapper takes all the steps, since each result depends on the presses before it.
    engine::PointerMapper mapper;
    struct Step { InputEvent::Type type; Vec2 at; int pointer; bool delivered; Vec2 canvas; };
    const Step steps[] = {
        {InputEvent::PointerMove, {500, 500}, 0, false, {}},            // nothing pressed yet
        {InputEvent::PointerDown, {100, 500}, 0, false, {}},            // in the left bar
        {InputEvent::PointerUp, {500, 500}, 0, false, {}},              // ends the dropped gesture
        {InputEvent::PointerDown, {500, 500}, 0, true, {540, 960}},
        {InputEvent::PointerDown, {220, 1}, 1, true, {2.4f, 1.92f}},    // a second finger, by the corner
        {InputEvent::PointerMove, {900, 1200}, 0, true, {1080, 1920}},  // dragged out: clamped
        {InputEvent::PointerUp, {50, -10}, 0, true, {0, 0}},
        {InputEvent::PointerMove, {500, 500}, 0, false, {}},            // released
        {InputEvent::PointerUp, {781.25f, 1000}, 1, true, {1080, 1920}},
    };
    for (const Step& s : steps) {
        auto event = mapper.Map(s.type, s.at, square, s.pointer);
        // For the second finger, (220 - 218.75) / 0.52083 gives 2.4 and 1 / 0.52083 gives 1.92.
        ASSERT_EQ(event.has_value(), s.delivered) << "step at " << s.at.x << "," << s.at.y;
        if (!event) continue;
        EXPECT_EQ(event->type, s.type);
        EXPECT_EQ(event->pointerId, s.pointer);
        EXPECT_NEAR(event->canvasPos.x, s.canvas.x, 0.01f);
        EXPECT_NEAR(event->canvasPos.y, s.canvas.y, 0.01f);
    }
}

}  // namespace
