// Every text of the shipped layouts, in every language, fits its box in the
// fonts it is drawn with: no line runs past the sides, a text that wraps stays
// inside its height, no word is so long that it has to be broken inside, and
// no character is missing from the face it is drawn in (a box instead).
// The texts the code writes (bonus, praise, tips, the numbers) are measured in
// the boxes they are written into. Every key a layout or the code names is in
// every language's string table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BoardLanguages.h"
#include "GameStrings.h"
#include "TestAssets.h"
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
#include "host/HostComponents.h"
#include "hostapp/LocaleCurrency.h"
#include "bonus/BonusComponents.h"
#include "bonus/EnvelopeEntry.h"
#include "screens/GameComponents.h"
#include "board/DaoJuTipView.h"
#include "screens/CoinAniControll.h"
#include "screens/GameOverView.h"
#include "screens/NewTxTogItme.h"
#include "screens/RewardTexts.h"
#include "screens/TiXianPanel.h"
#include "screens/WithdrawalRecordPanel.h"
#include "views/DialogHost.h"
#include "views/UIType.h"

namespace {

using json = nlohmann::json;

constexpr float kSlack = 1.0f;  // pixels of rounding
// A locale of each region whose money unit the desktop host app knows.
constexpr const char* kHostLocales[] = {"in_ID", "ar_AE", "ar_SA", "ar_EG", "ja_JP", "ko_KR", "hi_IN", "pt_BR", "pt_PT",
                                        "tl_PH", "zh_CN", "zh_TW", "zh_HK", "th_TH", "ms_MY", "ru_RU", "en_GB", "en_US"};

// Holds what the tests need to build a layout and measure its texts without showing it. A test
// sets the language, builds trees, and calls Check, CheckAll or CheckKeyed; these only collect
// what does not fit. ExpectNoProblems at the end of the test turns the collection into a failure,
// so a test that leaves it out would pass with texts that do not fit. GoogleTest makes a new
// fixture for each test, so neither the language nor the problems carry over.
class BoardTextFit : public ::testing::Test {
protected:
    // The component types are registered before a test builds its first layout, as the loader
    // makes components through this registry.
    BoardTextFit() {
        engine::RegisterUiComponents(registry_, strings_);
        RegisterGameComponents(registry_);
        RegisterBonusComponents(registry_);
        RegisterHostComponents(registry_);
    }

    // The text at `path` of `root` with `content` written into it, measured; problems go to `problems_`.
    void Check(const std::string& where, engine::Node& root, const std::string& path, const std::string& content) {
        // A missing node or a node without a Text is reported as a problem with its path, so a
        // renamed node shows up in the list and the remaining checks still run.
        engine::Node* node = root.Find(path);
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        if (!text) {
            problems_.push_back(where + ": no text at " + path);
            return;
        }
        // The content stays in the tree afterwards. Several calls on one path therefore measure
        // one text after another in the same box, and the layout's own text is gone after the
        // first.
        text->text = content;
        Check(where + " " + path, *node, *text);
    }

    // Every text of a tree as the layout gives it.
    void CheckAll(const std::string& where, engine::Node& node, const std::string& path = "") {
        // The root is measured under an empty path and its children under their names, so the
        // reported path is one that Find could take from the same root.
        if (auto* text = node.GetComponent<engine::Text>()) Check(where + " " + path, node, *text);
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            engine::Node& child = *node.Child(i);
            CheckAll(where, child, path.empty() ? child.Name() : path + "/" + child.Name());
        }
    }

    std::unique_ptr<engine::Node> Build(const std::string& path) {
        // A layout that cannot be built fails the test here but does not end it, and null is
        // returned. Callers have to test the tree before they use it.
        auto tree = layouts_.Build(path);
        EXPECT_TRUE(tree) << path;
        return tree;
    }
    const json& Fields(const std::string& path, const std::string& type) {
        return ComponentFields(*layouts_.Describe(path), type);
    }
    std::string DialogLayout(const std::string& name, const std::string& language) const {
        // Asks the dialog host's own lookup, so the variant measured is the one that lookup picks
        // for the language.
        return DialogHost::LayoutOf(assets_, name, language);
    }

