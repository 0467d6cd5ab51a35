// Every text of the board, its game-over dialog, its settings and the splash, in every language,
// fits its box in the fonts it is drawn with: no line runs past the sides, a
// text that wraps stays inside its height, and no word is so long that it has
// to be broken inside. The texts the code writes (bonus, praise, tips, the
// numbers) are measured in the boxes they are written into.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "BoardLanguages.h"
#include "board/BonusTexts.h"
#include "board/NoviceGuidance.h"
#include "board/StarGameMainView.h"
#include "engine/assets/AssetStore.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/SdlSystem.h"
#include "engine/render/TextPainter.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "screens/GameComponents.h"
#include "screens/GameOverView.h"
#include "views/DialogHost.h"
#include "views/UIType.h"

namespace {

using json = nlohmann::json;

constexpr float kSlack = 1.0f;  // pixels of rounding

class BoardTextFit : public ::testing::Test {
protected:
    BoardTextFit() {
        engine::RegisterUiComponents(registry_);
        RegisterGameComponents(registry_);
    }

    // The text at `path` of `root` with `content` written into it, measured; problems go to `problems_`.
    void Check(const std::string& where, engine::Node& root, const std::string& path, const std::string& content) {
        engine::Node* node = root.Find(path);
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        if (!text) {
            problems_.push_back(where + ": no text at " + path);
            return;
        }
        text->text = content;
        Check(where + " " + path, *node, *text);
    }

    // Every text of a tree as the layout gives it.
    void CheckAll(const std::string& where, engine::Node& node, const std::string& path = "") {
        if (auto* text = node.GetComponent<engine::Text>()) Check(where + " " + path, node, *text);
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            engine::Node& child = *node.Child(i);
            CheckAll(where, child, path.empty() ? child.Name() : path + "/" + child.Name());
        }
    }

    std::unique_ptr<engine::Node> Build(const std::string& path) {
        auto tree = layouts_.Build(path);
        EXPECT_TRUE(tree) << path;
        return tree;
    }
    const json& Fields(const std::string& path, const std::string& type) {
        return ComponentFields(*layouts_.Describe(path), type);
    }
    std::string DialogLayout(const std::string& name, const std::string& language) const {
        return DialogHost::LayoutOf(assets_, name, language);
    }

    std::vector<std::string> problems_;

private:
    // The left and right ends of the widest line.
    static std::pair<float, float> Extent(const engine::TextLayout& layout) {
        float left = 1e9f, right = -1e9f;
        for (const auto& piece : layout.pieces) {
            left = std::min(left, piece.topLeft.x);
            right = std::max(right, piece.topLeft.x + piece.width);
        }
        return {left, right};
    }

    void Check(const std::string& where, const engine::Node& node, const engine::Text& text) {
        engine::Placement at;
        at.box = {{540.0f, 960.0f}, node.Size(), 0.0f};
        engine::DrawCommand slot;
        if (!text.Draw(at, slot)) return;  // nothing to show
        const auto& draw = std::get<engine::TextDraw>(slot);
        const std::string shown = "\"" + text.PlainText() + "\"";
        engine::TextLayout layout = painter_.Measure(draw);
        if (layout.pieces.empty()) {
            problems_.push_back(where + " " + shown + ": no font draws it");
            return;
        }
        auto [left, right] = Extent(layout);
        if (left < -kSlack || right > draw.box.size.x + kSlack) {
            std::ostringstream out;
            out << where << " " << shown << ": " << right - left << " px wide in a box of " << draw.box.size.x;
            problems_.push_back(out.str());
        }
        if (layout.lineCount > 1 && layout.height > draw.box.size.y + kSlack) {
            std::ostringstream out;
            out << where << " " << shown << ": " << layout.lineCount << " lines, " << layout.height
                << " px high in a box of " << draw.box.size.y;
            problems_.push_back(out.str());
        }
        if (!draw.wrap) return;
        // A word wider than the box would be broken inside.
        std::string plain = text.PlainText();
        std::replace(plain.begin(), plain.end(), '\n', ' ');
        std::istringstream words(plain);
        for (std::string word; words >> word;) {
            engine::TextDraw alone = draw;
            alone.runs = {{word, draw.runs.front().color, draw.runs.front().size}};
            alone.wrap = false;
            alone.box.size.x = 10000.0f;
            auto [wordLeft, wordRight] = Extent(painter_.Measure(alone));
            if (float width = wordRight - wordLeft; width > draw.box.size.x + kSlack) {
                std::ostringstream out;
                out << where << " " << shown << ": the word \"" << word << "\" is " << width << " px in a box of "
                    << draw.box.size.x;
                problems_.push_back(out.str());
            }
        }
    }

