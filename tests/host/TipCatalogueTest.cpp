/*
 * Checks the lookup of translated tips, in the shipped asset and in literal JSON. A catalogue
 * comes from Load, which reads the asset, or from Parse, which takes text; Translate then turns a
 * source text and a language name into the text shown, and returns the source when it has no
 * translation. Bad input is logged and still gives a usable catalogue, and LogLines collects those
 * log lines for the tests.
 */
#include <gtest/gtest.h>

#include <vector>

#include <nlohmann/json.hpp>

#include "../TestAssets.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "host/TipCatalogue.h"

namespace {

// The log lines of one type written while it lives.
struct LogLines {
    engine::LogType type;
    std::vector<std::string> lines;
    int id;
    explicit LogLines(engine::LogType t) : type(t) {
        // The listener holds this object's address, so the object must stay where it is and remove
        // the listener before it goes.
        id = engine::Log::AddListener([this](const engine::LogMessage& m) {
            if (m.type == type) lines.push_back(m.message);
        });
    }
    ~LogLines() { engine::Log::RemoveListener(id); }
};

// These names are lookup keys and must match the catalogue letter for letter, including forms such
// as "Russia" and "Malayan".
const char* const kLanguages[] = {"English", "Indonesian", "Arabic",   "Japanese", "Korean",  "Hindi",
                                  "Portuguese", "Filipino", "Malayan", "Thai",     "Chinese", "Russia"};

}  // namespace

TEST(TipCatalogue, TheShippedCatalogueTranslatesTheGamesTips) {
    engine::AssetStore assets{engine::AssetStore::DefaultRoot()};
    TipCatalogue tips = TipCatalogue::Load(assets);
    struct Case {
        const char* text;
        const char* language;
        const char* shown;
    };
    // Sources may be Chinese or English, so "no ad" has a Chinese translation too. An unknown
    // language such as "Klingon" and a text without an entry both return the source unchanged.
    for (const Case& c : {
             Case{"奖励领取失败", "English", "Failed to claim the reward"},
             Case{"奖励领取失败", "Indonesian", "Gagal mengklaim hadiah"},
             Case{"奖励领取失败", "Chinese", "奖励领取失败"},
             Case{"广告拉取失败", "Arabic", "فشل تحميل الإعلان"},
             Case{"保存成功", "Japanese", "保存しました"},
             Case{"倒计时未结束", "Russia", "Обратный отсчёт ещё не закончился"},
             Case{"no ad", "Malayan", "Tiada iklan"},
             Case{"no ad", "Chinese", "暂无广告"},
             Case{"任务未完成", "Thai", "ภารกิจยังไม่เสร็จ"},
             Case{"no ad", "Klingon", "no ad"},
             Case{"Not enough props yet", "Korean", "Not enough props yet"},
             Case{"", "English", ""},
         }) {
        EXPECT_EQ(tips.Translate(c.text, c.language), c.shown) << c.text << " in " << c.language;
    }
}

TEST(TipCatalogue, EveryShippedTipHasAllTwelveLanguages) {
    engine::AssetStore assets{engine::AssetStore::DefaultRoot()};
    auto text = assets.ReadText(engine::AssetKind::Text, TipCatalogue::kResourcePath);
    ASSERT_TRUE(text);
    auto root = nlohmann::json::parse(*text);
    // A minimum size is required because the loop below would pass without checking anything if
    // there were no texts.
    ASSERT_GE(root["texts"].size(), 5u);
    for (const auto& [source, languages] : root["texts"].items()) {
        for (const char* language : kLanguages) {
            ASSERT_TRUE(languages.contains(language)) << source << " lacks " << language;
            EXPECT_FALSE(languages[language].get<std::string>().empty()) << source << " in " << language;
        }
        // With all twelve names already found, an equal count rules out any additional or
        // misspelled one.
        EXPECT_EQ(languages.size(), std::size(kLanguages)) << source << ": only the game's language names";
    }
}

TEST(TipCatalogue, MalformedFilesAreLoggedAndTipsShowAsPassed) {
    // Covers text that does not parse, a root that is not an object, texts of the wrong type and
    // texts left out; each logs exactly one error.
    for (const char* bad : {"{not json", "[1, 2]", "{\"texts\": 3}", "{}"}) {
        SCOPED_TRACE(bad);
        LogLines errors(engine::LogType::Error);
        TipCatalogue tips = TipCatalogue::Parse(bad, "test");
        EXPECT_EQ(errors.lines.size(), 1u);
        EXPECT_EQ(tips.Translate("no ad", "Chinese"), "no ad");
    }
}

TEST(TipCatalogue, BadEntriesAreSkippedAndTheRestIsKept) {
    LogLines warnings(engine::LogType::Warning);
    // Two entries are at fault: "a" is not an object, and the English text of "b" is a number.
    // Only the faulty language of "b" is dropped, so its Thai text still works.
    TipCatalogue tips = TipCatalogue::Parse(
        R"({"texts": {"a": "flat", "b": {"English": 5, "Thai": "บี"}, "c": {"English": "C"}}})", "test");
    EXPECT_EQ(warnings.lines.size(), 2u);
    EXPECT_EQ(tips.Translate("a", "English"), "a");
    EXPECT_EQ(tips.Translate("b", "English"), "b");
    EXPECT_EQ(tips.Translate("b", "Thai"), "บี");
    EXPECT_EQ(tips.Translate("c", "English"), "C");
}

TEST(TipCatalogue, AMissingFileIsLoggedAndTipsShowAsPassed) {
    TempDir empty;
    engine::AssetStore assets{empty.Path()};
    LogLines warnings(engine::LogType::Warning);
    TipCatalogue tips = TipCatalogue::Load(assets);
    // A missing file is a warning, whereas malformed content is an error. The check asks for at
    // least one line and does not fix the number.
    EXPECT_FALSE(warnings.lines.empty());
    EXPECT_EQ(tips.Translate("保存成功", "English"), "保存成功");
}