    // Every text that shows a key in `node`'s tree, measured; a key the current language lacks is a problem.
    void CheckKeyed(const std::string& where, engine::Node& node, const std::string& path = "") {
        // Unlike CheckAll this passes over texts without a key, but still goes down into their
        // children. The key is looked up in the current language by name, so a gap in one
        // language's table is reported for that language.
        if (auto* text = node.GetComponent<engine::Text>(); text && !text->key.empty()) {
            if (!strings_.Find(strings_.Language(), text->key)) problems_.push_back(where + " " + path + ": no text '" + text->key + "'");
            Check(where + " " + path, node, *text);
        }
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            engine::Node& child = *node.Child(i);
            CheckKeyed(where, child, path.empty() ? child.Name() : path + "/" + child.Name());
        }
    }

    void ExpectNoProblems() {
        // All problems go into one message, so a single run shows every text to mend and not just
        // the first.
        std::ostringstream all;
        for (const auto& p : problems_) all << "\n  " << p;
        EXPECT_TRUE(problems_.empty()) << problems_.size() << " texts do not fit:" << all.str();
    }

    std::vector<std::string> problems_;
    engine::StringTable strings_ = GameStrings();
    // False for scripts written without spaces, whose lines break between characters.
    bool wordsAreSpaced_ = true;

