#include "engine/prefs/PrefStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr int kSchemaVersion = 1;
constexpr std::string_view kMemoryOnly = "; preferences are kept in memory for this session only";

struct ConnectionCloser {
    void operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Why a store could not be opened. A damaged file gets replaced; any other
// failure (locked, unreadable) leaves the file alone, it may work next time.
struct OpenError {
    bool damaged;
    std::string reason;
};

bool IsDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

void Check(sqlite3* connection, int code, std::string_view step) {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return;
    throw OpenError{IsDamage(code), std::string(step) + ": " + sqlite3_errmsg(connection)};
}

void Exec(sqlite3* connection, const std::string& sql) {
    Check(connection, sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr), sql);
}

Statement Prepare(sqlite3* connection, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v3(connection, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    Statement statement(raw);
    // Our statements only fail to compile against tables that are not ours.
    if (code == SQLITE_ERROR) throw OpenError{true, std::string("unexpected tables: ") + sqlite3_errmsg(connection)};
    Check(connection, code, sql);
    return statement;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// The first column of the statement's first row, as text ("" when no row).
std::string QueryText(sqlite3* connection, const char* sql) {
    Statement statement = Prepare(connection, sql);
    int code = sqlite3_step(statement.get());
    Check(connection, code, sql);
    return code == SQLITE_ROW ? ColumnText(statement.get(), 0) : std::string();
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // No destructor (SQLITE_STATIC): the text outlives the step, and bindings
    // are cleared right after it.
    sqlite3_bind_text64(statement, index, text.data(), text.size(), nullptr, SQLITE_UTF8);
}

void RequireIntact(sqlite3* connection) {
    std::string verdict = QueryText(connection, "PRAGMA quick_check(1)");
    if (verdict != "ok") throw OpenError{true, "integrity check: " + verdict};
}

void EnsureSchema(sqlite3* connection) {
    std::string version = QueryText(connection, "PRAGMA user_version");
    if (version == std::to_string(kSchemaVersion)) return;
    if (version != "0" || QueryText(connection, "SELECT count(*) FROM sqlite_master") != "0") {
        throw OpenError{true, "unexpected schema version " + version};
    }
    // A new file. The value column has no declared type, so every value keeps
    // its own: integer, real or text.
    Exec(connection, "BEGIN; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID; "
                     "PRAGMA user_version = " + std::to_string(kSchemaVersion) + "; COMMIT;");
}

std::optional<PrefValue> ColumnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: {
            sqlite3_int64 value = sqlite3_column_int64(statement, column);
            if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
            return PrefValue(static_cast<int>(value));
        }
        case SQLITE_FLOAT: return PrefValue(static_cast<float>(sqlite3_column_double(statement, column)));
        case SQLITE_TEXT: return PrefValue(ColumnText(statement, column));
        default: return std::nullopt;
    }
}

// Moves a damaged store and its write-ahead log out of the way, kept for a
// look later; the next open starts a new file.
bool MoveAside(const fs::path& file) {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    fs::path aside = file;
    aside += ".corrupt-" + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
    std::error_code error;
    fs::rename(file, aside, error);
    if (error) {
        Log::Error("Preferences: cannot move the damaged " + file.string() + " aside (" + error.message() + ")" +
                   std::string(kMemoryOnly));
        return false;
    }
    auto withSuffix = [](fs::path path, const char* suffix) { return path += suffix; };
    fs::rename(withSuffix(file, "-wal"), withSuffix(aside, "-wal"), error);
    fs::remove(withSuffix(file, "-shm"), error);
    Log::Error("Preferences: moved the damaged " + file.string() + " to " + aside.string() +
               " and started an empty store");
    return true;
}

}  // namespace

struct PrefStore::Database {
    static constexpr std::size_t kRows = 8;  // values saved by one statement at most

    std::string name;
    Connection connection;  // declared before the statements, so closed after them
    std::array<Statement, kRows> upserts;  // [n]: n + 1 values
    Statement remove;
    Statement begin;
    Statement commit;
    Statement rollback;
    std::string lastError;

