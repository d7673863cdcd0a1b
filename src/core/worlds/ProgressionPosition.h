#pragma once

#include <compare>

namespace Zorbel {

/// A level of a world, both counted from 0, the worlds in the order of the loaded list.
struct ProgressionPosition {
    int worldIndex = 0;
    int levelIndex = 0;

    auto operator<=>(const ProgressionPosition&) const = default;
};

} // namespace Zorbel
