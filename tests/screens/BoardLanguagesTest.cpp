// The board screen and its game-over dialog in every board language: each
// layout builds from the base without a missing node, says its texts in its
// own language, and the Arabic board reads right to left around a grid that
// keeps its columns.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../BoardLanguages.h"
#include "../GameStrings.h"
#include "../app/DriverFixture.h"
#include "../board/BoardScript.h"
#include "app/StarfoldGame.h"
#include "board/StarGameMainView.h"
#include "engine/Services.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "host/AndroidCallBack.h"
#include "views/ContextManager.h"
#include "views/Contexts.h"
#include "bonus/BonusComponents.h"
#include "screens/GameComponents.h"
#include "views/Singleton.h"
#include "views/UIManager.h"
#include "views/DialogHost.h"
#include "views/UIType.h"

namespace {

using json = nlohmann::json;

// The board's own texts, and those of its game-over dialog.
const std::vector<std::string> kBoardTexts = {"Level/Label", "Target/Label", "Score/Label", "GXGG_", "WMGG/Text",
                                              "Props/Hammer/Label", "Props/Bomb/Label", "Props/Shuffle/Label",
                                              "Props/Color/Label"};
// These paths start at the dialog's own root, so they work both on a dialog built here and on the
// one found in the running scene.
const std::vector<std::string> kDialogTexts = {"Panel/Title", "Panel/Message", "Panel/CXKSBtn/Label",
                                               "Panel/JXYXBtn/Label"};

// Words that read the same as the English board's in a language.
const std::set<std::pair<Language, std::string>> kSameAsEnglish = {
    {Language::Indonesian, "Level/Label"}, {Language::Indonesian, "Target/Label"}, {Language::Filipino, "Target/Label"}};

// Members are set up in the order they stand here: the loader is built from the asset store and
// the registry, and the listener writes into `complaints`, so those have to come first.
struct BoardLayouts : ::testing::Test {
    engine::AssetStore assets{STARFOLD_ASSET_DIR};
    engine::StringTable strings = GameStrings();
    engine::ComponentRegistry registry;
    engine::LayoutLoader layouts{assets, registry};
    std::vector<std::string> complaints;
    // Collects whatever is logged above a plain log message. It is in place before the constructor
    // body runs, so a complaint made while components are being registered counts as well.
    int listener = engine::Log::AddListener([this](const engine::LogMessage& m) {
        if (m.type != engine::LogType::Log) complaints.push_back(m.message);
    });

    BoardLayouts() {
        engine::RegisterUiComponents(registry, strings);
        RegisterGameComponents(registry);
        RegisterBonusComponents(registry);
    }
    // The listener's lambda holds `this`; if it stayed registered, the next warning logged would
    // be written into a destroyed vector.
    ~BoardLayouts() override { engine::Log::RemoveListener(listener); }
};

// What the text at `path` shows.
std::string Shown(engine::Node& root, const std::string& path) {
    // A missing node or text gives a marker with the path instead of a crash. If a path is missing
    // from both boards compared, the two markers are equal and the "differs from English" check
    // fails, naming the path.
    engine::Node* node = root.Find(path);
    auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    return text ? text->DisplayedText() : "<no text at " + path + ">";
}

}  // namespace

