#pragma once

#include "platform/rx/ReactiveProperty.h"

namespace Zorbel::Brushing {

/// Whether the brushing's time is running.
class IPauseController {
public:
    virtual ~IPauseController() = default;
    virtual const rx::ReadOnlyReactiveProperty<bool>& IsRunning() const = 0;
    virtual const rx::ReadOnlyReactiveProperty<bool>& PausedForSpit() const = 0;
};

} // namespace Zorbel::Brushing
