/*
 * Checks a key-value preference store that holds int, float and string values in a file, through
 * reopening, kills, a full disk and damage. A test works in a temporary folder made for it, while
 * a log listener gathers error messages, so a quiet opening can be told from one that had to fall
 * back. Where a process has to die, the store runs in a death-test child and the parent reopens
 * the same file, seeing just what reached the disk. A store must be destroyed before its file is
 * opened again, because a file still in use gives the second store memory alone.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"

namespace fs = std::filesystem;
using engine::PrefStore;
using engine::PrefValue;

namespace {

// Death-test children inherit dir_ by forking and must go on using it: a child that ran SetUp
// again would work out another folder from its own process id, and the parent would reopen a file
// nobody wrote. What a child adds to errors_ stays in the child.
class PrefStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel runs apart, and the test name keeps the tests of one
        // process apart.
        dir_ = fs::temp_directory_path() /
               ("starfold-prefs-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed skips TearDown, and process ids come round again, so a folder with
        // old values may still be here.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // Non-error messages are dropped, so an empty errors_ means the store reported no error,
        // whatever else it logged.
        listener_ = engine::Log::AddListener([this](const engine::LogMessage& message) {
            if (message.type == engine::LogType::Error) errors_.push_back(message.message);
        });
    }

    void TearDown() override {
        // The listener's lambda holds this fixture, so it has to go before the fixture does; a
        // later message would be written into a destroyed vector.
        engine::Log::RemoveListener(listener_);
        fs::remove_all(dir_);
    }

    fs::path File() const { return dir_ / "prefs.db"; }

    fs::path dir_;
    std::vector<std::string> errors_;
    int listener_ = 0;
};

// Picks the setter from the type the variant holds, so that tables of mixed values can be written
// in a loop. What is neither int nor float is taken as a string; std::get would throw if PrefValue
// gained another type that is not handled here.
void Put(PrefStore& store, const std::string& key, const PrefValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        store.SetInt(key, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        store.SetFloat(key, *real);
    } else {
        store.SetString(key, std::get<std::string>(value));
    }
}

// A file that cannot be opened gives an empty string, not an error, so callers compare the
// contents with something known to be non-empty.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // On an rvalue stream str() hands over its buffer instead of copying it.
    return std::move(bytes).str();
}

void WriteBytes(const fs::path& file, std::string_view bytes, std::streamoff at = 0) {
    // Opening for both reading and writing keeps the old contents and needs the file to exist. The
    // bytes replace those from `at` on and the rest stays, where a plain ofstream would have
    // emptied the file.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A full disk: files may not grow past `bytes` any more. Returns the old limit.
rlim_t LimitFileSize(rlim_t bytes) {
    // Writing past the limit raises SIGXFSZ, which kills the process by default. With the signal
    // ignored the write fails with an error code instead, as on a full disk. The tests call this
    // in death-test children, so the limit and the ignored signal end with the child.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlim_t old = limit.rlim_cur;
    // Lowering just the soft limit lets the same process raise it again later; a lowered hard
    // limit could not be undone without privileges.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
    return old;
}

}  // namespace

TEST_F(PrefStoreTest, TypedReadsGiveDefaultsForMissingKeysAndOtherTypes) {
    auto store = PrefStore::OpenInMemory();
    store->SetInt("level", 3);
    store->SetFloat("volume", 0.5f);
    store->SetString("name", "Ann");

    EXPECT_EQ(store->GetInt("level"), 3);
    EXPECT_EQ(store->GetInt("level", 9), 3);
    EXPECT_EQ(store->GetFloat("volume"), 0.5f);
    EXPECT_EQ(store->GetString("name"), "Ann");

    EXPECT_EQ(store->GetInt("missing"), 0);
    EXPECT_EQ(store->GetInt("missing", 9), 9);
    EXPECT_EQ(store->GetFloat("missing"), 0.0f);
    EXPECT_EQ(store->GetString("missing"), "");
    EXPECT_EQ(store->GetString("missing", "none"), "none");
    EXPECT_FALSE(store->HasKey("missing"));
    EXPECT_EQ(store->Get("missing"), std::nullopt);

    // A key stored with another type reads as the default, but it is there.
    EXPECT_EQ(store->GetInt("volume", 9), 9);
    EXPECT_EQ(store->GetInt("name", 9), 9);
    EXPECT_EQ(store->GetFloat("level", 1.5f), 1.5f);
    EXPECT_EQ(store->GetString("level", "x"), "x");
    EXPECT_TRUE(store->HasKey("volume"));
    // Get returns the value with the type it was stored with, so it tells a missing key from one
    // of another type, which the typed getters cannot.
    EXPECT_EQ(store->Get("level"), PrefValue(3));

    // A write of another type replaces the entry. The old 3 must not stay readable as an int
    // beside the text, hence the default -1 on the next line.
    store->SetString("level", "three");
    EXPECT_EQ(store->GetInt("level", -1), -1);
    EXPECT_EQ(store->Get("level"), PrefValue(std::string("three")));

    store->DeleteKey("name");
    store->DeleteKey("never set");
    EXPECT_FALSE(store->HasKey("name"));
    EXPECT_EQ(store->GetString("name", "gone"), "gone");
}

// The samples are compared twice: before the reopen, when the store may answer from memory, and
// after it, when the values can come from the file alone.
TEST_F(PrefStoreTest, EveryKindOfValueSurvivesReopen) {
    // The values sit at the edges of their types: both int limits, the smallest denormal float,
    // minus infinity, empty text and text in several scripts. "a\0b" is given its length of 3,
    // since the string would otherwise end at the NUL after one byte. The empty key has to work
    // like another key.
    const std::vector<std::pair<std::string, PrefValue>> samples = {
        {"coins", 1250},
        {"lowest", INT_MIN},
        {"highest", INT_MAX},
        {"volume", 0.75f},
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"unbounded", -std::numeric_limits<float>::infinity()},
        {"name", std::string("Player")},
        {"empty", std::string()},
        {"arabic", std::string("مرحبا بالعالم")},
        {"hindi", std::string("नमस्ते")},
        {"japanese", std::string("こんにちは")},
        {"emoji", std::string("⭐🎉")},
        {"inner nul", std::string("a\0b", 3)},
        {"", std::string("the empty key")},
        {"ключ", 7},
    };
    // Neither "nested" nor "folders" exists yet, so opening the store has to create the parent
    // folders too.
    const fs::path file = dir_ / "nested" / "folders" / "prefs.db";
    {
        auto store = PrefStore::Open(file);
        for (const auto& [key, value] : samples) Put(*store, key, value);
        // Overwriting with another type and deleting are both done before the store closes, so the
        // file must hold the last state and not the steps that led to it.
        store->SetInt("retyped", 1);
        store->SetString("retyped", "text now");
        store->SetInt("deleted", 1);
        store->DeleteKey("deleted");
        for (const auto& [key, value] : samples) EXPECT_EQ(store->Get(key), value) << "before reopen: " << key;
    }
    auto store = PrefStore::Open(file);
    for (const auto& [key, value] : samples) EXPECT_EQ(store->Get(key), value) << "after reopen: " << key;
    EXPECT_EQ(store->Get("retyped"), PrefValue(std::string("text now")));
    EXPECT_FALSE(store->HasKey("deleted"));
    EXPECT_TRUE(errors_.empty());
}

// SIGKILL runs no destructors and flushes nothing in the process, so the parent finds what each
// SetInt had handed to the system by the time it returned.
TEST_F(PrefStoreTest, KilledProcessKeepsEveryFinishedWrite) {
    EXPECT_EXIT(
        {
            auto store = PrefStore::Open(File());
            for (int i = 0; i < 500; ++i) store->SetInt("key" + std::to_string(i), i * 3);
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    // The writes were never checkpointed into the main file: reopening must
    // recover them from the write-ahead log.
    ASSERT_TRUE(fs::exists(fs::path(File()) += "-wal"));

    auto store = PrefStore::Open(File());
    // The default -1 equals no i * 3, so a lost key0, whose value is 0, cannot pass as found.
    // ASSERT stops at the first loss instead of reporting up to 500.
    for (int i = 0; i < 500; ++i) ASSERT_EQ(store->GetInt("key" + std::to_string(i), -1), i * 3) << "key" << i;
    EXPECT_TRUE(errors_.empty());
}

TEST_F(PrefStoreTest, DamagedFileIsMovedAsideAndReplacedByAnEmptyStore) {
    // The 300 values of 40 bytes come to 12000 bytes, so the file reaches beyond bytes 4096 to
    // 8191, which the damaged-page case overwrites. The store is destroyed when the lambda
    // returns, so the file is closed before it is damaged.
    auto writeStore = [](const fs::path& file) {
        auto store = PrefStore::Open(file);
        for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(40, 'v'));
    };
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
    };
    const Case cases[] = {
        {"not a database",
         [](const fs::path& file) {
             std::ofstream(file, std::ios::binary) << std::string(5000, '\x5a') << "not a preference store";
         }},
        {"unknown schema version",
         [&](const fs::path& file) {
             writeStore(file);
             // The version is a four-byte big-endian number, so these bytes read as 9. The length
             // 4 is spelled out because the text starts with a NUL and would otherwise be empty.
             WriteBytes(file, std::string("\0\0\0\x09", 4), 60);  // the header's user_version
         }},
        {"damaged page",
         [&](const fs::path& file) {
             writeStore(file);
             WriteBytes(file, std::string(4096, '\xab'), 4096);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy set aside by the previous case would be counted again below, so the folder is
        // emptied for each case.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        errors_.clear();
        c.damage(File());
        // Taken before the store opens, because opening moves this file away and puts a new one in
        // its place.
        const std::string damagedBytes = ReadBytes(File());

        auto store = PrefStore::Open(File());
        EXPECT_FALSE(errors_.empty());
        // Two of the three cases did write key0 before the damage; it must be gone, since the
        // replacement starts empty and does not salvage part of the old data.
        EXPECT_FALSE(store->HasKey("key0"));

        std::vector<fs::path> asides;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            if (entry.path().filename().string().starts_with("prefs.db.corrupt-")) asides.push_back(entry.path());
        }
        // Exactly one copy, and an ASSERT, because the next line reads asides[0].
        ASSERT_EQ(asides.size(), 1u);
        // The old file is moved as it was: not a byte of it may be repaired or cut.
        EXPECT_EQ(ReadBytes(asides[0]), damagedBytes);

        store->SetInt("fresh", 5);
        // Closing and reopening shows that the replacement is a real file. A store that had fallen
        // back to memory would pass the write but lose the 5 here. The errors of the first opening
        // are cleared so the second can be seen to be quiet.
        store.reset();
        errors_.clear();
        EXPECT_EQ(PrefStore::Open(File())->GetInt("fresh"), 5);
        EXPECT_TRUE(errors_.empty());
    }
}

TEST_F(PrefStoreTest, FailedWriteIsLoggedAndKeptForTheSession) {
    // 1048576 bytes, sixteen times the 65536 that the child's files may grow to, so saving it
    // cannot succeed.
    const std::string big(1 << 20, 'x');
    // The exit code tells which check failed: 1 when no error was logged, 2 when the value could
    // not be read back in the same session. std::_Exit skips destructors, so the store gets no
    // closing step in which to save anything more.
    EXPECT_EXIT(
        {
            auto store = PrefStore::Open(File());
            store->SetInt("saved", 1);
            LimitFileSize(64 * 1024);
            errors_.clear();
            store->SetString("big", big);
            if (errors_.empty()) std::_Exit(1);
            if (store->GetString("big") != big) std::_Exit(2);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");

    auto store = PrefStore::Open(File());
    EXPECT_EQ(store->GetInt("saved"), 1);
    // The big value lived in the child's memory alone, while the write made before the limit is on
    // disk.
    EXPECT_FALSE(store->HasKey("big"));
    EXPECT_TRUE(errors_.empty());
}

TEST_F(PrefStoreTest, UnusablePathFallsBackToMemory) {
    // Two ways to be unusable: a parent that is a plain file, under which no folder can be made,
    // and a path that is itself a folder and so cannot be opened as a file.
    std::ofstream(dir_ / "plain file") << "in the way";
    fs::create_directories(dir_ / "a folder");
    for (const fs::path& file : {dir_ / "plain file" / "prefs.db", dir_ / "a folder"}) {
        SCOPED_TRACE(file.string());
        errors_.clear();
        auto store = PrefStore::Open(file);
        EXPECT_FALSE(errors_.empty());
        store->SetInt("level", 4);
        EXPECT_EQ(store->GetInt("level"), 4);
    }
    // The fallback may not clear its way: the plain file keeps its text, and the folder gets no
    // database, log or set-aside copy in it.
    EXPECT_EQ(ReadBytes(dir_ / "plain file"), "in the way");
    EXPECT_TRUE(fs::is_empty(dir_ / "a folder"));
}

// Whether a batch is closed depends on how the steps make it. One on the stack closes when the
// lambda returns, just before the kill; one made with new and not deleted is still open when the
// process dies. An expected value of nullopt means the key must be absent after reopening.
TEST_F(PrefStoreTest, KilledProcessKeepsCommittedBatchesOnly) {
    using Expected = std::vector<std::pair<std::string, std::optional<int>>>;
    struct Case {
        const char* name;
        std::function<void(PrefStore&)> steps;  // the process is killed right after them
        Expected expected;
    };
    const Case cases[] = {
        {"a closed batch is kept whole",
         [](PrefStore& s) {
             PrefStore::Batch batch(s);
             for (int i = 0; i < 50; ++i) s.SetInt("key" + std::to_string(i), i);
         },
         {{"key0", 0}, {"key49", 49}}},
        {"an open batch is not finished yet",
         [](PrefStore& s) {
             s.SetInt("a", 1);
             new PrefStore::Batch(s);  // left open: the kill comes first
             // On disk "a" stays at the 1 written before the batch: this 3 belongs to the open
             // batch and dies with it.
             s.SetInt("a", 3);
             s.SetInt("b", 2);
         },
         {{"a", 1}, {"b", std::nullopt}}},
        {"a nested batch commits with the outermost",
         [](PrefStore& s) {
             new PrefStore::Batch(s);  // left open: the kill comes first
             s.SetInt("a", 1);
             // This inner batch does close on return, but the outer one is still open, so neither
             // "a" nor "b" may reach the disk.
             PrefStore::Batch inner(s);
             s.SetInt("b", 2);
         },
         {{"a", std::nullopt}, {"b", std::nullopt}}},
        {"removals commit with their batch",
         [](PrefStore& s) {
             s.SetInt("a", 1);
             PrefStore::Batch batch(s);
             s.DeleteKey("a");
             s.SetInt("b", 2);
         },
         {{"a", std::nullopt}, {"b", 2}}},
        {"a batch with keys holds back only those",
         [](PrefStore& s) {
             new PrefStore::Batch(s, {"a", "b"});  // left open: the kill comes first
             s.SetInt("a", 1);
             s.SetInt("b", 2);
         },
         {{"a", std::nullopt}, {"b", std::nullopt}}},
        {"another key commits at once on its own, the held ones wait for their batch",
         [](PrefStore& s) {
             new PrefStore::Batch(s, {"a", "b"});  // left open: the kill comes first
             s.SetInt("a", 1);
             // Written between two held keys, "c" has to be saved on its own without carrying the
             // pending "a" along.
             s.SetInt("c", 3);
             s.SetInt("b", 2);
         },
         {{"a", std::nullopt}, {"b", std::nullopt}, {"c", 3}}},
        {"an inner batch inside a batch with keys commits only the other keys when it closes",
         [](PrefStore& s) {
             new PrefStore::Batch(s, {"a"});  // left open: the kill comes first
             {
                 // Closing at the brace, this batch saves "c", but "a" is also held by the outer
                 // batch and stays back; so does the 5 written to it afterwards.
                 PrefStore::Batch inner(s);
                 s.SetInt("a", 1);
                 s.SetInt("c", 3);
             }
             s.SetInt("a", 5);
         },
         {{"a", std::nullopt}, {"c", 3}}},
        {"a batch with keys commits them when it closes, while another batch holds on",
         [](PrefStore& s) {
             new PrefStore::Batch(s, {"b"});  // left open: the kill comes first
             // Closes on return and saves "a", though the other batch, which holds "b", is still
             // open.
             PrefStore::Batch batch(s, {"a"});
             s.SetInt("a", 1);
             s.SetInt("b", 2);
         },
         {{"a", 1}, {"b", std::nullopt}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        EXPECT_EXIT(
            {
                auto store = PrefStore::Open(File());
                c.steps(*store);
                std::raise(SIGKILL);
            },
            ::testing::KilledBySignal(SIGKILL), "");
        auto store = PrefStore::Open(File());
        for (const auto& [key, value] : c.expected) {
            if (value) {
                // Comparing the variant checks the stored type along with the number.
                EXPECT_EQ(store->Get(key), PrefValue(*value)) << key;
            } else {
                EXPECT_FALSE(store->HasKey(key)) << key;
            }
        }
    }
    EXPECT_TRUE(errors_.empty());
}

TEST_F(PrefStoreTest, ReadsInsideABatchSeeItsWritesAtOnce) {
    auto store = PrefStore::Open(File());
    store->SetString("gone", "soon");
    {
        PrefStore::Batch outer(*store);
        store->SetInt("level", 4);
        {
            PrefStore::Batch inner(*store);
            store->SetString("name", "Ann");
            store->DeleteKey("gone");
            EXPECT_EQ(store->GetInt("level"), 4);
        }
        EXPECT_EQ(store->GetString("name"), "Ann");
        EXPECT_FALSE(store->HasKey("gone"));
        store->SetInt("level", 5);
        EXPECT_EQ(store->GetInt("level"), 5);
    }
    // The old store is closed by hand first. In the assignment alone, Open would run while the old
    // store still held the file, and the new one would be in memory.
    store.reset();
    store = PrefStore::Open(File());
    EXPECT_EQ(store->GetInt("level"), 5);
    EXPECT_EQ(store->GetString("name"), "Ann");
    EXPECT_FALSE(store->HasKey("gone"));

    auto memory = PrefStore::OpenInMemory();
    // Declared after the store, so it is destroyed and closed before the store it refers to.
    PrefStore::Batch batch(*memory);
    memory->SetInt("level", 2);
    EXPECT_EQ(memory->GetInt("level"), 2);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(PrefStoreTest, FailedBatchIsLoggedKeptForTheSessionAndSavedByTheSameWriteLater) {
    const std::string big(1 << 20, 'x');
    // In the child a batch with a 1 MiB string and a small int fails under the 64 KiB limit; both
    // values must stay readable there. With the limit lifted, small = 2 is written again. It
    // equals the value in memory, so a store that skipped equal writes without minding the failed
    // save would leave it unsaved.
    EXPECT_EXIT(
        {
            auto store = PrefStore::Open(File());
            store->SetInt("saved", 1);
            const rlim_t unlimited = LimitFileSize(64 * 1024);
            errors_.clear();
            {
                PrefStore::Batch batch(*store);
                store->SetString("big", big);
                store->SetInt("small", 2);
            }
            if (errors_.empty()) std::_Exit(1);
            if (store->GetString("big") != big || store->GetInt("small") != 2) std::_Exit(2);
            // Room again: writing the same values is not skipped, their save failed.
            LimitFileSize(unlimited);
            store->SetInt("small", 2);
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");

    auto store = PrefStore::Open(File());
    EXPECT_EQ(store->GetInt("saved"), 1);
    EXPECT_EQ(store->GetInt("small"), 2);
    EXPECT_FALSE(store->HasKey("big")) << "a failed batch saves none of its writes";
    EXPECT_TRUE(errors_.empty());
}

// Committed writes append to the write-ahead log, so the log's size shows whether a Put reached
// the file or was skipped as no change.
TEST_F(PrefStoreTest, WritingTheCurrentValueAgainWritesNothing) {
    struct Case {
        const char* name;
        PrefValue first;
        PrefValue again;
        bool writes;
    };
    // The last two rows are where plain equality misleads: 0.0f == -0.0f is true although the bits
    // differ, and 1 and 1.0f are the same number in different types. Both count as changes and
    // must be written.
    const Case cases[] = {
        {"same int", 7, 7, false},
        {"other int", 7, 8, true},
        {"same text", std::string("a"), std::string("a"), false},
        {"other text", std::string("a"), std::string("b"), true},
        {"same float", 0.5f, 0.5f, false},
        {"negative zero", 0.0f, -0.0f, true},
        {"another type", 1, 1.0f, true},
    };
    auto store = PrefStore::Open(File());
    // += joins the text straight onto the name, giving prefs.db-wal; / would make it a file inside
    // a folder.
    const fs::path wal = fs::path(File()) += "-wal";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's name is the key, so the first write meets a key that no earlier case has set.
        Put(*store, c.name, c.first);
        const auto before = fs::file_size(wal);
        Put(*store, c.name, c.again);
        EXPECT_EQ(fs::file_size(wal) > before, c.writes);
    }
    store->DeleteKey("never set");
    const auto before = fs::file_size(wal);
    store->DeleteKey("never set");
    EXPECT_EQ(fs::file_size(wal), before);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(PrefStoreTest, AFileInUseByAnotherStoreGivesAStoreInMemoryAndIsLeftAlone) {
    auto first = PrefStore::Open(File());
    first->SetInt("level", 3);
    auto second = PrefStore::Open(File());
    EXPECT_FALSE(errors_.empty()) << "the second store says it keeps nothing";
    // The missing key shows that the second store holds values of its own and does not read those
    // of the first.
    EXPECT_FALSE(second->HasKey("level"));
    second->SetInt("level", 9);
    EXPECT_EQ(second->GetInt("level"), 9);
    // The second store closes while the first is still open. The write to "coins" that follows
    // must still reach the file, so the closing may not disturb it.
    second.reset();

    first->SetInt("coins", 5);
    first.reset();
    for (const auto& entry : fs::directory_iterator(dir_)) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("prefs.db.corrupt-")) << "not damaged, only busy";
    }
    auto again = PrefStore::Open(File());
    // 3 and not 9: what the second store wrote has gone with it.
    EXPECT_EQ(again->GetInt("level"), 3);
    EXPECT_EQ(again->GetInt("coins"), 5);
}
