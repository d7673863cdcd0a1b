#pragma once

#include "platform/engine/nodes/Node.h"

namespace Zorbel {

/// A number that counts up a moment after it is told to. A label binds to its `value`.
class IncrementableCounter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(int, value)
    ZORBEL_PROPERTY(int, increment, 1)
    /// Seconds. Each call has a delay of its own.
    ZORBEL_PROPERTY(float, delay)

public:
    Q_INVOKABLE void IncreaseCount();
};

} // namespace Zorbel
