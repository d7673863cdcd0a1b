#pragma once

#include "platform/rx/detail/ChangeStreams.h"

#include <algorithm>

namespace rx {

/// An entry that was added or removed.
template <class Key, class T>
struct DictionaryEvent {
    Key key;
    T value;
};

template <class Key, class T>
struct DictionaryReplaceEvent {
    Key key;
    T oldValue;
    T newValue;
};

/// A small map, in insertion order, that tells of its changes. Keys need only `==`: look-up is linear.
template <class Key, class T>
class ReactiveDictionary : public detail::ChangeStreams<DictionaryEvent<Key, T>, DictionaryReplaceEvent<Key, T>> {
public:
    using Entry = std::pair<Key, T>;

    const std::vector<Entry>& Items() const { return entries_; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    int Count() const { return static_cast<int>(entries_.size()); }
    bool IsEmpty() const { return entries_.empty(); }
    bool ContainsKey(const Key& key) const { return Position(key) != end(); }

    /// Null if the key is absent; valid until the next change.
    const T* Find(const Key& key) const {
        const auto found = Position(key);
        return found == end() ? nullptr : &found->second;
    }

    const T& At(const Key& key) const {
        if (const T* value = Find(key))
            return *value;
        throw std::out_of_range("The given key was not present in the dictionary.");
    }

    /// Throws if the key is present.
    void Add(Key key, T value) {
        if (ContainsKey(key))
            throw std::invalid_argument("An item with the same key has already been added.");
        Set(std::move(key), std::move(value));
    }

    /// Adds or replaces.
    void Set(Key key, T value) {
        if (const auto found = Position(key); found != end()) {
            T oldValue = std::exchange(entries_[found - begin()].second, value);
            this->NotifyReplaced({std::move(key), std::move(oldValue), std::move(value)});
        } else {
            entries_.emplace_back(key, value);
            this->NotifyAdded({std::move(key), std::move(value)});
        }
    }

    /// False if the key is absent.
    bool Remove(const Key& key) {
        const auto found = Position(key);
        if (found == end())
            return false;
        DictionaryEvent<Key, T> removed{found->first, found->second};
        entries_.erase(found);
        this->NotifyRemoved(std::move(removed));
        return true;
    }

    void Clear() {
        entries_.clear();
        this->NotifyReset();
    }

private:
    auto Position(const Key& key) const {
        return std::find_if(begin(), end(), [&key](const Entry& entry) { return entry.first == key; });
    }

    std::vector<Entry> entries_;
};

} // namespace rx
