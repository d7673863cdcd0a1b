#pragma once

namespace engine {
class Random;
}

namespace Zorbel {

/// The integers from `Min` to `Max`.
class IntRange {
public:
    IntRange() = default;
    /// Throws `std::invalid_argument` if `min` is above `max`.
    IntRange(int min, int max);

    int Min() const { return min_; }
    int Max() const { return max_; }
    bool IsWithinRange(int value) const { return min_ <= value && value <= max_; }
    /// Below `Max`, unless the bounds are equal.
    int RandomValue(engine::Random& random) const;

private:
    int min_ = 0;
    int max_ = 0;
};

} // namespace Zorbel