    // Opens, checks and if new sets up the file; throws OpenError.
    static std::unique_ptr<Database> Open(const std::string& name) {
        // Before SQLite starts, once: no memory statistics, which take a global
        // lock on every allocation. (Refused, harmlessly, if it has started.)
        static const bool quiet = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
        (void)quiet;
        auto database = std::make_unique<Database>();
        database->name = name;
        sqlite3* raw = nullptr;
        // No lock per call: the store is used from the main thread only.
        int code = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
        database->connection.reset(raw);
        Check(raw, code, "open");
        // The game is the file's only user: holding its lock for the whole run
        // spares two file locks per commit, and keeps the log's index in memory
        // (set before the log is first used). Another process cannot open the
        // file meanwhile; it gets a store in memory.
        Exec(raw, "PRAGMA locking_mode = EXCLUSIVE");
        // A commit is in the write-ahead log before it returns, so a killed
        // process loses nothing. NORMAL skips the sync per commit: a power cut
        // may lose the newest commits, but never damages the file.
        Exec(raw, "PRAGMA journal_mode = WAL");
        Exec(raw, "PRAGMA synchronous = NORMAL");
        RequireIntact(raw);
        EnsureSchema(raw);
        // An update in place: a replace would delete the row and insert it again.
        std::string rows = "(?, ?)";
        for (Statement& upsert : database->upserts) {
            const std::string sql =
                "INSERT INTO prefs(key, value) VALUES " + rows + " ON CONFLICT(key) DO UPDATE SET value = excluded.value";
            upsert = Prepare(raw, sql.c_str());
            rows += ", (?, ?)";
        }
        database->remove = Prepare(raw, "DELETE FROM prefs WHERE key = ?1");
        database->begin = Prepare(raw, "BEGIN");
        database->commit = Prepare(raw, "COMMIT");
        database->rollback = Prepare(raw, "ROLLBACK");
        return database;
    }

    // The stored values; keys whose value cannot be read go to `unreadable`.
    Values Load(Keys& unreadable) const {
        sqlite3* raw = connection.get();
        Statement select = Prepare(raw, "SELECT key, value FROM prefs");
        Values values;
        int code = SQLITE_OK;
        while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
            std::string key = ColumnText(select.get(), 0);
            if (auto value = ColumnValue(select.get(), 1)) {
                values.emplace(std::move(key), std::move(*value));
            } else {
                Log::Warning("Preferences: ignoring the unreadable value of '" + key + "' in " + name);
                unreadable.insert(std::move(key));
            }
        }
        Check(raw, code, "reading the preferences");
        return values;
    }

    // Writes each key's value in `values`, or its removal when it has none,
    // in one transaction (a few values in one statement). False, with the
    // reason in lastError, when nothing was saved.
    bool Save(const Keys& keys, const Values& values) {
        if (SaveValues(keys, values)) return true;
        if (!lastError.empty()) return false;
        const bool several = keys.size() > 1;
        bool ok = !several || Step(begin.get());
        for (auto key = keys.begin(); ok && key != keys.end(); ++key) ok = Put(*key, values);
        if (ok && several) ok = Step(commit.get());
        if (!ok) RollBack();
        return ok;
    }

    // Ends a transaction left open by a failure, keeping nothing of it.
    void RollBack() noexcept {
        if (sqlite3_get_autocommit(connection.get())) return;
        sqlite3_step(rollback.get());
        sqlite3_reset(rollback.get());
    }

private:
    // A few values and no removal: one statement, its own transaction. False
    // with lastError empty when it does not apply.
    bool SaveValues(const Keys& keys, const Values& values) {
        lastError.clear();
        if (keys.size() > kRows) return false;
        sqlite3_stmt* statement = upserts[keys.size() - 1].get();
        int index = 1;
        for (const std::string& key : keys) {
            auto found = values.find(key);
            if (found == values.end()) {
                sqlite3_clear_bindings(statement);
                return false;
            }
            Bind(statement, index, key, found->second);
            index += 2;
        }
        return Step(statement);
    }

    bool Put(const std::string& key, const Values& values) {
        auto found = values.find(key);
        if (found == values.end()) {
            BindText(remove.get(), 1, key);
            return Step(remove.get());
        }
        Bind(upserts[0].get(), 1, key, found->second);
        return Step(upserts[0].get());
    }

    static void Bind(sqlite3_stmt* statement, int index, const std::string& key, const PrefValue& value) {
        BindText(statement, index, key);
        if (const int* number = std::get_if<int>(&value)) {
            sqlite3_bind_int(statement, index + 1, *number);
        } else if (const float* real = std::get_if<float>(&value)) {
            sqlite3_bind_double(statement, index + 1, static_cast<double>(*real));
        } else {
            BindText(statement, index + 1, std::get<std::string>(value));
        }
    }

    bool Step(sqlite3_stmt* statement) {
        bool done = sqlite3_step(statement) == SQLITE_DONE;
        if (!done) lastError = sqlite3_errmsg(connection.get());
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return done;
    }
};

PrefStore::PrefStore(std::unique_ptr<Database> database, Values values, Keys stale)
    : database_(std::move(database)), values_(std::move(values)), stale_(std::move(stale)) {}

PrefStore::~PrefStore() { Commit(); }

std::unique_ptr<PrefStore> PrefStore::OpenInMemory() {
    return std::unique_ptr<PrefStore>(new PrefStore(nullptr, {}, {}));
}

std::unique_ptr<PrefStore> PrefStore::OpenFile(const std::string& name) {
    auto database = Database::Open(name);
    Keys unreadable;
    Values values = database->Load(unreadable);
    return std::unique_ptr<PrefStore>(new PrefStore(std::move(database), std::move(values), std::move(unreadable)));
}

