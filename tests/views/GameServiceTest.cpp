// What panels ask of the game: the board serves it while it lives; tips,
// dialogs by index and the envelope's payment work without a board, and what
// needs the board does nothing without one.
#include <gtest/gtest.h>

#include <filesystem>

#include "../LogWatch.h"
#include "../TestAssets.h"
#include "../app/DriverFixture.h"
#include "board/StarGameMainView.h"
#include "engine/scene/Scene.h"
#include "host/AdUtility.h"
#include "host/AndroidCallBack.h"
#include "host/EnvelopeBalance.h"
#include "host/T.h"
#include "views/BoardDialogs.h"
#include "views/GameService.h"

namespace {

using json = nlohmann::json;

// The sources are looked up as the src folder beside the asset directory, so /repo/assets gives
// /repo/src.
const std::filesystem::path kSources = std::filesystem::path(STARFOLD_ASSET_DIR).parent_path() / "src";

// The board up, then gone from the scene (the rest of the game scene stays).
struct BoardGone : DriverRun {
    // The first wait has to come before the board is used, since Instance is dereferenced here
    // without a null check. After Destroy one frame is run before anything looks for the board.
    // The closing sounds and calls read out what start-up recorded, because the tests compare
    // those lists exactly.
    BoardGone() : DriverRun(1, "script") {
        Run("wait 1\n");
        StarGameMainView* board = StarGameMainView::Instance;
        driver.Game().GetScene().Destroy(board->GetNode());
        Run("frames 1\nsounds\ncalls\n");
    }
};

}  // namespace

TEST(GameService, TheBoardServesTheGameWhileItLivesAndLeavesWhenItGoes) {
    DriverRun run;
    run.Run("wait 1\n");
    GameService* game = GameService::Current();
    ASSERT_NE(game, nullptr);
    // The cast turns the board into its GameService base, so both sides are pointers of the same
    // type to the same object.
    EXPECT_EQ(game, static_cast<GameService*>(StarGameMainView::Instance));
    EXPECT_EQ(game->Level(), T::level);
    EXPECT_EQ(game->Score(), T::score);
    EXPECT_EQ(game->VideoCount(), 3) << "the board layout's gate videos";
    // From here on game points into a destroyed board, so it is not used again; Current() is asked
    // afresh once a frame has run.
    run.driver.Game().GetScene().Destroy(StarGameMainView::Instance->GetNode());
    run.Run("frames 1\n");
    EXPECT_EQ(GameService::Current(), nullptr);
}

TEST(GameService, ADialogOpensByItsIndexAndAnIndexOutsideTheListOpensNothing) {
    DriverRun run;
    run.Run("wait 1\n");
    struct Case { int index; const char* opened; };
    // A null name marks an index that must be refused, one below the list and one past it. The
    // first entry spells out Case because the loop deduces the list's type from it; bare braces
    // carry no type.
    for (Case c : {Case{BoardDialogs::kGameOver, "GameOverView"}, {BoardDialogs::kSetting, "StarSettingView"},
                   {-1, nullptr}, {15, nullptr}}) {
        SCOPED_TRACE(c.index);
        // A new watch for each index keeps the count per case: no line for a hit, exactly one for
        // a miss.
        LogWatch log("no board dialog at index");
        engine::Node* dialog = GameService::OpenDialog(c.index);
        if (c.opened) {
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->Name(), c.opened);
            EXPECT_TRUE(log.seen.empty());
        } else {
            EXPECT_EQ(dialog, nullptr);
            EXPECT_EQ(log.seen.size(), 1u);
        }
    }
}

TEST(GameService, WithoutABoardTipsStillShowAndAnEnvelopeIsPaidWithoutItsCoinSounds) {
    BoardGone run;
    ASSERT_EQ(GameService::Current(), nullptr);
    GameService::ShowTip("no ad");
    EXPECT_FALSE(AndroidCallBack::Instance->Panels().TipText().empty()) << "the receiver's tip window shows it";
    // The balance is compared with this reading, so the test does not depend on what the player
    // starts with.
    const int before = EnvelopeBalance::Hundredths();
    GameService::CreditEnvelope(run.driver.Game().Prefs(), 25);
    run.Run("wait 2.5\n");
    EXPECT_EQ(EnvelopeBalance::Hundredths(), before + 25);
    // The amount travels as a string of whole hundredths, 25 becoming "25", and comparing the
    // whole list also catches a second call.
    EXPECT_EQ(run.CallsTo("envelopeCredit"), std::vector<json>{json::array({"25"})}) << "the host is told";
    EXPECT_EQ(run.One("sounds\n")["sounds"], json::array()) << "the coin sounds are the board's";
}

TEST(GameService, WithABoardAnEnvelopeCreditPlaysTheBoardsFifteenCoinSoundsAndShowsTheBalance) {
    DriverRun run(1, "script");
    // Reading the sounds here keeps those of start-up out of the list compared below, which must
    // hold the fifteen coins and nothing else.
    run.Run("wait 1\nsounds\n");
    GameService::CreditEnvelope(run.driver.Game().Prefs(), 125);
    run.Run("wait 2.5\n");
    EXPECT_EQ(run.One("sounds\n")["sounds"], json(std::vector<std::string>(15, "Resources://Music/coin")));
    // The label shows the whole balance, not the 125 just credited, so the expected text is built
    // from the current total.
    EXPECT_EQ(run.One("text GameRoot/Canvas/StarGameMainView_English/YuE/Value\n")["text"],
              HundredthsText(EnvelopeBalance::Hundredths()));
}

TEST(GameService, NoPanelReachesIntoTheBoardScreen) {
    std::size_t files = 0;
    // The iterator is kept by name because the loop body must tell it not to descend; a
    // default-constructed one marks the end.
    for (auto it = std::filesystem::recursive_directory_iterator(kSources); it != decltype(it){}; ++it) {
        // The board's own folder is skipped whole, as it may name its header and its static
        // freely.
        if (it->path() == kSources / "board") {
            it.disable_recursion_pending();
            continue;
        }
        const std::string extension = it->path().extension().string();
        if (extension != ".cpp" && extension != ".h") continue;
        ++files;
        const std::string text = FileText(it->path());
        const std::string where = std::filesystem::relative(it->path(), kSources).string();
        // For screens/TiXianPanel.h this gives screens. A file directly in src has no slash, so
        // its full name is taken and matches neither folder below.
        const std::string folder = where.substr(0, where.find('/'));
        if ((folder == "screens" || folder == "bonus") && text.find("board/StarGameMainView.h") != std::string::npos) {
            ADD_FAILURE() << where << " includes the board screen's header; ask the GameService";
        }
        // This rule covers every scanned file, not just the two panel folders. It is a plain text
        // search, so a mention in a comment fails too.
        if (text.find("StarGameMainView::Instance") != std::string::npos) {
            ADD_FAILURE() << where << " reaches the board through its static";
        }
    }
    // Without a floor, a scan that found few or no files would pass unnoticed.
    EXPECT_GT(files, 200u) << "the scan sees the game's sources";
}
