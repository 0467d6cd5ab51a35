/*
 * Drives a headless game with script lines to check where the bonus hub's control shows, that the
 * entries stay within their slots, and which panel an entry opens. The tests share one path: wait
 * for the board, ask the state for the view's name, build node paths from it, click, wait, then
 * read the scene or the state. Each case starts a run of its own, because opening a panel closes
 * the hub and would leave the next case without it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../app/ScreenBox.h"
#include "BonusRun.h"
#include "bonus/BonusHub.h"

namespace {

// The view's name is read from the running game, so the paths fit whichever board is up. Call it
// after the first wait: get throws if the state holds no string there. The closing slash lets
// callers append a child's path directly.
std::string Board(BonusRun& run) { return "GameRoot/Canvas/" + run.One("state\n")["view"].get<std::string>() + "/"; }

}  // namespace

TEST(BonusHub, TheControlOpensTheHubInCashModeOnly) {
    for (bool cash : {true, false}) {
        SCOPED_TRACE(cash);
        // The scripted host alone does not make cash mode: this run sends it no answer lines, and
        // the control must stay hidden.
        BonusRun run = cash ? BonusRun(1) : BonusRun(1, "script");
        run.Run("wait 2\n");
        const std::string board = Board(run);
        ASSERT_EQ(run.Shown(board + "BonusHub/HubBtn"), cash);
        if (!cash) continue;
        run.Run("click " + board + "BonusHub/HubBtn\nwait 0.5\n");
        EXPECT_EQ(run.One("state\n")["dialog"], "BonusHubPanel");
        run.Run("click " + board + "BonusHub/BonusHubPanel/Main/Close\nwait 0.6\n");
        // Shown is false for an inactive node and for a missing one, so this holds whether closing
        // hides the panel or removes it.
        EXPECT_FALSE(run.Shown(board + "BonusHub/BonusHubPanel"));
    }
}

// Each feature's entry stands inside its own slot, so none covers another, in every language's board.
TEST(BonusHub, EveryEntryStaysInsideItsSlotInEveryLanguage) {
    for (const char* locale : {"en_US", "ar_EG", "in_id", "pt_BR", "ru_RU", "th_TH", "ja_JP", "ko_KR", "zh_CN", "hi_IN",
                               "ms_MY", "tl_PH"}) {
        SCOPED_TRACE(locale);
        BonusRun run(1, [locale](Options& o) { o.locale = locale; });
        run.Run("wait 2\n");
        const std::string board = Board(run);
        run.Run("click " + board + "BonusHub/HubBtn\nwait 0.5\n");
        // The path stops before the number, so a slot's index or a whole entry such as
        // 10/DailyTaskBtn can follow it.
        const std::string slots = board + "BonusHub/BonusHubPanel/Main/Slots/Slot";
        for (int slot = 0; slot < BonusHub::kSlots; ++slot) {
            const engine::Node* box = run.At(slots + std::to_string(slot));
            ASSERT_NE(box, nullptr) << slot;
            const ScreenBox outer = OnScreen(*box);
            // The entry and every part of it that shows.
            std::vector<const engine::Node*> parts;
            for (std::size_t i = 0; i < box->ChildCount(); ++i) parts.push_back(box->Child(i));
            while (!parts.empty()) {
                const engine::Node& part = *parts.back();
                parts.pop_back();
                // Children are pushed only after this check, so a hidden part drops out with
                // everything under it.
                if (!part.ActiveInHierarchy()) continue;
                for (std::size_t i = 0; i < part.ChildCount(); ++i) parts.push_back(part.Child(i));
                const ScreenBox inner = OnScreen(part);
                // One unit of slack on each side: with a slot's left edge at 100, a part starting
                // at 99 passes and one at 98 fails.
                EXPECT_TRUE(inner.left >= outer.left - 1 && inner.right <= outer.right + 1 &&
                            inner.bottom >= outer.bottom - 1 && inner.top <= outer.top + 1)
                    << part.Name() << " in slot " << slot;
            }
        }
        // The envelope buttons' entries are there and shown, their times written (unclipped: BoardTextFit).
        for (const char* entry : {"0/HbBtn/Body", "1/DJSHb/Body"}) {
            EXPECT_TRUE(run.Shown(slots + entry)) << entry;
            EXPECT_FALSE(run.Text(slots + entry + "/Time").empty()) << entry;
        }
        // The entries that stand in the hub, each in its own slot.
        for (const char* entry : {
                 "9/TargetRewardBtn",
                 "10/DailyTaskBtn",
             }) {
            EXPECT_TRUE(run.Shown(slots + entry)) << entry;
        }
    }
}

// Each feature's entry is shown in its slot and opens its panel, the hub closed behind it, in every language.
TEST(BonusHub, EachEntryOpensItsPanelInEveryLanguage) {
    struct Entry {
        int slot;
        const char* entry;
        const char* panel;
    };
    const Entry entries[] = {{7, "PrizeEntry", "PrizePanel"}, {8, "Novice/Button", "NoviceBenefitsPanel"}};
    for (const char* locale : {"en_US", "ar_EG", "in_id", "pt_BR", "ru_RU", "th_TH", "ja_JP", "ko_KR", "zh_CN", "hi_IN",
                               "ms_MY", "tl_PH"}) {
        for (const Entry& e : entries) {
            SCOPED_TRACE(std::string(locale) + " " + e.entry);
            BonusRun run(1, [locale](Options& o) { o.locale = locale; });
            run.Run("wait 2\n");
            const std::string board = Board(run);
            run.Run("click " + board + "BonusHub/HubBtn\nwait 0.5\n");
            const std::string entry =
                board + "BonusHub/BonusHubPanel/Main/Slots/Slot" + std::to_string(e.slot) + "/" + e.entry;
            // Stops here if the entry is hidden, since the click and the panel checks below depend
            // on it.
            ASSERT_TRUE(run.Shown(entry));
            run.Run("click " + entry + "\nwait 0.5\n");
            EXPECT_EQ(run.One("state\n")["dialog"], e.panel);
            // The whole list must be this one panel. The dialog check above names a single panel
            // and would not notice the hub still showing beneath it.
            EXPECT_EQ(run.One("visible\n")["visible"], nlohmann::json::array({e.panel}));
        }
    }
}

// A press on an entry closes the hub and shows its panel, the one dialog on top.
TEST(BonusHub, EachEntryOpensItsPanelInPlaceOfTheHub) {
    struct Case {
        const char* entry;  // under Main/Slots
        const char* dialog;
    };
    const Case cases[] = {
        {"Slot2/FenHongEntry", "MeiRiFenHongView"},
        {"Slot3/PayoffEntry", "ItemManger"},
        {"Slot4/SavingsEntry", "ToromrrowPanel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        BonusRun run(1);
        run.Run("wait 2\n");
        const std::string hub = Board(run) + "BonusHub/";
        // The first wait lets the hub open before the entry in it is pressed; the second lets the
        // hub go before it is looked up again.
        run.Run("click " + hub + "HubBtn\nwait 0.5\nclick " + hub + "BonusHubPanel/Main/Slots/" + c.entry + "\nwait 0.6\n");
        EXPECT_EQ(run.One("state\n")["dialog"], c.dialog);
        EXPECT_FALSE(run.Shown(hub + "BonusHubPanel"));
    }
}