std::unique_ptr<PrefStore> PrefStore::Open(const fs::path& file) {
    const std::string name = file.string();
    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    if (error) {
        Log::Error("Preferences: cannot create the folder for " + name + " (" + error.message() + ")" +
                   std::string(kMemoryOnly));
        return OpenInMemory();
    }
    try {
        return OpenFile(name);
    } catch (const OpenError& failure) {
        if (!failure.damaged) {
            Log::Error("Preferences: cannot open " + name + " (" + failure.reason + ")" + std::string(kMemoryOnly));
            return OpenInMemory();
        }
        Log::Error("Preferences: " + name + " is damaged (" + failure.reason + ")");
    }
    if (!MoveAside(file)) return OpenInMemory();
    try {
        return OpenFile(name);
    } catch (const OpenError& failure) {
        Log::Error("Preferences: cannot start a new store at " + name + " (" + failure.reason + ")" +
                   std::string(kMemoryOnly));
        return OpenInMemory();
    }
}

int PrefStore::GetInt(std::string_view key, int def) const {
    const int* value = Find<int>(key);
    return value ? *value : def;
}

float PrefStore::GetFloat(std::string_view key, float def) const {
    const float* value = Find<float>(key);
    return value ? *value : def;
}

std::string PrefStore::GetString(std::string_view key, std::string_view def) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(def);
}

std::optional<PrefValue> PrefStore::Get(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool PrefStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PrefStore::SetInt(std::string_view key, int value) { Set(key, PrefValue(value)); }

void PrefStore::SetFloat(std::string_view key, float value) { Set(key, PrefValue(value)); }

void PrefStore::SetString(std::string_view key, std::string_view value) {
    auto found = values_.find(key);
    std::string* text = found != values_.end() ? std::get_if<std::string>(&found->second) : nullptr;
    if (!text) {
        Set(key, PrefValue(std::in_place_type<std::string>, value));
        return;
    }
    // In place: a text written often (the saved board) keeps its buffer.
    if (*text == value && !stale_.contains(key)) return;
    text->assign(value);
    Changed(key);
}

namespace {
// Equal values, floats compared bit for bit (so -0 and 0 differ, and NaN equals itself).
bool SameValue(const PrefValue& a, const PrefValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* real = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*real) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}
}  // namespace

void PrefStore::Set(std::string_view key, PrefValue value) {
    auto found = values_.find(key);
    // The same value again changes nothing, unless the file may hold another.
    if (found != values_.end() && SameValue(found->second, value) && !stale_.contains(key)) return;
    if (found != values_.end()) {
        found->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    Changed(key);
}

void PrefStore::DeleteKey(std::string_view key) {
    auto found = values_.find(key);
    if (found == values_.end() && !stale_.contains(key)) return;
    if (found != values_.end()) values_.erase(found);
    Changed(key);
}

void PrefStore::Changed(std::string_view key) {
    if (!database_) return;
    pending_.emplace(key);
    if (!HeldBack(key)) Commit();
}

bool PrefStore::HeldBack(std::string_view key) const {
    return std::any_of(batches_.begin(), batches_.end(), [key](const Batch* batch) {
        return batch->everyKey_ || std::find(batch->keys_.begin(), batch->keys_.end(), key) != batch->keys_.end();
    });
}

void PrefStore::Commit() noexcept {
    if (pending_.empty() || !database_) return;
    Keys keys = std::move(pending_);
    pending_.clear();
    try {
        if (database_->Save(keys, values_)) {
            for (const std::string& key : keys) stale_.erase(key);
            return;
        }
        stale_.insert(keys.begin(), keys.end());
        Log::Error("Preferences: could not save " + Describe(keys) + " in " + database_->name + " (" +
                   database_->lastError + "); " + (keys.size() > 1 ? "the changes hold" : "the change holds") +
                   " for this session only");
    } catch (const std::exception& failure) {
        database_->RollBack();
        stale_.insert(keys.begin(), keys.end());
        Log::Error(std::string("Preferences: could not save changes (") + failure.what() +
                   "); they hold for this session only");
    }
}

std::string PrefStore::Describe(const Keys& keys) const {
    if (keys.size() == 1) return (values_.contains(*keys.begin()) ? "'" : "the removal of '") + *keys.begin() + "'";
    std::string text = std::to_string(keys.size()) + " changes (";
    for (const std::string& key : keys) text += (text.back() == '(' ? "'" : ", '") + key + "'";
    return text + ")";
}

PrefStore::Batch::Batch(PrefStore& store) : store_(store), everyKey_(true) { store_.batches_.push_back(this); }

PrefStore::Batch::Batch(PrefStore& store, std::vector<std::string> keys)
    : store_(store), keys_(std::move(keys)), everyKey_(false) {
    store_.batches_.push_back(this);
}

PrefStore::Batch::~Batch() {
    std::erase(store_.batches_, this);
    const Keys& pending = store_.pending_;
    if (std::any_of(pending.begin(), pending.end(), [this](const std::string& key) { return !store_.HeldBack(key); })) {
        store_.Commit();
    }
}

}  // namespace engine
