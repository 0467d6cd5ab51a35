// The lucky turntable played through the desktop host app: a watched video
// spins the wheel once, and the reward dialog shows what the host credited.
#include <gtest/gtest.h>

#include <string>

#include "../app/DriverFixture.h"
#include "bonus/LuckyTurntable.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "host/AdUtility.h"
#include "host/AndroidCallBack.h"
#include "host/T.h"
#include "hostapp/DesktopHost.h"

namespace {

using json = nlohmann::json;

constexpr const char* kBoard = "GameRoot/Canvas/StarGameMainView_English/Turntable/";
const std::string kPanel = std::string(kBoard) + "LuckyTurntable/";

// Gives the tests the host's own books. The cast to a reference throws if the run has another kind
// of host, so it cannot quietly return null.
DesktopHost& Desktop(DriverRun& run) { return dynamic_cast<DesktopHost&>(run.driver.Game().Host().Host()); }

// A cash-mode board whose host always has a video, with the turntable open.
struct OpenTurntable {
    DriverRun run{1, [](Options& o) { o.fillRate = 1.0; }};
    OpenTurntable() {
        run.Run("wait 1\nclick " + std::string(kBoard) + "Button\nwait 0.5\n");
    }
    // Presses start and watches the video to its end.
    void WatchASpinsVideo() { run.Run("click " + kPanel + "Main/Start\nwait 5.1\nclick HostApp/VideoAd/Close\nwait 0.2\n"); }
};

}  // namespace

TEST(LuckyTurntable, TheBoardControlOpensItInCashModeAndStateNamesIt) {
    OpenTurntable t;
    ASSERT_TRUE(AndroidCallBack::isIbu);
    EXPECT_EQ(t.run.One("state\n")["dialog"], LuckyTurntable::kName);
    t.run.Run("click " + kPanel + "Main/Back\nwait 0.6\n");
    EXPECT_EQ(t.run.One("state\n")["dialog"], nullptr) << "an idle wheel closes";
}

TEST(LuckyTurntable, TheFloatingBubbleHidesWhileItShowsAndComesBackWhenItCloses) {
    DriverRun run(1, [](Options& o) { o.fillRate = 1.0; });
    run.Run("wait 1\nhost AndroidCallBack InsQiPao\nwait 2\n");
    // A missing instance yields null, so the next assertion fails cleanly instead of the test
    // crashing. The same pointer is used for the later checks, because the bubble is switched off
    // and on again and not rebuilt.
    const engine::Node* bubble = AndroidCallBack::Instance ? AndroidCallBack::Instance->Bubble().Bubble() : nullptr;
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(bubble->ActiveSelf());
    run.Run("click " + std::string(kBoard) + "Button\nwait 0.5\n");
    EXPECT_FALSE(bubble->ActiveSelf());
    run.Run("click " + kPanel + "Main/Back\nwait 0.6\n");
    EXPECT_TRUE(bubble->ActiveSelf());
}

TEST(LuckyTurntable, InPlainModeTheBoardHasNoTurntableControl) {
    DriverRun run(1, [](Options& o) { o.cash = false; });
    run.Run("wait 1\n");
    ASSERT_FALSE(AndroidCallBack::isIbu);
    // A click on a path that has no control answers with an "error" key, so this shows that the
    // button is absent; the check after it shows that no dialog opened either.
    EXPECT_EQ(run.One("click " + std::string(kBoard) + "Button\n").contains("error"), true);
    EXPECT_EQ(run.One("state\n")["dialog"], nullptr);
}

