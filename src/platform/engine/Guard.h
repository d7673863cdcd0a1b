#pragma once

#include "platform/rx/Errors.h"

namespace engine {

/// Runs `work` and reports what it throws. No exception may cross into Qt, so every call from Qt goes through this.
template <class Work>
void Guard(Work&& work) noexcept {
    try {
        work();
    } catch (...) {
        rx::ReportError(std::current_exception());
    }
}

} // namespace engine