private:
    // The left and right ends of the widest line.
    static std::pair<float, float> Extent(const engine::TextLayout& layout) {
        // The ends start crossed, so the first piece sets both. Pieces at 10 with width 50 and at
        // 70 with width 40 give 10 to 110. Without pieces they stay crossed and the width is
        // negative.
        float left = 1e9f, right = -1e9f;
        for (const auto& piece : layout.pieces) {
            left = std::min(left, piece.topLeft.x);
            right = std::max(right, piece.topLeft.x + piece.width);
        }
        return {left, right};
    }

    // The measuring behind every check. The text makes its own draw command, the painter lays it
    // out, and the result is held against the box in turn: drawn at all, characters missing,
    // width, height, and last the single words. The first test ends the check, as there is nothing
    // to measure; the others each add their own problem, so one text may be listed several times.
    void Check(const std::string& where, const engine::Node& node, const engine::Text& text) {
        engine::Placement at;
        // Only the box's size matters to the tests below; the pieces' positions are compared with
        // 0 and the box's width, not with a place on the screen.
        at.box = {{540.0f, 960.0f}, node.Size(), 0.0f};
        engine::DrawCommand slot;
        if (!text.Draw(at, slot)) return;  // nothing to show
        const auto& draw = std::get<engine::TextDraw>(slot);
        const std::string shown = "\"" + text.PlainText() + "\"";
        // The painter's count runs on from text to text, so only the difference belongs to this
        // one: 4 before and 6 after mean 2 missing characters here.
        const std::size_t missing = painter_.MissingGlyphs();
        engine::TextLayout layout = painter_.Measure(draw);
        // Has to come before Extent, whose ends mean nothing without pieces.
        if (layout.pieces.empty()) {
            problems_.push_back(where + " " + shown + ": no font draws it");
            return;
        }
        if (painter_.MissingGlyphs() != missing) {
            problems_.push_back(where + " " + shown + ": " + std::to_string(painter_.MissingGlyphs() - missing) +
                                " characters that no font has, drawn as boxes");
        }
        auto [left, right] = Extent(layout);
        // Both ends are tested because a centred line that is too wide runs out on both sides: 210
        // px centred in a box of 200 reaches from -5 to 205. With the slack, -1 to 201 still
        // passes.
        if (left < -kSlack || right > draw.box.size.x + kSlack) {
            std::ostringstream out;
            out << where << " " << shown << ": " << right - left << " px wide in a box of " << draw.box.size.x;
            problems_.push_back(out.str());
        }
        // Height counts only once a text has broken into lines; a single line taller than its box
        // is accepted. In a box 80 px high two lines may take 81 px, but not 82.
        if (layout.lineCount > 1 && layout.height > draw.box.size.y + kSlack) {
            std::ostringstream out;
            out << where << " " << shown << ": " << layout.lineCount << " lines, " << layout.height
                << " px high in a box of " << draw.box.size.y;
            problems_.push_back(out.str());
        }
        // Without wrapping the width test above has already seen the whole line. In a script
        // without spaces the pieces between blanks are not words, so their width says nothing
        // about a bad break.
        if (!draw.wrap || !wordsAreSpaced_) return;
        // A word wider than the box would be broken inside.
        std::string plain = text.PlainText();
        std::replace(plain.begin(), plain.end(), '\n', ' ');
        std::istringstream words(plain);
        for (std::string word; words >> word;) {
            engine::TextDraw alone = draw;
            // The word takes the size and colour of the text's first run, also when it stands in a
            // later run of another size.
            alone.runs = {{word, draw.runs.front().color, draw.runs.front().size}};
            alone.wrap = false;
            // Wide enough that the box does not limit the word. The alignment may place it
            // anywhere in this box, which is why its width is taken as right minus left and then
            // compared with the real box.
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

    // Members are made in this order and destroyed in reverse, so SDL is started before the
    // painter exists and outlives it.
    engine::SdlSystem sdl_;
    engine::TextPainter painter_{nullptr, nullptr, 16, 1u << 20};
    engine::AssetStore assets_{STARFOLD_ASSET_DIR};
    engine::ComponentRegistry registry_;  // after strings_, which its text factory reads
    engine::LayoutLoader layouts_{assets_, registry_};
};

// The language a layout's name ends in ("GameOverView_Arab", "GameOverView_Indonesian"), if any.
std::optional<Language> SuffixLanguage(const std::string& name) {
    // Only what follows the last underscore counts. A name whose ending is no language, or that
    // has no underscore, gives nullopt and is treated as a layout of its own. Should a suffix fit
    // two languages, the first in kLanguages is returned.
    auto underscore = name.rfind('_');
    if (underscore == std::string::npos) return std::nullopt;
    const std::string suffix = name.substr(underscore + 1);
    for (Language language : kLanguages) {
        if (suffix == FlavourName(language) || suffix == LanguageName(language)) return language;
    }
    return std::nullopt;
}

// Every layout under View/, Scene/ and Prefab/ (as the resource paths layouts
// use) with the languages it is shown in: a language's own variant in that
// language, any other layout in the languages its family ("StarSettingView",
// "StarSettingView_Thai", ...) has no variant for.
std::vector<std::pair<std::string, std::vector<Language>>> ShippedLayouts() {
    // Works in two passes over the same paths: the first notes which languages each family has
    // variants for, the second gives each layout its languages. The first must be complete before
    // the second starts, or a plain layout would be given languages whose variants had not been
    // seen yet.
    std::vector<std::string> paths;
    const std::filesystem::path root = STARFOLD_ASSET_DIR;
    for (const char* folder : {"View", "Scene", "Prefab"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() != ".json") continue;
            // Turned into the form Build takes: relative to the asset folder, without extension
            // and with forward slashes on each platform, as in "View/Panel/InstallPanel".
            paths.push_back(entry.path().lexically_relative(root).replace_extension().generic_string());
        }
    }
    // A directory iterator promises no order; sorting keeps the order of the reported problems the
    // same from run to run.
    std::sort(paths.begin(), paths.end());
    // The folder is dropped, so layouts of the same name in different folders share a family.
    // "StarSettingView_Thai" and "StarSettingView" both give "StarSettingView".
    auto family = [](const std::string& path) {
        std::string name = path.substr(path.rfind('/') + 1);
        return SuffixLanguage(name) ? name.substr(0, name.rfind('_')) : name;
    };
    std::map<std::string, std::set<Language>> variants;
    for (const std::string& path : paths) {
        if (auto language = SuffixLanguage(path.substr(path.rfind('/') + 1))) variants[family(path)].insert(*language);
    }
    std::vector<std::pair<std::string, std::vector<Language>>> shown;
    for (const std::string& path : paths) {
        std::vector<Language> languages;
        if (auto own = SuffixLanguage(path.substr(path.rfind('/') + 1))) {
            languages = {*own};
        } else {
            for (Language language : kLanguages) {
                // If a family has only a Thai variant, its plain layout gets every language but
                // Thai. A family without variants finds an empty set here and gets them all; one
                // with a variant for each language leaves its plain layout with none, and it is
                // then measured in none.
                if (!variants[family(path)].count(language)) languages.push_back(language);
            }
        }
        shown.emplace_back(path, languages);
    }
    return shown;
}

}  // namespace

