#pragma once

#include "core/items/ItemDescriptors.h"
#include "platform/rx/ReactiveProperty.h"

namespace Zorbel {

/// The mask to wear; null for none.
class IMaskSelector {
public:
    virtual ~IMaskSelector() = default;
    virtual const rx::ReadOnlyReactiveProperty<const IMaskDescriptor*>& SelectedMask() const = 0;
};

/// The jaw to show; null until it is known.
class IJawSelector {
public:
    virtual ~IJawSelector() = default;
    virtual const rx::ReadOnlyReactiveProperty<const IJawDescriptor*>& SelectedJaw() const = 0;
};

/// The beam to shoot; null until it is known.
class IBeamSelector {
public:
    virtual ~IBeamSelector() = default;
    virtual const rx::ReadOnlyReactiveProperty<const IBeamDescriptor*>& SelectedBeam() const = 0;
};

} // namespace Zorbel
