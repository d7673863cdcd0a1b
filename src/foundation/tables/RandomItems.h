#pragma once

#include "platform/engine/time/Random.h"

#include <numeric>
#include <stdexcept>
#include <vector>

namespace Vantrel {

/// A random item other than the one at `ignoreIndex`, and its `index`. Throws if there is no such item.
template <class T>
const T& GetRandomItem(engine::Random& random, const std::vector<T>& items, int& index, int ignoreIndex) {
    const int count = static_cast<int>(items.size());
    const bool skipsOne = ignoreIndex >= 0 && ignoreIndex < count;
    const int choices = skipsOne ? count - 1 : count;
    if (choices == 0)
        throw std::out_of_range("There is no item to draw");
    index = random.Range(0, choices);
    if (skipsOne && index >= ignoreIndex)
        ++index;
    return items[index];
}

template <class T>
const T& GetRandomItem(engine::Random& random, const std::vector<T>& items) {
    int index = 0;
    return GetRandomItem(random, items, index, -1);
}

/// The numbers below `count`, shuffled.
inline std::vector<int> GenerateRandomSequence(engine::Random& random, int count) {
    std::vector<int> sequence(std::max(count, 0));
    std::iota(sequence.begin(), sequence.end(), 0);
    random.Shuffle(sequence);
    return sequence;
}

} // namespace Vantrel
