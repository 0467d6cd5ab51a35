// The preference store: typed values by key, kept in an SQLite file. A write
// is committed before it returns, or with its batch (below), so a killed
// process loses nothing it finished writing; reads come from a copy held in
// memory. Writing a key's current value again does nothing. A damaged file is
// moved aside and replaced by an empty store, and a write that cannot be saved
// is logged and kept in memory, so the game always goes on. Main thread only.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using PrefValue = std::variant<int, float, std::string>;

class PrefStore {
public:
    // Opens or creates the store at `file`, creating missing folders. Never
    // null: when the file cannot be used the store lives in memory only (logged).
    static std::unique_ptr<PrefStore> Open(const std::filesystem::path& file);
    // A store that keeps nothing beyond the object's life.
    static std::unique_ptr<PrefStore> OpenInMemory();

    // Writes made while a batch is open are held back and committed together,
    // in one transaction, when the last open batch closes; nested batches join.
    // Reads see held writes at once; a held write is finished when it is
    // committed. A batch given keys holds back only writes of those keys: any
    // other write commits at once, and takes everything held so far with it.
    // A batch must not outlive its store.
    class Batch {
    public:
        explicit Batch(PrefStore& store);
        Batch(PrefStore& store, std::vector<std::string> keys);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        friend class PrefStore;
        PrefStore& store_;
        std::vector<std::string> keys_;
        bool everyKey_;
    };

    // Commits what open batches still hold.
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // A missing key, or one stored with another type, reads as the default.
    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view def = "") const;
    std::optional<PrefValue> Get(std::string_view key) const;
    bool HasKey(std::string_view key) const;

    // A set replaces the key's value, whatever type it had.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

private:
    struct Database;
    using Values = std::map<std::string, PrefValue, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    PrefStore(std::unique_ptr<Database> database, Values values, Keys stale);
    static std::unique_ptr<PrefStore> OpenFile(const std::string& name);
    void Set(std::string_view key, PrefValue value);
    // Queues the key's save (its value, or its removal when it has none).
    void Changed(std::string_view key);
    bool HeldBack(std::string_view key) const;
    // Saves every queued key in one transaction; a failure is logged and the
    // values stay for the session.
    void Commit() noexcept;
    std::string Describe(const Keys& keys) const;

    template <class T>
    const T* Find(std::string_view key) const {
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
    }

    std::unique_ptr<Database> database_;  // null: memory only
    Values values_;
    std::vector<const Batch*> batches_;  // open, oldest first
    Keys pending_;                       // changed, not yet committed
    Keys stale_;                         // the file may hold other values: a failed save, an unreadable value
};

}  // namespace engine
