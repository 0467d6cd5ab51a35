// A senior chest card's face: the amount it shows and its picture, one at a
// time, and its turn in quarter turns on the virtual clock.
#include <gtest/gtest.h>

#include "bonus/SeniorRewardItem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// One frame at 60 per second in microseconds: 1/60 s is 16666.67, rounded up.
constexpr engine::Micros kFrame = 16667;

// References are bound in declaration order, so the whole tree under "Front" stands before the
// component is added last. Moving `item` above the children would make it start on an empty face.
struct FaceScene {
    engine::Scene scene;
    engine::Node& face = scene.Root().CreateChild("Front");
    engine::Image& icon = face.CreateChild("Icon").AddComponent<engine::Image>();
    engine::Node& coins = face.CreateChild("Coins");
    engine::Text& coinCount = coins.CreateChild("Count").AddComponent<engine::Text>();
    engine::Node& hb = face.CreateChild("HB");
    engine::Text& hbValue = hb.CreateChild("Value").AddComponent<engine::Text>();
    SeniorRewardItem& item = face.AddComponent<SeniorRewardItem>("Image/ui/coin_rp", "Image/ui/envelope");

    FaceScene() { scene.Tick(kFrame); }
    void Wait(double seconds) {
        // The 1e-6 of slack keeps rounding in the summed steps from adding a frame: Wait(0.55)
        // ticks exactly 33 times.
        for (double t = 0; t < seconds - 1e-6; t += 1.0 / 60) scene.Tick(kFrame);
    }
};

}  // namespace

TEST(SeniorRewardItem, ItShowsTheCoinsOrTheEnvelopeAmountItIsGiven) {
    FaceScene s;
    s.item.CloseImg();
    EXPECT_FALSE(s.coins.ActiveSelf());
    EXPECT_FALSE(s.hb.ActiveSelf());
    s.item.ShowCoinImg();
    s.item.ShowCoin("23");
    EXPECT_EQ(s.icon.sprite, "Image/ui/coin_rp");
    EXPECT_TRUE(s.coins.ActiveSelf());
    EXPECT_EQ(s.coinCount.text, "23");
    EXPECT_FALSE(s.hb.ActiveSelf()) << "one amount at a time once closed";
    s.item.CloseImg();
    s.item.ShowHBImg();
    s.item.ShowHB("0.15");
    EXPECT_EQ(s.icon.sprite, "Image/ui/envelope");
    EXPECT_TRUE(s.hb.ActiveSelf());
    EXPECT_EQ(s.hbValue.text, "0.15");
    EXPECT_FALSE(s.coins.ActiveSelf());
}

TEST(SeniorRewardItem, ItTurnsAQuarterTurnIn05SecondsThenRestsASecond) {
    FaceScene s;
    s.item.ToRotateImg();
    EXPECT_TRUE(s.item.isRotate);
    // 0.55 s is the half second of turning plus a little, so the reading falls inside the
    // one-second rest.
    s.Wait(0.55);
    EXPECT_NEAR(s.item.Angle(), 90.0f, 0.01f);
    EXPECT_NEAR(s.face.scale.x, 0.0f, 1e-3f) << "edge-on at a quarter turn";
    s.Wait(0.9);
    EXPECT_NEAR(s.item.Angle(), 90.0f, 0.01f) << "resting";
    // 2.05 s in all: the second turn ran from 1.5 s to 2.0 s.
    s.Wait(0.6);
    EXPECT_NEAR(s.item.Angle(), 180.0f, 0.01f) << "on from where it stood, not back from its quaternion";
    // Three whole cycles of 1.5 s add 3 x 90 degrees to 180, giving 450.
    s.Wait(1.5 * 3);
    EXPECT_NEAR(s.item.Angle(), 360.0f + 90.0f, 0.01f) << "beyond a whole turn";
    // Cleared during a rest; 3 s would hold two more turns if the loop went on.
    s.item.isRotate = false;
    s.Wait(3);
    EXPECT_NEAR(s.item.Angle(), 450.0f, 0.01f) << "stopped";
}
