// The preference store: typed values by key, kept in a PrefFile. A write is
// committed before it returns, or with its batch (below), so a killed process
// loses nothing it finished writing; reads come from a copy held in memory.
// Writing a key's current value again does nothing. A write that cannot be
// saved is logged and kept in memory, so the game always goes on. Main thread
// only.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefFile.h"

namespace engine {

class PrefStore {
public:
    // Opens or creates the store at `file`, creating missing folders. Never
    // null: when the file cannot be used the store lives in memory only (logged).
    static std::unique_ptr<PrefStore> Open(const std::filesystem::path& file);
    // A store that keeps nothing beyond the object's life.
    static std::unique_ptr<PrefStore> OpenInMemory();

    // Writes made while a batch is open are held back and committed together,
    // in one transaction, when no open batch holds them any more; nested
    // batches join. Reads see held writes at once; a held write is finished
    // when it is committed. A batch given keys holds back only writes of
    // those keys: any other write commits on its own, at once, and the held
    // keys wait for their batch. A batch must not outlive its store.
    class Batch {
    public:
        explicit Batch(PrefStore& store);
        Batch(PrefStore& store, std::vector<std::string> keys);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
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
    PrefStore(std::unique_ptr<PrefFile> file, PrefValues values, PrefKeys stale);
    void Set(std::string_view key, PrefValue value);
    // Queues the key's save (its value, or its removal when it has none).
    void Changed(std::string_view key);
    bool HeldBack(std::string_view key) const;
    // Saves every queued key that no open batch holds.
    void CommitDue() noexcept;
    // Saves the keys in one transaction; a failure is logged and their
    // values stay for the session.
    void Commit(const PrefKeys& keys) noexcept;
    std::string Describe(const PrefKeys& keys) const;

    template <class T>
    const T* Find(std::string_view key) const {
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
    }

    std::unique_ptr<PrefFile> file_;  // null: memory only
    PrefValues values_;
    int everyKeyBatches_ = 0;                           // open batches that hold every key
    std::map<std::string, int, std::less<>> heldKeys_;  // a key: the open batches given it
    PrefKeys pending_;                                  // changed, not yet committed
    PrefKeys stale_;  // the file may hold other values: a failed save, an unreadable value
};

}  // namespace engine