TEST(LuckyTurntable, TheRewardDialogShowsTheCoinsTheHostCreditedForTheSpinsVideo) {
    OpenTurntable t;
    // Coins and yuan are both noted before the spin: the coins must rise by what the dialog shows,
    // while the yuan must stay the same.
    const int before = Desktop(t.run).Account().Coins();
    const float yuanBefore = T::playerYuE;
    t.WatchASpinsVideo();
    LuckyTurntable* panel = LuckyTurntable::Instance;
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->Spinning());
    EXPECT_EQ(t.run.One("visible\n")["visible"], json::array({LuckyTurntable::kName})) << "the dialog waits for the stop";
    t.run.Run("click " + kPanel + "Main/Back\nwait 0.5\n");
    EXPECT_EQ(t.run.One("state\n")["dialog"], LuckyTurntable::kName) << "back does nothing while the wheel turns";

    // Six seconds cover the rest of the spin and the opening of the reward dialog.
    t.run.Run("wait 6\n");
    EXPECT_FALSE(panel->Spinning());
    EXPECT_EQ(t.run.One("visible\n")["visible"], json::array({LuckyTurntable::kName, "RewardPanel"}));
    // The credit is measured in the host's account and not taken from the wheel. The dialog must
    // then show that difference with a plus sign, so 30 coins would read "+30".
    const int credited = Desktop(t.run).Account().Coins() - before;
    ASSERT_GT(credited, 0);
    EXPECT_EQ(t.run.One("text GameRoot/Canvas/RewardPanel/Panel/FirstMain/b_2\n")["text"],
              "+" + std::to_string(credited));
    EXPECT_FLOAT_EQ(T::playerYuE, yuanBefore) << "the wheel's coins are the host's; no envelope money moved";
    EXPECT_EQ(AndroidCallBack::modularType, 0);
}

TEST(LuckyTurntable, OneSpinPerVideoARepeatedOrLateSuccessStartsNothing) {
    OpenTurntable t;
    t.WatchASpinsVideo();
    LuckyTurntable* panel = LuckyTurntable::Instance;
    ASSERT_TRUE(panel->Spinning());
    // A restarted spin would choose its stopping angle again, so an unchanged angle shows that the
    // first spin is still the one running.
    const float target = panel->EndAngle();
    int finished = 0;
    panel->SetOnFinishCallback([&finished] { ++finished; });
    // Five repeats, each followed by 0.3 seconds, take 1.5 seconds and so fall while the wheel is
    // turning.
    for (int i = 0; i < 5; ++i) {
        t.run.Run("host LuckyTurntable VideoCallback suss\nwait 0.3\n");
        EXPECT_EQ(panel->EndAngle(), target) << "the running spin keeps its target";
    }
    t.run.Run("wait 6\n");
    ASSERT_FALSE(panel->Spinning());
    EXPECT_EQ(finished, 1);
    // The stopped wheel gets its late success over two ways, straight to the panel and through
    // AndroidCallBack's OnReward. Neither may leave the idle state.
    t.run.Run("host LuckyTurntable VideoCallback suss\nhost AndroidCallBack OnReward [\"-2,0\",\"\"]\nwait 0.5\n");
    EXPECT_FALSE(panel->Spinning()) << "a late success after the stop spins nothing";
    EXPECT_EQ(panel->CurState(), LuckyTurntable::State::None);
    // This waits as long as the finished spin was given, so a spin started unnoticed would have
    // ended by now and raised the counter to 2.
    t.run.Run("wait 6\n");
    EXPECT_EQ(finished, 1) << "the finish handlers ran for one spin only";
}

TEST(LuckyTurntable, WithoutAVideoTheWheelStaysIdleAndItsStartUsable) {
    // With a fill rate of 0 the host has no video to offer, so pressing start cannot lead to a
    // spin.
    DriverRun run(1, [](Options& o) { o.fillRate = 0.0; });
    run.Run("wait 1\nclick " + std::string(kBoard) + "Button\nwait 0.5\nclick " + kPanel + "Main/Start\nwait 1\n");
    LuckyTurntable* panel = LuckyTurntable::Instance;
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->Spinning());
    EXPECT_EQ(panel->CurState(), LuckyTurntable::State::None) << "the start button stays enabled";
    // The whole list is compared, order included: first the attempt to play, then the missing
    // video. An extra or repeated report would fail here too.
    EXPECT_EQ(run.CallsTo("reportData"), std::vector<json>({json::array({"rewardad_play", "type", "lottery"}),
                                                             json::array({"click_noad", "type", "lottery"})}));
}