// Measures the board, the game-over dialog, the praise banner and the floating tip in each
// language. wordsAreSpaced_ keeps its default here, so in wrapping boxes the word test also runs
// for Japanese, Chinese and Thai, where an unbroken stretch of characters counts as one word.
TEST_F(BoardTextFit, EveryBoardTextFitsInEveryLanguage) {
    for (Language language : kLanguages) {
        const std::string name(LanguageName(language));
        // Comes first in each round because strings_.Get answers in the language set last.
        strings_.SetLanguage(std::string(StringTableTag(language)));
        const std::string& boardPath = UIType::BoardFor(language).Path;
        auto board = Build(boardPath);
        // The banner's layout and the praise words are read from the board's own layout, so a
        // change there is measured without touching this test.
        auto boardSetup = StarGameMainView::Setup::FromLayout(Fields(boardPath, "StarGameMainView"));
        const std::string dialogPath = DialogLayout("GameOverView", std::string(FlavourName(language)));
        auto dialog = Build(dialogPath);
        auto banner = Build(boardSetup.greatImg);
        auto tip = Build(Dialog::kFloatingTip);
        // Ends the whole test, later languages included, since the checks below dereference all
        // four trees.
        ASSERT_TRUE(board && dialog && banner && tip) << name;

        // The layouts' own texts are measured before the lines below write over them.
        CheckAll(name, *board);
        CheckAll(name, *dialog);
        // What the code writes, at its longest.
        Check(name, *board, "Level/Value", "9999");
        Check(name, *board, "Target/Value", "11998200");
        Check(name, *board, "Score/Value", "99999999");
        Check(name, *board, "Props/Hammer/Badge/Count", "99");
        Check(name, *board, "Props/Hammer/TimeBG/Time", "10:00");
        Check(name, *board, "Bonus/Jiangli", BonusTexts::FirstShown(strings_, 2000));
        Check(name, *board, "Bonus/Jiangli", BonusTexts::Counting(strings_, 1900));
        Check(name, *board, "Bonus/Dixiao", BonusTexts::PiecesLeft(strings_, 19));
        Check(name, *board, "Bonus/JiangliEnd", "2000");
        Check(name, *board, "FakePart/FakeBtn/FootballCountTxt", "9999");
        // "$100" is what GameRoot::fakeMoney falls back to when the host answers nothing; the
        // other two carry longer units.
        for (const char* target : {"$100", "EGP0.3", "Rp5.000"}) Check(name, *board, "FakePart/FakeBtn/MoneyBg/TargetMoneyTxt", target);
        Check(name, *board, "FakePart/FakePanel/Bg/MoneyTxt", "Rp100.000");
        // Written with its tags, in the form GameRoot::GetFakeValue returns, one short of a target
        // of 5000.
        Check(name, *board, "FakePart/FakePanel/Bg/FootballUI/ProgressTxt", "<color=red>4999</color>/5000");
        for (const char* cashOutTip : {"fake.tipFootball", "fake.tipCup"}) {
            // Both tips get the same two values, an amount and a count, and are measured in the
            // one box they share.
            Check(name, *board, "FakePart/FakePanel/TipUI/TipTxt", engine::WithValues(strings_.Get(cashOutTip), {"Rp100.000", "4999"}));
        }
        for (const char* amount : {"TxPro/Dis/Num", "TxPro/Can/Num", "TxPro/GoalNum", "TxPro/Money"}) {
            Check(name, *board, amount, "Rp9.500");
        }
        Check(name, *board, "Guidance/Tip1", strings_.Get(NoviceGuidance::kTipKeys[0]));
        Check(name, *board, "Guidance/Tip2", strings_.Get(NoviceGuidance::kTipKeys[1]));
        // The layout holds keys, not words, so each is looked up before it is measured.
        for (const std::string& key : boardSetup.praiseWords) Check(name + " praise", *banner, "Word", strings_.Get(key));
        Check(name + " waitTip", *tip, "Text", strings_.Get(GameOverView::kWaitTip));
        Check(name + " noVideoTip", *tip, "Text", strings_.Get(GameOverView::kNoVideoTip));
    }
    ExpectNoProblems();
}

