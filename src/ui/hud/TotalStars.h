#pragma once

#include "core/progress/ProgressComputer.h"

namespace Zorbel {

/// The child's stars now, and again whenever a world's record is added or replaced.
inline rx::Observable<int> TotalStars(const ReactiveGameProgress& progress, const IProgressComputer& computer) {
    return rx::Merge(progress.progression.ObserveAdd().AsUnit(), progress.progression.ObserveReplace().AsUnit())
        .StartWith({})
        .Select([&progress, &computer] { return computer.ComputeTotalStars(progress); });
}

} // namespace Zorbel