    engine::SdlSystem sdl_;
    engine::TextPainter painter_{nullptr, true, 16, 1u << 20};
    engine::AssetStore assets_{STARFOLD_ASSET_DIR};
    engine::ComponentRegistry registry_;
    engine::LayoutLoader layouts_{assets_, registry_};
};

}  // namespace

TEST_F(BoardTextFit, EveryBoardTextFitsInEveryLanguage) {
    for (const std::string& language : kBoardLanguages) {
        const std::string& boardPath = UIType::BoardFor(language).Path;
        auto board = Build(boardPath);
        auto boardSetup = StarGameMainView::Setup::FromLayout(Fields(boardPath, "StarGameMainView"));
        const std::string dialogPath = DialogLayout("GameOverView", language);
        const nlohmann::json dialogFields = Fields(dialogPath, "GameOverView");
        auto dialog = Build(dialogPath);
        auto banner = Build(boardSetup.greatImg);
        auto tip = Build(GameOverView::Adtip);
        ASSERT_TRUE(board && dialog && banner && tip) << language;

        CheckAll(language, *board);
        CheckAll(language, *dialog);
        // What the code writes, at its longest.
        Check(language, *board, "Level/Value", "9999");
        Check(language, *board, "Target/Value", "11998200");
        Check(language, *board, "Score/Value", "99999999");
        Check(language, *board, "Props/Hammer/Badge/Count", "99");
        Check(language, *board, "Bonus/Jiangli", BonusTexts::FirstShown(language, 2000));
        Check(language, *board, "Bonus/Jiangli", BonusTexts::Counting(language, 1900));
        Check(language, *board, "Bonus/Dixiao", BonusTexts::PiecesLeft(language, 19));
        Check(language, *board, "Bonus/JiangliEnd", "2000");
        auto guidance = NoviceGuidance::TipTexts(language);
        Check(language, *board, "Guidance/Tip1", guidance[0]);
        Check(language, *board, "Guidance/Tip2", guidance[1]);
        for (const std::string& word : boardSetup.praiseWords) Check(language + " praise", *banner, "Word", word);
        Check(language + " waitTip", *tip, "Text", dialogFields.value("waitTip", GameOverView::kWaitTip));
        Check(language + " noVideoTip", *tip, "Text", dialogFields.value("noVideoTip", GameOverView::kNoVideoTip));
    }
    std::ostringstream all;
    for (const auto& p : problems_) all << "\n  " << p;
    EXPECT_TRUE(problems_.empty()) << problems_.size() << " texts do not fit:" << all.str();
}

TEST_F(BoardTextFit, TheSettingsAndTheSplashFitInEveryLanguage) {
    for (const std::string& language : kBoardLanguages) {
        auto settings = Build(DialogLayout("StarSettingView", language));
        ASSERT_TRUE(settings) << language;
        CheckAll(language + " settings", *settings);
    }
    auto splash = Build("Scene/Splash");
    ASSERT_TRUE(splash);
    for (const auto& [language, caption] : Fields("Scene/Splash", "SplashPanel")["loadingTexts"].items()) {
        Check(language + " splash", *splash, "Progress/Loading/Text", caption.get<std::string>());
    }
    std::ostringstream all;
    for (const auto& p : problems_) all << "\n  " << p;
    EXPECT_TRUE(problems_.empty()) << problems_.size() << " texts do not fit:" << all.str();
}