// The English board and dialog are built once as the yardstick; then each language builds its own
// pair, and the two are compared text by text.
TEST_F(BoardLayouts, EveryBoardLanguageBuildsItsBoardAndGameOverDialogInItsOwnWords) {
    auto english = layouts.Build(UIType::StarGameMain_English.Path);
    auto englishDialog = layouts.Build("View/Dialog/GameOverView");
    ASSERT_TRUE(english && englishDialog);
    for (Language language : kLanguages) {
        SCOPED_TRACE(LanguageName(language));
        const std::string tag(StringTableTag(language));
        const std::string flavour(FlavourName(language));
        strings.SetLanguage(tag);
        // BoardFor returns a reference, so comparing addresses tells whether a language has its
        // own entry or falls back to the English one.
        const UIType& board = UIType::BoardFor(language);
        if (language != Language::English) {
            EXPECT_NE(&board, &UIType::StarGameMain_English) << "a board of its own";
        }
        auto tree = layouts.Build(board.Path);
        ASSERT_TRUE(tree) << board.Path;
        const json& fields = ComponentFields(*layouts.Describe(board.Path), "StarGameMainView");
        const std::string dialogPath = DialogHost::LayoutOf(assets, "GameOverView", flavour);
        auto dialog = layouts.Build(dialogPath);
        ASSERT_TRUE(dialog) << dialogPath;
        // The praise words are string table keys, not texts. The count is checked before English
        // leaves the loop, so it holds for every language.
        EXPECT_EQ(fields["praiseWords"].size(), 4u);
        // From here on each text must differ from the English one, which English itself can't
        // meet.
        if (language == Language::English) continue;
        for (const std::string& path : kBoardTexts) {
            if (kSameAsEnglish.count({language, path})) continue;
            EXPECT_NE(Shown(*tree, path), Shown(*english, path)) << path;
        }
        for (const std::string& path : kDialogTexts) EXPECT_NE(Shown(*dialog, path), Shown(*englishDialog, path)) << path;
        // The words the code writes: the floating tips and the praise.
        for (const char* key : {"gameOver.waitTip", "gameOver.noVideoTip"}) {
            EXPECT_NE(strings.Get(tag, key), strings.Get("en", key)) << key;
        }
        for (const json& key : fields["praiseWords"]) {
            EXPECT_NE(strings.Get(tag, key.get<std::string>()), strings.Get("en", key.get<std::string>())) << key;
        }
    }
    // Checked once after the loop, so it covers every build above. Comparing with an empty list
    // makes a failure print the complaints themselves.
    EXPECT_EQ(complaints, std::vector<std::string>{}) << "every override finds its node and component";
}

TEST_F(BoardLayouts, TheArabicBoardMirrorsItsDisplaysButNotTheGrid) {
    auto english = layouts.Build(UIType::StarGameMain_English.Path);
    auto arab = layouts.Build(UIType::StarGameMain_Arab.Path);
    ASSERT_TRUE(english && arab);
    // Follows the found node without a check, so each path passed in has to exist in both layouts.
    auto x = [](engine::Node& root, const char* path) { return root.Find(path)->rect.anchoredPosition.x; };
    for (const char* path : {"Level", "Score", "Props/Hammer", "Props/Color", "Props/Hammer/Badge"}) {
        // A negative product means the two positions lie on opposite sides of the anchor and
        // neither is zero. The next line asks for the exact mirror image: Level stands at 350 in
        // the Arabic board, so at -350 in the English one.
        EXPECT_LT(x(*english, path) * x(*arab, path), 0.0f) << path << " changes sides";
        EXPECT_FLOAT_EQ(x(*english, path), -x(*arab, path)) << path;
    }
    EXPECT_FLOAT_EQ(x(*arab, "Level"), 350.0f) << "the level reads first, from the right";
    EXPECT_FLOAT_EQ(x(*arab, "DeleteStarGuild"), x(*arab, "Props/Hammer")) << "the hand still points at the hammer";
    // The grid's columns start at the left in every language: pieces close up leftwards.
    engine::Node* grid = arab->Find("Star/StarRoot");
    engine::Node* gridEnglish = english->Find("Star/StarRoot");
    EXPECT_EQ(grid->rect.anchorMin, gridEnglish->rect.anchorMin);
    EXPECT_EQ(grid->rect.anchoredPosition, gridEnglish->rect.anchoredPosition);
    // Equal anchors alone would also pass if both boards had moved, so the value itself is pinned:
    // 0 across is the left edge.
    EXPECT_EQ(grid->rect.anchorMin, (engine::Vec2{0, 1}));
    // The bar fills from the right, reaching the stars where they now stand.
    EXPECT_EQ(arab->Find("Progress/Fill")->GetComponent<engine::Image>()->fillOrigin, 1);
    EXPECT_EQ(english->Find("Progress/Fill")->GetComponent<engine::Image>()->fillOrigin, 0);
    // The star stands at 0.67 of the bar's width from the left, which is 0.33 from the right end
    // where the Arabic fill starts.
    EXPECT_FLOAT_EQ(arab->Find("Progress/Star1")->rect.anchorMin.x, 1.0f - 0.33f);
}

