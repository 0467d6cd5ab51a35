// The window's keys and buttons as the game takes them: the back keys are the
// host's back key, and Backspace in a field deletes instead.
#include <gtest/gtest.h>

#include "DriverFixture.h"
#include "app/WindowInput.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputField.h"
#include "host/HostCallbacks.h"
#include "host/T.h"

namespace {

using engine::InputEvent;

// Two dialogs are stacked first, ExplainPanel over TiXianPanel, so one key press can be seen to
// close just the top one. Each case starts its own DriverRun, because the first case has already
// closed the dialog that the second needs open.
TEST(WindowInput, EscapeBackspaceAndTheMouseBackButtonCloseWhatTheHostsBackKeyCloses) {
    struct Case {
        const char* what;
        InputEvent event;
    };
    const Case cases[] = {
        {"Escape or a back button", {InputEvent::Back, {}, 0}},
        {"Backspace outside a field", {InputEvent::Backspace, {}, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DriverRun run;
        run.Run("wait 1\nclick GameRoot/Canvas/StarGameMainView_English/Cash\nwait 0.5\n"
                "click GameRoot/Canvas/TiXianPanel/Panel/RulesBtn\nwait 0.5\n");
        ASSERT_EQ(run.One("state\n")["dialog"], "ExplainPanel");
        EXPECT_TRUE(HandToGame(run.driver.Game(), c.event));
        run.Run("wait 0.6\n");
        EXPECT_EQ(run.One("state\n")["dialog"], "TiXianPanel");
        EXPECT_EQ(T::panelManger, -1);
        // Held down, Backspace repeats; the key still went back only once.
        EXPECT_TRUE(HandToGame(run.driver.Game(), {InputEvent::Backspace, {}, 0, {}, true}));
        run.Run("wait 0.6\n");
        EXPECT_EQ(run.One("state\n")["dialog"], "TiXianPanel");
    }
}

// The field starts with "Ana". A fresh Backspace makes it "An" and a held repeat makes it "A", so
// inside a field a repeat does act, unlike the repeat that must not close a second dialog. The
// listener on the board's onBackPressed shows that neither press got through as a back key.
TEST(WindowInput, BackspaceInAFieldDeletesItsLastCharacterAndGoesNoFurther) {
    DriverRun run(1, "script");
    run.Run("wait 1\nclick GameRoot/Canvas/StarGameMainView_English/SettingBtn\nwait 0.6\n"
            "click GameRoot/Canvas/StarSettingView/Main/Address\nwait 0.6\n"
            "type GameRoot/Canvas/AddressUI/Panel/People Ana\n");
    // Without a focused field the Backspaces below would count as back keys, so the test stops
    // here if the click gave no focus.
    ASSERT_NE(engine::InputField::Focused(), nullptr);
    HostCallbacks& callbacks = run.driver.Game().Callbacks();
    int backKeys = 0;
    const std::string board = "StarGameMainView_English";
    // The lambda counts through a reference, so backKeys has to stay alive for as long as the
    // driver can still deliver the callback.
    callbacks.Register(board, "onBackPressed", [&](const HostCallbacks::Args&) { ++backKeys; });
    for (bool held : {false, true}) EXPECT_TRUE(HandToGame(run.driver.Game(), {InputEvent::Backspace, {}, 0, {}, held}));
    run.Run("wait 0.1\n");
    EXPECT_EQ(run.One("text GameRoot/Canvas/AddressUI/Panel/People/Text\n")["text"], "A");
    EXPECT_EQ(backKeys, 0);
    EXPECT_TRUE(HandToGame(run.driver.Game(), {InputEvent::Back, {}, 0}));
    run.Run("wait 0.1\n");
    EXPECT_EQ(backKeys, 1) << "Escape is the back key in a field too";
}

}  // namespace
