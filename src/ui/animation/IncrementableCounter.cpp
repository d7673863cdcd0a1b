/*
 * Adds the increment once the delay has run out, reading value and increment only then.
 */
#include "ui/animation/IncrementableCounter.h"

namespace Zorbel {

ZORBEL_QML_TYPE(IncrementableCounter);

void IncrementableCounter::IncreaseCount() {
    if (!IsDestroyed())
        After(delay(), [this] { value.Set(value() + increment()); });
}

} // namespace Zorbel
