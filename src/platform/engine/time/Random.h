#pragma once

#include <QRandomGenerator>
#include <algorithm>

namespace engine {

/// The game's dice: seeded, so that a run can be repeated. Not for secrets.
class Random {
public:
    explicit Random(quint32 seed) : generator_(seed) {}

    /// From `min` up to but not including `max`; `min` if there is no such number.
    int Range(int min, int max) { return min < max ? generator_.bounded(min, max) : min; }
    float Range(float min, float max) { return min + (max - min) * static_cast<float>(generator_.generateDouble()); }

    /// One element of a container that is not empty.
    const auto& Pick(const auto& items) { return items[Range(0, static_cast<int>(items.size()))]; }
    void Shuffle(auto& items) { std::shuffle(items.begin(), items.end(), generator_); }

private:
    QRandomGenerator generator_;
};

} // namespace engine