TEST_F(BoardTextFit, ThePropExplanationsFitInEveryLanguage) {
    for (Language language : kLanguages) {
        const std::string name(LanguageName(language));
        strings_.SetLanguage(std::string(StringTableTag(language)));
        // These three are written without spaces, so the word test is switched off for them. It
        // has to be set again in each round, as the flag keeps its value from the language before.
        wordsAreSpaced_ = language != Language::Japanese && language != Language::Chinese && language != Language::Thai;
        const std::string path = DialogLayout(DaoJuTipView::kName, std::string(FlavourName(language)));
        auto dialog = Build(path);
        ASSERT_TRUE(dialog) << name;
        CheckAll(name + " explanation", *dialog);
        const auto setup = DaoJuTipView::Setup::FromLayout(Fields(path, DaoJuTipView::kName));
        // One title and one explanation for each of the four props in PropType. Without this a
        // shorter list would simply be checked less and still pass.
        ASSERT_EQ(setup.titleSp.size(), 4u);
        ASSERT_EQ(setup.instructions.size(), 4u);
        // Every title goes into the same node in turn, so the box has to hold the longest of them.
        for (const std::string& key : setup.titleSp) Check(name + " " + key, *dialog, "Panel/Title", strings_.Get(key));
        for (const std::string& key : setup.instructions) {
            Check(name + " " + key, *dialog, "Panel/Instructions", strings_.Get(key));
        }
    }
    ExpectNoProblems();
}

TEST_F(BoardTextFit, TheSettingsAndTheSplashFitInEveryLanguage) {
    for (Language language : kLanguages) {
        const std::string name(LanguageName(language));
        strings_.SetLanguage(std::string(StringTableTag(language)));
        // The settings dialog is looked up for the language's flavour, while the splash is one
        // layout for all languages and has to hold each translation in the same boxes.
        auto settings = Build(DialogLayout("StarSettingView", std::string(FlavourName(language))));
        auto splash = Build("Scene/Splash");
        ASSERT_TRUE(settings && splash) << name;
        CheckAll(name + " settings", *settings);
        CheckAll(name + " splash", *splash);
    }
    ExpectNoProblems();
}

// Writes the amounts through RewardTexts, the code that words these lines, so a change of wording
// there is measured here too. Each language's dialog variant is built once and its boxes are
// filled again and again.
TEST_F(BoardTextFit, TheRewardDialogsAmountsFitInEveryLanguage) {
    for (Language language : kLanguages) {
        const std::string name(LanguageName(language));
        strings_.SetLanguage(std::string(StringTableTag(language)));
        wordsAreSpaced_ = language != Language::Japanese && language != Language::Chinese && language != Language::Thai;
        auto dialog = Build(DialogLayout("RewardPanel", std::string(FlavourName(language))));
        auto flight = Build(CoinAniControll::kTemplate);
        ASSERT_TRUE(dialog && flight) << name;
        // The longest of what the code writes, with the longest symbol ("EGP", "Rp", ...).
        for (const char* symbol : {"EGP", "Rp"}) {
            for (const char* group : {"Panel/Main/", "Panel/FirstMain/"}) {
                // The two groups name their lines differently: "Panel/Main/" has "a", "b" and "c",
                // "Panel/FirstMain/" has "a_2", "b_2" and "c_2".
                const std::string second = std::string(group) == "Panel/Main/" ? "" : "_2";
                Check(name, *dialog, group + ("b" + second), RewardTexts::CoinLine(language, "999999.99", 15));
                Check(name, *dialog, group + ("a" + second), RewardTexts::MoneyLine(language, symbol, "99999.99"));
                Check(name, *dialog, group + ("c" + second), RewardTexts::BalanceLine(strings_, symbol, "99999.99"));
            }
            Check(name, *dialog, "Panel/Savings/Coins", RewardTexts::CoinLine(language, "99999.99"));
            Check(name, *dialog, "Panel/Savings/d_2", RewardTexts::CoinLine(language, "99999"));
            Check(name, *dialog, "Panel/Savings/Money", RewardTexts::MoneyLine(language, symbol, "999.99"));
            Check(name, *dialog, "Panel/TxPart/Threshold", std::string(symbol) + "1000");
            Check(name, *dialog, "Panel/TxPart/Threshold2", std::string(symbol) + "1000");
        }
        for (int streak : {1, 7, 9999}) {
            // LoginBonus may give no text for a language and streak; there is then nothing to
            // measure.
            if (auto text = RewardTexts::LoginBonus(strings_, language, streak)) Check(name, *dialog, "Panel/LoginBonus", *text);
        }
        // Every host's symbol: the money line's "≈" stands beside each ("฿" is a Thai letter to the painter).
        for (const char* locale : kHostLocales) {
            // These rounds look for symbols the fonts lack, so a short amount will do; the widths
            // were tried above with long amounts.
            const std::string symbol = MoneyUnitOfLocale(locale);
            Check(name + " " + locale, *dialog, "Panel/Main/a", RewardTexts::MoneyLine(language, symbol, "0.5"));
            Check(name + " " + locale, *dialog, "Panel/Main/c", RewardTexts::BalanceLine(strings_, symbol, "0.5"));
        }
        Check(name, *dialog, "Panel/Price", "广告价值4.99");
        // 9999999 is below 2 to the 24th, so the float holds it exactly and all seven digits are
        // the ones measured.
        Check(name, *flight, "Target/Money", CoinAniControll::CountText(9999999.0f));
    }
    ExpectNoProblems();
}

