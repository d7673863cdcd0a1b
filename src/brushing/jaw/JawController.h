#pragma once

#include "foundation/camera/MouthZone.h"
#include "foundation/tables/ScriptableDictionary.h"
#include "platform/data/Fields.h"
#include "platform/rx/Observable.h"

#include <QPointF>

namespace di {
class Container;
}

namespace Zorbel::Brushing {

/// A pose of the jaw, each part from -1 to 1. The jaw is the child's mirror image.
struct JawAnimationParameters {
    /// Above 0 it turns to the right, and shows the outside of its left.
    float orientation = 0;
    /// From shut to wide open.
    float opening = 0;
    /// Above 0 it looks up, and shows the upper teeth from below.
    float tilt = 0;

    /// Turns by `offset.x()` and opens by `offset.y()`, as far as the jaw goes.
    JawAnimationParameters operator+(QPointF offset) const;
    bool operator==(const JawAnimationParameters&) const = default;
    DATA_FIELDS(orientation, opening, tilt)
};

using JawAnimationMap = Vantrel::ScriptableDictionary<Vantrel::MouthZone16, JawAnimationParameters>;

/// For each zone, the pose in which it faces the child.
JawAnimationMap LoadJawAnimationMap();

/// Moves the jaw in its container.
class IJawController {
public:
    virtual ~IJawController() = default;
    virtual rx::Observable<JawAnimationParameters> JawPosition() const = 0;
};

/// Binds the `IJawController` that, once the `IGameplaySequenceRunner` has started, shows each zone it prescribes.
void JawInstaller(di::Container& container);

} // namespace Zorbel::Brushing
