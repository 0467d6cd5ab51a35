/*
 * Loads gettext PO files into a StringTable and checks what each language shows, including what
 * happens when a text or a whole file is unusable. Tables writes throw-away English and Thai
 * files, and Complaints collects what is logged meanwhile, so a test can check both the text shown
 * and whether the fallback was reported. The last two tests turn to the game's own strings: one
 * looks up tips, the other runs each shipped file through msgfmt.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../GameStrings.h"
#include "../TestAssets.h"
#include "engine/core/Log.h"
#include "engine/text/StringTable.h"

namespace {

using engine::StringTable;

// The warnings and errors logged while it lives.
struct Complaints {
    std::vector<std::string> lines;
    // The listener holds a pointer to this object, so it must not be copied or moved while
    // registered. The list is declared first so that it exists before a message can arrive.
    int id = engine::Log::AddListener([this](const engine::LogMessage& m) {
        if (m.type == engine::LogType::Warning || m.type == engine::LogType::Error) lines.push_back(m.message);
    });
    ~Complaints() { engine::Log::RemoveListener(id); }
};

// The PO header entry, marked by its empty msgid. It names the encoding, which the Thai text
// needs.
constexpr const char* kHeader = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";

// Strings/en.po and Strings/th.po of a throw-away folder.
struct Tables {
    TempDir dir;
    Tables(const std::string& english, const std::string& thai) {
        dir.Write("Strings/en.po", kHeader + english);
        dir.Write("Strings/th.po", kHeader + thai);
    }
    StringTable Load() const { return StringTable::LoadFolder(dir.Path() / "Strings"); }
};

}  // namespace

TEST(StringTable, KeysAreLookedUpPerLanguageWithEnglishThenTheKeyAsFallback) {
    // The strings after a msgstr are joined, so a.line reads "One\nTwo". In the Thai file an empty
    // msgstr and an entry marked fuzzy both count as untranslated.
    Tables files("msgctxt \"a.title\"\nmsgid \"Title\"\nmsgstr \"Title\"\n\n"
                 "msgctxt \"a.line\"\nmsgid \"One\\nTwo\"\nmsgstr \"\"\n\"One\\n\"\n\"Two\"\n\n"
                 "msgctxt \"a.english\"\nmsgid \"Only\"\nmsgstr \"Only English\"\n",
                 "msgctxt \"a.title\"\nmsgid \"Title\"\nmsgstr \"ชื่อ\"\n\n"
                 "msgctxt \"a.line\"\nmsgid \"One\\nTwo\"\nmsgstr \"\"\n\n"  // untranslated
                 "#, fuzzy\nmsgctxt \"a.english\"\nmsgid \"Only\"\nmsgstr \"guess\"\n");
    StringTable strings = files.Load();
    EXPECT_EQ(strings.Languages(), (std::vector<std::string>{"en", "th"}));
    struct Case {
        const char* language;
        const char* key;
        const char* shown;
        bool logged;
    };
    // All cases share one table, which remembers what it has already reported. Each pair of
    // language and key therefore appears once here; a repeated pair would log nothing and fail.
    for (const Case& c : {Case{"th", "a.title", "ชื่อ", false}, Case{"en", "a.title", "Title", false},
                          Case{"en", "a.line", "One\nTwo", false}, Case{"th", "a.line", "One\nTwo", true},
                          Case{"th", "a.english", "Only English", true}, Case{"de", "a.title", "Title", true},
                          Case{"th", "a.none", "a.none", true}}) {
        SCOPED_TRACE(std::string(c.language) + " " + c.key);
        Complaints complaints;
        EXPECT_EQ(strings.Get(c.language, c.key), c.shown);
        EXPECT_EQ(complaints.lines.size(), c.logged ? 1u : 0u);
        EXPECT_EQ(strings.Get(c.language, c.key), c.shown);
        EXPECT_EQ(complaints.lines.size(), c.logged ? 1u : 0u) << "logged once";
    }
    // Find does not fall back, unlike Get, which shows the English line for the same key.
    EXPECT_EQ(strings.Find("th", "a.line"), nullptr) << "an untranslated entry is no text of the language";
    strings.SetLanguage("th");
    EXPECT_EQ(strings.Get("a.title"), "ชื่อ") << "the current language";
}

TEST(StringTable, ABrokenOrMissingFileIsLoggedAndItsLanguageShowsEnglish) {
    // The third text has a complete entry before the garbage. Reading must not keep what came
    // before the fault, or Thai would be listed as a language.
    for (const char* broken : {"msgctxt \"a.title\"\nmsgid \"Title\"\nmsgstr \"ชื่อ\n",   // open quote
                               "msgctxt \"a.title\"\nmsgstr \"ชื่อ\"\n",                 // no msgid
                               "msgctxt \"a.title\"\nmsgid \"Title\"\nmsgstr \"\\xff\"\n" "garbage here\n",
                               "\xff\xfe not a po file at all {}"}) {
        SCOPED_TRACE(broken);
        Tables files("msgctxt \"a.title\"\nmsgid \"Title\"\nmsgstr \"Title\"\n", broken);
        Complaints complaints;
        StringTable strings = files.Load();
        ASSERT_FALSE(complaints.lines.empty());
        EXPECT_NE(complaints.lines.front().find("th.po"), std::string::npos) << complaints.lines.front();
        EXPECT_EQ(strings.Languages(), std::vector<std::string>{"en"}) << "nothing of the broken file is kept";
        EXPECT_EQ(strings.Get("th", "a.title"), "Title");
    }
    Complaints complaints;
    StringTable none = StringTable::LoadFolder("/nonexistent/Strings");
    // Counted before the lookup below, because a Get that finds no text can log a line of its own.
    EXPECT_EQ(complaints.lines.size(), 1u);
    EXPECT_EQ(none.Get("en", "a.title"), "a.title");
    StringTable table;
    EXPECT_FALSE(table.LoadFile("en", "/nonexistent/en.po"));
}

TEST(StringTable, TheTipsDialogsPassInTheirOwnWordsAreKeyedByThem) {
    const StringTable strings = GameStrings();
    struct Case {
        const char* language;
        const char* tip;
        const char* shown;
    };
    // In Chinese the first tip is shown unchanged, and that still proves an entry exists: the
    // fallback would show the key with "tip:" in front.
    for (const Case& c : {Case{"en", "奖励领取失败", "Failed to claim the reward"},
                          Case{"id", "奖励领取失败", "Gagal mengklaim hadiah"}, Case{"zh", "奖励领取失败", "奖励领取失败"},
                          Case{"ar", "广告拉取失败", "فشل تحميل الإعلان"}, Case{"ja", "保存成功", "保存しました"},
                          Case{"ru", "倒计时未结束", "Обратный отсчёт ещё не закончился"},
                          Case{"ms", "no ad", "Tiada iklan"}, Case{"zh", "no ad", "暂无广告"},
                          Case{"th", "任务未完成", "ภารกิจยังไม่เสร็จ"}}) {
        EXPECT_EQ(strings.Get(c.language, std::string("tip:") + c.tip), c.shown) << c.tip << " in " << c.language;
    }
}

TEST(StringTable, EveryShippedFilePassesMsgfmtCheck) {
    // The shell reports failure when the tool is absent, and the test is then skipped, not failed.
    if (std::system("command -v msgfmt >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "msgfmt (Debian package gettext, installed by tools/setup.sh) is not on PATH";
    }
    const std::filesystem::path folder = std::filesystem::path(STARFOLD_ASSET_DIR) / StringTable::kFolder;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".po") continue;
        ++files;
        // The compiled catalogue is thrown away; the exit status is what counts. The quotes keep a
        // path with spaces in one piece.
        const std::string command = "msgfmt --check --output-file=/dev/null '" + entry.path().string() + "' 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << entry.path();
    }
    // The count also catches a folder without any PO files, where the loop would check nothing and
    // pass. It has to be raised when a language is added.
    EXPECT_EQ(files, 12) << "one file per language";
}
