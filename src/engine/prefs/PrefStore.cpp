/*
 * Reads are answered from a map in memory. A write changes that map first, then queues only its
 * key; a commit takes the queued keys that no open batch holds and hands them to the file along
 * with the map, where a key with no value means a removal. Keys whose save fails are marked stale,
 * which lets a later write of the same value through to the file. Closing a batch releases its
 * hold and runs the same commit step.
 */
#include "engine/prefs/PrefStore.h"

#include <bit>
#include <cstdint>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Equal values, floats compared bit for bit (so -0 and 0 differ, and NaN equals itself).
bool SameValue(const PrefValue& a, const PrefValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* real = std::get_if<float>(&a)) {
        // With ==, a stored NaN would never equal itself, so setting it again would save it each
        // time.
        return std::bit_cast<std::uint32_t>(*real) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}
}  // namespace

PrefStore::PrefStore(std::unique_ptr<PrefFile> file, PrefValues values, PrefKeys stale)
    : file_(std::move(file)), values_(std::move(values)), stale_(std::move(stale)) {}

// Ignores holds: whatever is still queued is saved here, while the file member is still open.
PrefStore::~PrefStore() { Commit(pending_); }

std::unique_ptr<PrefStore> PrefStore::OpenInMemory() {
    return std::unique_ptr<PrefStore>(new PrefStore(nullptr, {}, {}));
}

std::unique_ptr<PrefStore> PrefStore::Open(const std::filesystem::path& file) {
    PrefValues values;
    PrefKeys unreadable;
    auto opened = PrefFile::Open(file, values, unreadable);
    // Unreadable keys start out stale: they have no value in the map but still have a row in the
    // file, so deleting one must reach the file.
    return std::unique_ptr<PrefStore>(new PrefStore(std::move(opened), std::move(values), std::move(unreadable)));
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
        // The key is missing or holds another type, so there is no string to reuse.
        Set(key, PrefValue(std::in_place_type<std::string>, value));
        return;
    }
    // In place: a text written often (the saved board) keeps its buffer.
    if (*text == value && !stale_.contains(key)) return;
    text->assign(value);
    Changed(key);
}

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
    // A stale key absent from the map still goes on, for instance when its earlier removal failed
    // to save.
    if (found == values_.end() && !stale_.contains(key)) return;
    if (found != values_.end()) values_.erase(found);
    Changed(key);
}

void PrefStore::Changed(std::string_view key) {
    if (!file_) return;
    // Only the key is queued and its value is read at commit time: setting 1, 2, then 3 inside a
    // batch saves just 3, and a set followed by a delete saves a removal.
    pending_.emplace(key);
    if (!HeldBack(key)) CommitDue();
}

bool PrefStore::HeldBack(std::string_view key) const {
    return everyKeyBatches_ > 0 || heldKeys_.find(key) != heldKeys_.end();
}

void PrefStore::CommitDue() noexcept {
    if (everyKeyBatches_ > 0) return;
    PrefKeys due;
    if (heldKeys_.empty()) {
        // With no holds at all, the whole queue is due and needs no check per key.
        due.swap(pending_);
    } else {
        for (auto key = pending_.begin(); key != pending_.end();) {
            // Taken before the extract, which invalidates the iterator to the node it moves out.
            auto next = std::next(key);
            if (!HeldBack(*key)) due.insert(pending_.extract(key));
            key = next;
        }
    }
    // These keys have already left the queue, so a failed save is not retried until they are
    // written again.
    Commit(due);
}

void PrefStore::Commit(const PrefKeys& keys) noexcept {
    if (keys.empty() || !file_) return;
    if (file_->Save(keys, values_)) {
        for (const std::string& key : keys) stale_.erase(key);
        return;
    }
    stale_.insert(keys.begin(), keys.end());
    Log::Error("Preferences: could not save " + Describe(keys) + " in " + file_->Name() + " (" + file_->LastError() +
               "); " + (keys.size() > 1 ? "the changes hold" : "the change holds") + " for this session only");
}

std::string PrefStore::Describe(const PrefKeys& keys) const {
    if (keys.size() == 1) return (values_.contains(*keys.begin()) ? "'" : "the removal of '") + *keys.begin() + "'";
    std::string text = std::to_string(keys.size()) + " changes (";
    for (const std::string& key : keys) text += (text.back() == '(' ? "'" : ", '") + key + "'";
    return text + ")";
}

PrefStore::Batch::Batch(PrefStore& store) : store_(store), everyKey_(true) { ++store_.everyKeyBatches_; }

PrefStore::Batch::Batch(PrefStore& store, std::vector<std::string> keys)
    : store_(store), keys_(std::move(keys)), everyKey_(false) {
    // A key listed twice counts twice here and is released twice in the destructor, so the count
    // balances.
    for (const std::string& key : keys_) ++store_.heldKeys_[key];
}

PrefStore::Batch::~Batch() {
    if (everyKey_) {
        --store_.everyKeyBatches_;
    } else {
        for (const std::string& key : keys_) {
            auto held = store_.heldKeys_.find(key);
            // An entry must go at zero, because its mere presence means held.
            if (--held->second == 0) store_.heldKeys_.erase(held);
        }
    }
    // An inner batch that closes under an outer one commits nothing the outer one still holds.
    store_.CommitDue();
}

}  // namespace engine
