#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Vantrel {

/// A small authored table that keeps its order. Where a key occurs twice, the first entry decides.
/// Write it as an initializer list, or read it from a feature's JSON file with `LoadTable` (TableFile.h).
template <class Key, class Value>
class ScriptableDictionary {
public:
    using Entry = std::pair<Key, Value>;

    ScriptableDictionary() = default;
    ScriptableDictionary(std::initializer_list<Entry> entries) : content_(entries) {}
    explicit ScriptableDictionary(std::vector<Entry> entries) : content_(std::move(entries)) {}

    /// Throws `std::out_of_range` if the key has no entry.
    const Value& operator[](const Key& key) const {
        const auto entry = Find(key);
        return entry != end() ? entry->second : throw std::out_of_range("The table has no entry for the key");
    }
    std::optional<Value> TryGetValue(const Key& key) const {
        const auto entry = Find(key);
        return entry != end() ? std::optional<Value>(entry->second) : std::nullopt;
    }
    bool ContainsKey(const Key& key) const { return Find(key) != end(); }

    int Count() const { return static_cast<int>(content_.size()); }
    std::vector<Key> Keys() const { return Column(&Entry::first); }
    std::vector<Value> Values() const { return Column(&Entry::second); }
    auto begin() const { return content_.begin(); }
    auto end() const { return content_.end(); }

    /// Appends an entry, unless the key has one.
    void Add(Key key, Value value) {
        if (!ContainsKey(key))
            content_.emplace_back(std::move(key), std::move(value));
    }
    /// Replaces the value of the key's entry in its place. False, changing nothing, if the key has none.
    bool TrySetValue(const Key& key, Value value) {
        const auto entry = FindMutable(key);
        if (entry == content_.end())
            return false;
        entry->second = std::move(value);
        return true;
    }
    /// The key's entry holds this value.
    bool Contains(const Entry& entry) const {
        const auto found = Find(entry.first);
        return found != end() && found->second == entry.second;
    }
    /// Removes the key's entry. A later entry of an equal key then answers for it.
    bool Remove(const Key& key) {
        const auto entry = FindMutable(key);
        if (entry == content_.end())
            return false;
        content_.erase(entry);
        return true;
    }
    /// Removes the key's entry only if it holds this value.
    bool Remove(const Entry& entry) { return Contains(entry) && Remove(entry.first); }
    void Clear() { content_.clear(); }

private:
    auto Find(const Key& key) const {
        return std::find_if(begin(), end(), [&](const Entry& entry) { return key == entry.first; });
    }
    auto FindMutable(const Key& key) { return content_.begin() + (Find(key) - begin()); }

    template <class T>
    std::vector<T> Column(T Entry::*member) const {
        std::vector<T> column;
        for (const Entry& entry : content_)
            column.push_back(entry.*member);
        return column;
    }

    std::vector<Entry> content_;
};

} // namespace Vantrel
