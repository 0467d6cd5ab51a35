// The preference store's file: typed values by key in an SQLite database in
// write-ahead-log mode, its lock held for the whole run. A save is in the log
// before it returns, so a killed process keeps it. A damaged file is moved
// aside and replaced by an empty one. The store above it decides what to save
// and when. Main thread only.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;
using PrefKeys = std::set<std::string, std::less<>>;

class PrefFile {
public:
    // Opens or creates the file, creating missing folders, and reads its
    // values; keys whose stored value cannot be read go to `unreadable`. Null
    // when the file cannot be used (logged): the store then keeps its values
    // in memory only.
    static std::unique_ptr<PrefFile> Open(const std::filesystem::path& file, PrefValues& values, PrefKeys& unreadable);

    ~PrefFile();
    PrefFile(const PrefFile&) = delete;
    PrefFile& operator=(const PrefFile&) = delete;

    // Saves each key's value in `values`, or its removal when it has none, in
    // one transaction. False when nothing was saved; LastError says why.
    bool Save(const PrefKeys& keys, const PrefValues& values) noexcept;

    const std::string& Name() const { return name_; }
    const std::string& LastError() const { return lastError_; }

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Connection = std::unique_ptr<sqlite3, Closer>;
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;
    static constexpr std::size_t kRows = 8;  // values saved by one statement at most

    explicit PrefFile(std::string name) : name_(std::move(name)) {}
    // Opens, checks, if new sets up, and reads the file; throws on failure.
    static std::unique_ptr<PrefFile> Connect(const std::string& name, PrefValues& values, PrefKeys& unreadable);
    PrefValues Load(PrefKeys& unreadable) const;
    bool SaveValues(const PrefKeys& keys, const PrefValues& values);
    bool Put(const std::string& key, const PrefValues& values);
    bool Step(sqlite3_stmt* statement);
    void RollBack() noexcept;

    std::string name_;
    Connection connection_;  // declared before the statements, so closed after them
    std::array<Statement, kRows> upserts_;  // [n]: n + 1 values
    Statement remove_;
    Statement begin_;
    Statement commit_;
    Statement rollback_;
    std::string lastError_;
};

}  // namespace engine
