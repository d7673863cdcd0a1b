/*
 * Refuses reversed bounds at construction, so drawing a value needs no check; equal bounds are
 * allowed.
 */
#include "core/worlds/IntRange.h"

#include "platform/engine/time/Random.h"

#include <stdexcept>

namespace Zorbel {

IntRange::IntRange(int min, int max) : min_(min), max_(max) {
    if (min > max)
        throw std::invalid_argument("min must be less or equal than max");
}

int IntRange::RandomValue(engine::Random& random) const {
    return random.Range(min_, max_);
}

} // namespace Zorbel
