// A map that forgets its least recently used entries once it holds more than a
// number of entries or bytes, so caches keyed by sizes and texts (window
// resizes, a score counting up) stay bounded; and, when asked, those not used
// since a moment (what the screen on show no longer needs).
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace engine {

template <class Key, class Value, class Hash = std::hash<Key>>
class LruCache {
public:
    LruCache(std::size_t maxEntries, std::size_t maxBytes) : maxEntries_(maxEntries), maxBytes_(maxBytes) {}

    // The value for `key`, marked as just used; nullptr when absent.
    Value* Find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, it->second);
        it->second->lastUse = ++uses_;
        return &it->second->value;
    }

    // Adds (or replaces) an entry, then forgets the oldest ones while over
    // budget. The new entry stays even when it alone is over budget.
    Value& Insert(const Key& key, Value value, std::size_t bytes) {
        if (auto it = index_.find(key); it != index_.end()) Erase(it);
        entries_.push_front(Entry{key, std::move(value), bytes, ++uses_});
        index_.emplace(key, entries_.begin());
        bytes_ += bytes;
        while (entries_.size() > 1 && (entries_.size() > maxEntries_ || bytes_ > maxBytes_)) {
            Erase(index_.find(entries_.back().key));
        }
        return entries_.front().value;
    }

    // A moment to forget from: the uses so far.
    std::size_t Uses() const { return uses_; }
    // Forgets every entry not used since `moment` (a value of Uses()).
    void ForgetUsedBefore(std::size_t moment) {
        while (!entries_.empty() && entries_.back().lastUse <= moment) Erase(index_.find(entries_.back().key));
    }

    // Whether `key` is held, without marking it used.
    bool Contains(const Key& key) const { return index_.contains(key); }
    // An entry, without counting it as used.
    const Value* Peek(const Key& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &it->second->value;
    }

    // Visits every entry, most recently used first, without counting it as used.
    template <class Visit>
    void ForEach(Visit visit) const {
        for (const Entry& entry : entries_) visit(entry.key, entry.value);
    }

    void Clear() {
        index_.clear();
        entries_.clear();
        bytes_ = 0;
    }

    std::size_t Size() const { return entries_.size(); }
    std::size_t Bytes() const { return bytes_; }

private:
    struct Entry {
        Key key;
        Value value;
        std::size_t bytes;
        std::size_t lastUse;
    };
    using Index = std::unordered_map<Key, typename std::list<Entry>::iterator, Hash>;

    void Erase(typename Index::iterator it) {
        bytes_ -= it->second->bytes;
        entries_.erase(it->second);
        index_.erase(it);
    }

    std::size_t maxEntries_;
    std::size_t maxBytes_;
    std::size_t bytes_ = 0;
    std::size_t uses_ = 0;
    std::list<Entry> entries_;
    Index index_;
};

}  // namespace engine