// Compares each language's keys with the English ones, then measures every keyed text of every
// shipped layout in the languages it is shown in, and last the texts the receiver puts into its
// own two layouts.
TEST_F(BoardTextFit, EveryKeyIsInEveryLanguageAndFitsEveryBoxItIsShownIn) {
    const std::vector<std::string> english = strings_.Keys(engine::StringTable::kFallbackLanguage);
    // With an empty English table the comparison below could pass on tables that are all empty,
    // and no tip would be measured.
    ASSERT_FALSE(english.empty()) << "the English string table is read";
    for (Language language : kLanguages) {
        const std::string tag(StringTableTag(language));
        // The keys are compared as lists, so their order counts as well as their presence. A
        // difference does not stop the test; the texts are measured all the same.
        EXPECT_EQ(strings_.Keys(tag), english) << tag << " has the English keys, no more, no fewer";
        strings_.SetLanguage(tag);
        wordsAreSpaced_ = language != Language::Japanese && language != Language::Chinese && language != Language::Thai;
        for (const auto& [path, languages] : ShippedLayouts()) {
            // A plain layout is passed over where the language has its own variant, so a text is
            // not blamed for a box it is not shown in.
            if (std::find(languages.begin(), languages.end(), language) == languages.end()) continue;
            auto tree = Build(path);
            // Build has already reported a layout that failed, so it is left out here and the
            // others still get their turn.
            if (tree) CheckKeyed(tag + " " + path, *tree);
        }
        // The receiver's tips and texts, in the tip window and on the loading panel.
        auto tipWindow = Build("Prefab/TipWindow");
        auto loading = Build("Prefab/LoadingPanel");
        ASSERT_TRUE(tipWindow && loading);
        for (const std::string& key : english) {
            // Tips are keyed by "tip:" and their words, such as the one VideoOffer::TellUnwatched
            // shows for a failed reward. Keys ending in "Tip" are measured in the same window.
            if (key.starts_with("tip:") || key.ends_with("Tip")) Check(tag + " " + key, *tipWindow, "Text", strings_.Get(key));
        }
        Check(tag + " receiver.loading", *loading, "Box/Label", strings_.Get("receiver.loading"));
    }
    ExpectNoProblems();
}

