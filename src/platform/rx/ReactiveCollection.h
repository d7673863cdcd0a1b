/*
 * Keeps a vector whose changes go out as streams. Each mutator changes items_ first and then calls
 * a Notify method of the base, so subscribers already see the new contents. The notification comes
 * last because a subscriber may destroy the collection in response; the mutators touch no member
 * after it.
 */
#pragma once

#include "platform/rx/detail/ChangeStreams.h"

#include <algorithm>

namespace rx {

/// An element that was added or removed.
template <class T>
struct CollectionEvent {
    int index;
    T value;
};

template <class T>
struct CollectionReplaceEvent {
    int index;
    T oldValue;
    T newValue;
};

/// A list that tells of its changes. Hand out a const reference to let others read and observe it.
template <class T>
class ReactiveCollection : public detail::ChangeStreams<CollectionEvent<T>, CollectionReplaceEvent<T>> {
public:
    ReactiveCollection() = default;
    explicit ReactiveCollection(std::vector<T> items) {
        // Goes through Add so that the count kept by the base matches the vector; filling items_
        // directly would leave it at 0.
        for (T& item : items)
            Add(std::move(item));
    }

    const std::vector<T>& Items() const { return items_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    int Count() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }
    decltype(auto) operator[](int index) const { return items_.at(index); }
    bool Contains(const T& value) const { return std::find(begin(), end(), value) != end(); }

    void Add(T value) { Insert(Count(), std::move(value)); }

    void Insert(int index, T value) {
        // An index equal to Count() appends: with three elements, 0 to 3 are accepted.
        if (index < 0 || index > Count())
            throw std::out_of_range("The index lies outside the collection.");
        items_.insert(begin() + index, value);
        this->NotifyAdded({index, std::move(value)});
    }

    void Set(int index, T value) {
        // Throws for a bad index, a negative one included, before anything changes, so the
        // unchecked access below is in range.
        T oldValue = items_.at(index);
        items_[index] = value;
        this->NotifyReplaced({index, std::move(oldValue), std::move(value)});
    }

    /// Removes the first equal element; false if there is none.
    bool Remove(const T& value) {
        const auto found = std::find(begin(), end(), value);
        if (found == end())
            return false;
        RemoveAt(static_cast<int>(found - begin()));
        return true;
    }

    void RemoveAt(int index) {
        T value = std::move(items_.at(index));
        items_.erase(begin() + index);
        this->NotifyRemoved({index, std::move(value)});
    }

    void Clear() {
        items_.clear();
        // With three elements the count falls by 3 and 0 is emitted; with none, the reset goes out
        // alone.
        this->NotifyReset();
    }

private:
    std::vector<T> items_;
};

} // namespace rx
