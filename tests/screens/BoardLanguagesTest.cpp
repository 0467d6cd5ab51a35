// The board screen and its game-over dialog in every board language: each
// layout builds from the base without a missing node, says its texts in its
// own language, and the Arabic board reads right to left around a grid that
// keeps its columns.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "screens/GameComponents.h"
#include "screens/UIType.h"

namespace {

using json = nlohmann::json;

const std::vector<std::string> kBoardLanguages = {"Arab",     "Indonesian", "English", "Japanese", "Korean", "Hindi",
                                                  "Portuguese", "Filipino", "Chinese", "Thai",   "Malayan", "Russia"};

// The board's own texts, and those of its game-over dialog.
const std::vector<std::string> kBoardTexts = {"Level/Label", "Target/Label", "Score/Label", "GXGG_", "WMGG/Text",
                                              "Props/Hammer/Label", "Props/Bomb/Label", "Props/Shuffle/Label",
                                              "Props/Color/Label"};
const std::vector<std::string> kDialogTexts = {"Panel/Title", "Panel/Message", "Panel/CXKSBtn/Label",
                                               "Panel/JXYXBtn/Label"};

// Words that read the same as the English board's in a language.
const std::set<std::pair<std::string, std::string>> kSameAsEnglish = {
    {"Indonesian", "Level/Label"}, {"Indonesian", "Target/Label"}, {"Filipino", "Target/Label"}};

struct BoardLayouts : ::testing::Test {
    engine::AssetStore assets{STARFOLD_ASSET_DIR};
    engine::ComponentRegistry registry;
    engine::LayoutLoader layouts{assets, registry};
    std::vector<std::string> complaints;
    int listener = engine::Log::AddListener([this](const engine::LogMessage& m) {
        if (m.type != engine::LogType::Log) complaints.push_back(m.message);
    });

    BoardLayouts() {
        engine::RegisterUiComponents(registry);
        RegisterGameComponents(registry);
    }
    ~BoardLayouts() override { engine::Log::RemoveListener(listener); }

    static const json& Component(const json& node, const std::string& type) {
        for (const json& c : node["components"]) {
            if (c.value("type", "") == type) return c;
        }
        static const json none = json::object();
        return none;
    }
    static std::string TextAt(engine::Node& root, const std::string& path) {
        engine::Node* node = root.Find(path);
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<no text at " + path + ">";
    }
};

}  // namespace

TEST_F(BoardLayouts, EveryBoardLanguageBuildsItsBoardAndGameOverDialogInItsOwnWords) {
    auto english = layouts.Build(UIType::StarGameMain_English.Path);
    auto englishDialog = layouts.Build("View/Dialog/GameOverView");
    ASSERT_TRUE(english && englishDialog);
    const json& englishFields = Component(*layouts.Describe(UIType::StarGameMain_English.Path), "StarGameMainView");
    for (const std::string& language : kBoardLanguages) {
        SCOPED_TRACE(language);
        const UIType& board = UIType::BoardFor(language);
        if (language != "English") {
            EXPECT_NE(&board, &UIType::StarGameMain_English) << "a board of its own";
        }
        auto tree = layouts.Build(board.Path);
        ASSERT_TRUE(tree) << board.Path;
        const json& fields = Component(*layouts.Describe(board.Path), "StarGameMainView");
        ASSERT_TRUE(fields["panelList"].is_array());
        EXPECT_EQ(fields["panelList"].size(), 15u) << "a variant changes entries, the list keeps its length";
        const std::string dialogPath = fields["panelList"][5];
        auto dialog = layouts.Build(dialogPath);
        ASSERT_TRUE(dialog) << dialogPath;
        EXPECT_EQ(fields["praiseWords"].size(), 4u);
        // Settings beyond Indonesian and Arabic come from the board's own settings layout.
        bool ownSettings = language != "Indonesian" && language != "Arab";
        EXPECT_EQ(fields.value("settingPanel", ""),
                  ownSettings ? "View/StarSettingView" + board.Path.substr(board.Path.find('_')) : "");
        if (language == "English") continue;
        EXPECT_NE(dialogPath, "View/Dialog/GameOverView");
        for (const std::string& path : kBoardTexts) {
            if (kSameAsEnglish.count({language, path})) continue;
            EXPECT_NE(TextAt(*tree, path), TextAt(*english, path)) << path;
        }
        for (const std::string& path : kDialogTexts) EXPECT_NE(TextAt(*dialog, path), TextAt(*englishDialog, path)) << path;
        const json& dialogFields = Component(*layouts.Describe(dialogPath), "GameOverView");
        EXPECT_TRUE(dialogFields.contains("waitTip") && dialogFields.contains("noVideoTip")) << "floating tips translated";
        for (std::size_t i = 0; i < 4; ++i) EXPECT_NE(fields["praiseWords"][i], englishFields["praiseWords"][i]) << i;
    }
    EXPECT_EQ(complaints, std::vector<std::string>{}) << "every override finds its node and component";
}

TEST_F(BoardLayouts, TheArabicBoardMirrorsItsDisplaysButNotTheGrid) {
    auto english = layouts.Build(UIType::StarGameMain_English.Path);
    auto arab = layouts.Build(UIType::StarGameMain_Arab.Path);
    ASSERT_TRUE(english && arab);
    auto x = [](engine::Node& root, const char* path) { return root.Find(path)->rect.anchoredPosition.x; };
    for (const char* path : {"Level", "Score", "Props/Hammer", "Props/Color", "Props/Hammer/Badge"}) {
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
    EXPECT_EQ(grid->rect.anchorMin, (engine::Vec2{0, 1}));
    // The bar fills from the right, reaching the stars where they now stand.
    EXPECT_EQ(arab->Find("Progress/Fill")->GetComponent<engine::Image>()->fillOrigin, 1);
    EXPECT_EQ(english->Find("Progress/Fill")->GetComponent<engine::Image>()->fillOrigin, 0);
    EXPECT_FLOAT_EQ(arab->Find("Progress/Star1")->rect.anchorMin.x, 1.0f - 0.33f);
}
