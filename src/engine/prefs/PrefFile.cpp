#include "engine/prefs/PrefFile.h"

#include <sqlite3.h>

#include <chrono>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr int kSchemaVersion = 1;
constexpr std::string_view kMemoryOnly = "; preferences are kept in memory for this session only";

// Why a file could not be opened. A damaged file gets replaced; any other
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

sqlite3_stmt* Prepare(sqlite3* connection, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v3(connection, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (code != SQLITE_OK) sqlite3_finalize(statement);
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
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(Prepare(connection, sql), sqlite3_finalize);
    int code = sqlite3_step(statement.get());
    Check(connection, code, sql);
    return code == SQLITE_ROW ? ColumnText(statement.get(), 0) : std::string();
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // No destructor (SQLITE_STATIC): the text outlives the step, and bindings
    // are cleared right after it.
    sqlite3_bind_text64(statement, index, text.data(), text.size(), nullptr, SQLITE_UTF8);
}

void Bind(sqlite3_stmt* statement, int index, const std::string& key, const PrefValue& value) {
    BindText(statement, index, key);
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, index + 1, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        sqlite3_bind_double(statement, index + 1, static_cast<double>(*real));
    } else {
        BindText(statement, index + 1, std::get<std::string>(value));
    }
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

// Moves a damaged file and its write-ahead log out of the way, kept for a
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

void PrefFile::Closer::operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
void PrefFile::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

PrefFile::~PrefFile() = default;

std::unique_ptr<PrefFile> PrefFile::Open(const fs::path& file, PrefValues& values, PrefKeys& unreadable) {
    const std::string name = file.string();
    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    if (error) {
        Log::Error("Preferences: cannot create the folder for " + name + " (" + error.message() + ")" +
                   std::string(kMemoryOnly));
        return nullptr;
    }
    try {
        return Connect(name, values, unreadable);
    } catch (const OpenError& failure) {
        if (!failure.damaged) {
            Log::Error("Preferences: cannot open " + name + " (" + failure.reason + ")" + std::string(kMemoryOnly));
            return nullptr;
        }
        Log::Error("Preferences: " + name + " is damaged (" + failure.reason + ")");
    }
    values.clear();
    unreadable.clear();
    if (!MoveAside(file)) return nullptr;
    try {
        return Connect(name, values, unreadable);
    } catch (const OpenError& failure) {
        Log::Error("Preferences: cannot start a new store at " + name + " (" + failure.reason + ")" +
                   std::string(kMemoryOnly));
        values.clear();
        unreadable.clear();
        return nullptr;
    }
}

std::unique_ptr<PrefFile> PrefFile::Connect(const std::string& name, PrefValues& values, PrefKeys& unreadable) {
    // Before SQLite starts, once: no memory statistics, which take a global
    // lock on every allocation. (Refused, harmlessly, if it has started.)
    static const bool quiet = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    (void)quiet;
    std::unique_ptr<PrefFile> file(new PrefFile(name));
    sqlite3* raw = nullptr;
    // No lock per call: the store is used from the main thread only.
    int code =
        sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    file->connection_.reset(raw);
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
    for (Statement& upsert : file->upserts_) {
        const std::string sql =
            "INSERT INTO prefs(key, value) VALUES " + rows + " ON CONFLICT(key) DO UPDATE SET value = excluded.value";
        upsert.reset(Prepare(raw, sql.c_str()));
        rows += ", (?, ?)";
    }
    file->remove_.reset(Prepare(raw, "DELETE FROM prefs WHERE key = ?1"));
    file->begin_.reset(Prepare(raw, "BEGIN"));
    file->commit_.reset(Prepare(raw, "COMMIT"));
    file->rollback_.reset(Prepare(raw, "ROLLBACK"));
    values = file->Load(unreadable);
    return file;
}

PrefValues PrefFile::Load(PrefKeys& unreadable) const {
    sqlite3* raw = connection_.get();
    Statement select(Prepare(raw, "SELECT key, value FROM prefs"));
    PrefValues values;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::string key = ColumnText(select.get(), 0);
        if (auto value = ColumnValue(select.get(), 1)) {
            values.emplace(std::move(key), std::move(*value));
        } else {
            Log::Warning("Preferences: ignoring the unreadable value of '" + key + "' in " + name_);
            unreadable.insert(std::move(key));
        }
    }
    Check(raw, code, "reading the preferences");
    return values;
}

bool PrefFile::Save(const PrefKeys& keys, const PrefValues& values) noexcept {
    try {
        if (keys.empty() || SaveValues(keys, values)) return true;
        if (!lastError_.empty()) return false;
        // Removals, or more values than one statement takes: a statement each
        // in one transaction.
        const bool several = keys.size() > 1;
        bool ok = !several || Step(begin_.get());
        for (auto key = keys.begin(); ok && key != keys.end(); ++key) ok = Put(*key, values);
        if (ok && several) ok = Step(commit_.get());
        if (!ok) RollBack();
        return ok;
    } catch (const std::exception& failure) {
        RollBack();
        lastError_ = failure.what();
        return false;
    }
}

// A few values and no removal: one statement, its own transaction. False
// with the last error empty when it does not apply.
bool PrefFile::SaveValues(const PrefKeys& keys, const PrefValues& values) {
    lastError_.clear();
    if (keys.size() > kRows) return false;
    sqlite3_stmt* statement = upserts_[keys.size() - 1].get();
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

bool PrefFile::Put(const std::string& key, const PrefValues& values) {
    auto found = values.find(key);
    if (found == values.end()) {
        BindText(remove_.get(), 1, key);
        return Step(remove_.get());
    }
    Bind(upserts_[0].get(), 1, key, found->second);
    return Step(upserts_[0].get());
}

bool PrefFile::Step(sqlite3_stmt* statement) {
    bool done = sqlite3_step(statement) == SQLITE_DONE;
    if (!done) lastError_ = sqlite3_errmsg(connection_.get());
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return done;
}

// Ends a transaction left open by a failure, keeping nothing of it.
void PrefFile::RollBack() noexcept {
    if (sqlite3_get_autocommit(connection_.get())) return;
    sqlite3_step(rollback_.get());
    sqlite3_reset(rollback_.get());
}

}  // namespace engine