TEST(LuckyTurntable, AnEnvelopeShownIsTheEnvelopeCredited) {
    OpenTurntable t;
    LuckyTurntable* panel = LuckyTurntable::Instance;
    ASSERT_NE(panel, nullptr);
    const float before = T::playerYuE;
    const int walletBefore = Desktop(t.run).Account().EnvelopeWallet();
    // GiveReward is called directly, with no video or spin, so that the envelope branch is certain
    // to be the one tested. It returns hundredths of a yuan, from 11 to 19, which is 0.11 to 0.19
    // yuan.
    const int hundredths = panel->GiveReward();
    t.run.Run("wait 0.1\n");
    EXPECT_GE(hundredths, 11);
    EXPECT_LT(hundredths, 20);
    // The game keeps yuan as a float, so 15 hundredths appear as about 0.15. The tolerance of
    // 0.0001 absorbs rounding but is far smaller than one hundredth. The host's wallet counts
    // whole hundredths and is compared exactly.
    EXPECT_NEAR(T::playerYuE - before, static_cast<float>(hundredths) / 100.0f, 1e-4f);
    EXPECT_EQ(Desktop(t.run).Account().EnvelopeWallet() - walletBefore, hundredths) << "told to the host";
    EXPECT_EQ(t.run.One("text " + kPanel + "HbView/Amount\n")["text"], HundredthsText(hundredths) + " yuan");
    t.run.Run("click " + kPanel + "HbView/Claim\nwait 0.2\n");
    EXPECT_EQ(t.run.One("visible\n")["visible"], json::array({LuckyTurntable::kName}));
}

TEST(LuckyTurntable, TheLightChasesWhileTheWheelTurnsAndGoesDown4SecondsIntoTheEase) {
    OpenTurntable t;
    LuckyTurntable* panel = LuckyTurntable::Instance;
    ASSERT_NE(panel, nullptr);
    engine::Node* lamp = t.run.driver.Game().GetScene().Root().Find(kPanel + LuckyTurntable::kLampPath);
    ASSERT_NE(lamp, nullptr);
    auto* light = lamp->GetComponent<engine::Animator>();
    ASSERT_NE(light, nullptr);
    EXPECT_FALSE(light->Enabled()) << "no light before a spin";

    t.WatchASpinsVideo();
    ASSERT_TRUE(panel->Spinning());
    EXPECT_TRUE(light->Enabled());
    EXPECT_FALSE(panel->LightDown());
    EXPECT_EQ(light->LastTrigger(), "Spinning");
    // The run advances one frame at a time to catch the very frame on which the ease begins,
    // because the 4 seconds are measured from there. The limit of 600 frames keeps a wheel that
    // never eases from hanging the test; the assertion after the loop then fails.
    int frames = 0;
    while (panel->CurState() != LuckyTurntable::State::End && frames++ < 600) t.run.Run("frames 1\n");
    ASSERT_EQ(panel->CurState(), LuckyTurntable::State::End);
    EXPECT_FALSE(panel->LightDown()) << "easing out, the light still chases";
    // 3.9 seconds and then 0.15 more put one check just before the 4-second mark and one just
    // after it, at 4.05.
    t.run.Run("wait 3.9\n");
    EXPECT_FALSE(panel->Spinning()) << "the ease stops within 1 degree before the 4 s are up";
    EXPECT_FALSE(light->Enabled()) << "a stopped wheel's light animation is off";
    EXPECT_EQ(lamp->GetComponent<engine::Image>()->sprite, LuckyTurntable::kNoLight);
    EXPECT_FALSE(panel->LightDown());
    t.run.Run("wait 0.15\n");
    EXPECT_TRUE(panel->LightDown()) << "4 s after the ease began";
    EXPECT_EQ(light->LastTrigger(), "Down");

    // A spin started within the last one's 4 s: its wait turns nothing of the new spin's light.
    t.run.Run("click GameRoot/Canvas/RewardPanel/Panel/OK\nwait 3\n");
    t.WatchASpinsVideo();
    ASSERT_TRUE(panel->Spinning());
    // The counter starts again so that the second spin gets its full 600 frames.
    frames = 0;
    while (panel->CurState() != LuckyTurntable::State::End && frames++ < 600) t.run.Run("frames 1\n");
    // Three seconds into this ease the wheel has stopped, which a new spin needs, while the wait
    // for the light still has one second to go.
    t.run.Run("wait 3\n");
    ASSERT_FALSE(panel->Spinning());
    t.run.Run("click GameRoot/Canvas/RewardPanel/Panel/OK\nwait 0.5\n");
    t.WatchASpinsVideo();
    ASSERT_TRUE(panel->Spinning());
    t.run.Run("wait 0.8\n");
    EXPECT_FALSE(panel->LightDown()) << "the last spin's wait was dropped";
    EXPECT_EQ(light->LastTrigger(), "Spinning");
}