// Reads the sources and layouts as plain text, collects every key they quote, and looks each up in
// the English table. The other languages are covered by the test that compares their keys with the
// English ones.
TEST_F(BoardTextFit, EveryKeyTheCodeOrALayoutNamesIsInTheTable) {
    const std::vector<std::string> keys = strings_.Keys(engine::StringTable::kFallbackLanguage);
    const std::set<std::string> known(keys.begin(), keys.end());
    std::set<std::string> families;  // "board", "settings", ...
    for (const std::string& key : keys) {
        // "board.level" gives the family "board". The scan knows only families that have a key in
        // the table, so a name with a misspelt family is not noticed, while a misspelt word after
        // the dot is.
        if (auto dot = key.find('.'); dot != std::string::npos) families.insert(key.substr(0, dot));
    }
    std::string alternatives;
    // Joined for the pattern as "board|settings", without a bar at the start: an empty alternative
    // there would match quoted words that begin with a dot.
    for (const std::string& family : families) alternatives += (alternatives.empty() ? "" : "|") + family;
    // A quoted word of a key family: "board.level", and a tip passed by its words: ShowTip("...").
    const std::regex keyLiteral("\"((?:" + alternatives + ")\\.[A-Za-z0-9]+)\"");
    // Finds only tips passed as a literal directly in the call. A tip that reaches ShowTip through
    // a variable is not seen.
    const std::regex tipLiteral("ShowTip\\(\"([^\"]+)\"\\)");
    std::set<std::string> named;
    // The source folder is expected beside the asset folder. STARFOLD_ASSET_DIR must not end in a
    // slash, because parent_path would then drop just the slash and stay in the asset folder.
    const std::filesystem::path project = std::filesystem::path(STARFOLD_ASSET_DIR).parent_path();
    for (const char* folder : {"src", "assets"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(project / folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h" && extension != ".json") continue;
            const std::string text = FileText(entry.path());
            // Group 1 is the key without its quotes. The iterator keeps pointing into the text,
            // which is why the file's content is held in a variable for the whole loop.
            for (std::sregex_iterator it(text.begin(), text.end(), keyLiteral), end; it != end; ++it) named.insert((*it)[1]);
            for (std::sregex_iterator it(text.begin(), text.end(), tipLiteral), end; it != end; ++it) {
                // The prefix turns the words of the call into the key the table holds them under.
                named.insert("tip:" + (*it)[1].str());
            }
        }
    }
    // If the patterns or the folders stopped matching, the loop below would have nothing to look
    // at and pass; this keeps such a run from succeeding.
    EXPECT_GT(named.size(), 30u) << "the scan finds the keys";
    for (const std::string& key : named) EXPECT_TRUE(known.count(key)) << "'" << key << "' is named but in no table";
}

TEST_F(BoardTextFit, TheCashScreensAmountsFitInEveryLanguage) {
    for (Language language : kLanguages) {
        const std::string name(LanguageName(language));
        const std::string flavour(FlavourName(language));
        strings_.SetLanguage(std::string(StringTableTag(language)));
        wordsAreSpaced_ = language != Language::Japanese && language != Language::Chinese && language != Language::Thai;
        // The screen and the video gate have variants by flavour; the tier and the row are
        // templates with one layout for all languages.
        auto screen = Build(DialogLayout("TiXianPanel", flavour));
        auto gate = Build(DialogLayout("VideoCountPanel", flavour));
        auto tier = Build(TiXianPanel::kTierTemplate);
        auto row = Build(WithdrawalRecordPanel::kRowTemplate);
        ASSERT_TRUE(screen && gate && tier && row) << name;
        // Fills a table text with values. A value may be a string made in the same call, as with
        // the money inside "success.text": it lives until the full expression ends, after the text
        // has been filled.
        auto get = [this](const char* key, std::initializer_list<std::string_view> values) {
            return engine::WithValues(strings_.Get(key), values);
        };
        // The longest of what the code writes, with the longest symbol.
        for (const char* symbol : {"EGP", "Rp"}) {
            const std::string big = get("cash.money", {"99999.99", symbol});
            // The tier shows a round sum, so it is measured without decimals.
            const std::string tierMoney = get("cash.money", {"500", symbol});
            Check(name, *screen, "Panel/Balance/Cash", big);
            Check(name, *screen, "Panel/Available/MoneyTxt", big);
            Check(name, *screen, "FailurePanel/Panel/Content", get("failure.shortfall", {"999.99", symbol}));
            Check(name, *screen, "SussPanel/Panel/Text", get("success.text", {get("cash.money", {"999.99", symbol})}));
            Check(name, *gate, "Panel/Count", get("gate.count", {"99", "999.99", symbol}));
            Check(name, *tier, NewTxTogItme::kMoneyPath, tierMoney);
            Check(name, *row, "Cash", get("records.cash", {get("cash.money", {"999.99", symbol})}));
            // The row shows the sum a second time with a plus sign, which makes it one character
            // longer than the plain amount.
            Check(name, *row, "Amount", "+" + get("cash.money", {"999.99", symbol}));
        }
        Check(name, *screen, "Panel/Balance/Coins", get("cash.coins", {"9999999"}));
        // The two savings lines share one box, so each is measured in it.
        Check(name, *screen, "Panel/Savings", get("cash.savingsTomorrow", {"99999"}));
        Check(name, *screen, "Panel/Savings", get("cash.savingsYesterday", {"99999"}));
        Check(name, *screen, "Panel/Guide", get("cash.remaining", {"99"}));
        // The failure panel's second message goes into the box that held the shortfall above.
        Check(name, *screen, "FailurePanel/Panel/Content", strings_.Get("failure.canWithdraw"));
        Check(name, *gate, "Panel/Explain", get("gate.explain", {"99"}));
        Check(name, *gate, "Panel/Btn/Label", strings_.Get("gate.withdraw"));
        Check(name, *tier, NewTxTogItme::kCountPath, get("cash.remaining", {"99"}));
        Check(name, *tier, NewTxTogItme::kCountPath, strings_.Get("cash.tomorrow"));
        Check(name, *row, "Time", "2026-12-25 23:59:59");
        Check(name, *row, "Cash", get("records.coins", {"9999999"}));
    }
    ExpectNoProblems();
}

TEST_F(BoardTextFit, TheInstallButtonsLabelsFitInEveryLanguage) {
    for (Language language : kLanguages) {
        const std::string name(LanguageName(language));
        strings_.SetLanguage(std::string(StringTableTag(language)));
        // Built by its path and not through DialogLayout, so one card has to hold the labels of
        // all languages.
        auto panel = Build("View/Panel/InstallPanel");
        ASSERT_TRUE(panel) << name;
        // The three labels take turns on the same button; the widest translation decides.
        for (const char* key : {"install.show", "install.start", "install.claim"}) {
            Check(name + " " + key, *panel, "Card/Button/Label", strings_.Get(key));
        }
    }
    ExpectNoProblems();
}

// The envelope buttons' entries in the bonus hub: "Free" when ready, the longest wait otherwise.
TEST_F(BoardTextFit, TheEnvelopeEntriesTimesFitInEveryLanguage) {
    for (Language language : kLanguages) {
        const std::string name(LanguageName(language));
        strings_.SetLanguage(std::string(StringTableTag(language)));
        for (const char* entry : {"Prefab/Bonus/HbBtn", "Prefab/Bonus/DJSHb"}) {
            auto tree = Build(entry);
            ASSERT_TRUE(tree) << entry;
            // The word for "ready" may be wider than the time in some languages and narrower in
            // others, so neither stands for both.
            for (const std::string& shown : {strings_.Get(EnvelopeEntry::kReadyKey), std::string("15:00")}) {
                Check(name + " " + entry, *tree, EnvelopeEntry::kTime, shown);
            }
        }
    }
    ExpectNoProblems();
}

TEST_F(BoardTextFit, TheEnvelopePanelsWrittenLinesFitInEveryLanguage) {
    for (Language language : kLanguages) {
        const std::string name(LanguageName(language));
        strings_.SetLanguage(std::string(StringTableTag(language)));
        auto tap = Build("Prefab/Bonus/LianDianHB");
        auto super = Build("Prefab/Bonus/SuperHBPanel");
        auto entry = Build("Prefab/Bonus/SuperHB");
        ASSERT_TRUE(tap && super && entry) << name;
        // Each of these lines takes a single value, so the helper wraps it into the list
        // WithValues expects.
        auto get = [this](const char* key, std::string_view value) { return engine::WithValues(strings_.Get(key), {value}); };
        Check(name, *tap, "Panel/Balance", get("rapidTap.balance", "99.99"));
        Check(name, *tap, "Panel/Left", get("rapidTap.left", "10"));
        Check(name, *tap, "Panel/Rest", get("rapidTap.rest", "0.0099"));
        Check(name, *tap, "Panel/Hint", get("rapidTap.hint", "0.0015"));
        Check(name, *tap, "Panel/LianDianRewardView/Txt", get("rapidTap.bonus", "0.003"));
        // The task line's five texts are shown in one box and measured there one after another.
        for (const char* key : {"superHB.taskA", "superHB.taskB", "superHB.taskC", "superHB.claimed", "superHB.waitDay"}) {
            Check(name + " " + key, *super, "Panel/TaskTxt", strings_.Get(key));
        }
        Check(name, *super, "Panel/Progress/Count", "100/100");
        // The most the hint says: 101 pieces at the start.
        for (const char* key : {"superHB.hintA", "superHB.hintB", "superHB.hintC", "superHB.hintClaim"}) {
            Check(name + " " + key, *entry, "Hint/Text", get(key, "101"));
        }
    }
    ExpectNoProblems();
}
