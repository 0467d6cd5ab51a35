/*
 * Dirties the static fields of T and AndroidCallBack, resets both and checks that the starting
 * values are back. Numbers, flags, texts, an enum and stored callables are all covered.
 */
#include <gtest/gtest.h>

#include "host/AndroidCallBack.h"
#include "host/T.h"

// A new run in the same process starts from what a new process starts with.
TEST(GlobalState, AResetBringsBackTheStartingValuesOfEveryKindOfField) {
    // What a played run leaves behind, written through the game's names.
    T::changeColor = 9;
    T::playerYuE = 3.5f;
    T::reportlevel = 7;
    T::soundsOn = false;
    T::panelManger = 3;
    T::score = 1200;
    T::isStart = false;
    T::isSettingPanel = true;
    AndroidCallBack::language = Language::Arabic;
    AndroidCallBack::rate = 1000.0f;
    AndroidCallBack::isIbu = true;
    AndroidCallBack::b = 250.0;
    AndroidCallBack::oldGold2 = "Rp5";
    // Callables need resetting too: one left behind would still be called in the next run, with
    // whatever it had captured.
    AndroidCallBack::onLevelReward = [](double, double) {};
    AndroidCallBack::routes.quit = [] {};
    EXPECT_EQ(T::state.score, 1200) << "the names are the state's fields";
    EXPECT_EQ(AndroidCallBack::state.language, Language::Arabic);

    // Each class restores only its own state, so a new run needs both calls.
    T::ResetToInitial();
    AndroidCallBack::ResetToInitial();

    // Several starting values are not zero, such as 2, 1, -1, true and 0.1f, so merely clearing
    // the state would fail here.
    EXPECT_EQ(T::changeColor, 2);
    EXPECT_EQ(T::playerYuE, 0.0f);
    EXPECT_EQ(T::reportlevel, 1);
    EXPECT_TRUE(T::soundsOn);
    EXPECT_EQ(T::panelManger, -1);
    EXPECT_EQ(T::score, 0);
    EXPECT_TRUE(T::isStart);
    EXPECT_FALSE(T::isSettingPanel);
    EXPECT_EQ(AndroidCallBack::language, Language::English);
    EXPECT_EQ(AndroidCallBack::rate, 0.1f);
    EXPECT_FALSE(AndroidCallBack::isIbu);
    EXPECT_EQ(AndroidCallBack::b, 0.0);
    EXPECT_EQ(AndroidCallBack::oldGold2, "");
    // An empty callable converts to false, which is how "no handler" is checked.
    EXPECT_FALSE(AndroidCallBack::onLevelReward);
    EXPECT_FALSE(AndroidCallBack::routes.quit);
}