namespace {

// Replaces the scene's board by the board of `language`, as the scene of that
// language would bring it up.
engine::Node& ShowBoardOf(DriverRun& run, Language language) {
    // Expects the English board on top of the stack. The old context and its UI go first, and the
    // language is switched before the new context is pushed, since the board is chosen by
    // language. The returned node belongs to the running scene, so it must not be used after `run`
    // is gone.
    ContextManager* stack = Singleton<ContextManager>::Instance();
    stack->Pop();
    Singleton<UIManager>::Instance()->DestroySingleUI(UIType::StarGameMain_English);
    AndroidCallBack::UseLanguage(language, run.driver.Game().GetServices().Strings());
    stack->Push(std::make_shared<StarGameMainContext>());
    run.Run("wait 1\n");
    return StarGameMainView::Instance->GetNode();
}

}  // namespace

TEST(BoardLanguages, EachBoardCountsLevelTargetAndScoreAndLosesIntoItsOwnDialog) {
    // The language is a static that outlives each run. Resetting it in a destructor also covers an
    // ASSERT that leaves the test early; without it, later tests in the process would start in the
    // last language.
    struct Restore {
        ~Restore() { AndroidCallBack::language = Language::English; }
    } restore;
    for (Language language : kLanguages) {
        SCOPED_TRACE(LanguageName(language));
        DriverRun run(1, "script");
        run.Run("wait 1\n");
        engine::Node& board = ShowBoardOf(run, language);
        const UIType& type = UIType::BoardFor(language);
        json state = run.One("state\n");
        EXPECT_EQ(state["view"], type.Name);
        EXPECT_EQ(board.Name(), type.Name);
        EXPECT_EQ(state["level"], 1);
        EXPECT_EQ(state["target"], 1000);
        EXPECT_EQ(Shown(board, "Level/Value"), "1");
        EXPECT_EQ(Shown(board, "Target/Value"), "1000");
        EXPECT_EQ(Shown(board, "Score/Value"), std::to_string(state["score"].get<int>()));
        // A group of five earns the first praise, in the board's words; a pair is left to lose with.
        const auto setup = StarGameMainView::Setup::FromLayout(
            ComponentFields(*run.driver.Game().GetServices().Layouts().Describe(type.Path), "StarGameMainView"));
        // The tap lands in the five pieces on the left. Only one frame is run after it, so the
        // banner is read while the praise has just been set.
        run.Run(BoardLine({"00000...11"}) + "tap 0 9\nframes 1\n");
        engine::Node* banner = board.Find("greatImg");
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->Find("Word")->GetComponent<engine::Text>()->text,
                  run.driver.Game().GetServices().Strings().Get(StringTableTag(language), setup.praiseWords.at(0)));
        // Lets the pop finish and the pieces close up, so that the score has settled and the pair
        // has reached the tapped column.
        run.Run("wait 3\n");
        state = run.One("state\n");
        EXPECT_EQ(state["score"], 125);
        EXPECT_EQ(Shown(board, "Score/Value"), "125");
        // With the pair gone no piece is left and the score is still far below the target of 1000,
        // so the level is lost and the dialog must be the only thing visible.
        run.Run("tap 0 9\nwait 3\n");  // the pair has closed up to the left
        ASSERT_EQ(run.One("visible\n")["visible"], json::array({"GameOverView"}));
        // Builds the language's dialog afresh, apart from the scene. If the game had opened
        // another language's layout, its title would differ from this one.
        auto dialog = run.driver.Game().GetServices().Layouts().Build(
            DialogHost::LayoutOf(run.driver.Game().GetServices().Assets(), "GameOverView", std::string(FlavourName(language))));
        engine::Node* shown = run.driver.Game().GetScene().Root().Find("GameRoot/Canvas/GameOverView");
        ASSERT_TRUE(dialog && shown);
        EXPECT_EQ(Shown(*shown, "Panel/Title"), Shown(*dialog, "Panel/Title")) << "the dialog of the board's language";
    }
}
