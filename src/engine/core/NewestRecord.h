// A record of what happened for whoever asks, bounded: when nobody asks, only
// the newest `Capacity` entries are kept, so long play cannot fill the memory.
#pragma once

#include <cstddef>
#include <deque>
#include <iterator>
#include <utility>
#include <vector>

namespace engine {

template <class Entry, std::size_t Capacity>
class NewestRecord {
public:
    static constexpr std::size_t kCapacity = Capacity;

    void Add(Entry entry) {
        if (entries_.size() == Capacity) entries_.pop_front();
        entries_.push_back(std::move(entry));
    }

    // The entries since the last Take, oldest first.
    std::vector<Entry> Take() {
        std::vector<Entry> out(std::make_move_iterator(entries_.begin()), std::make_move_iterator(entries_.end()));
        entries_.clear();
        return out;
    }

private:
    std::deque<Entry> entries_;
};

}  // namespace engine
