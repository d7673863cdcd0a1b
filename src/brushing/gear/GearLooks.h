#pragma once

#include "platform/rx/Observable.h"

#include <QVariantMap>

namespace di {
class Container;
}

namespace Zorbel::Brushing {

// The `look` of the gear that a container selects, or else binds, from a later frame on. The default gear stands in
// while there is none, while the first is slow to load, and for one that fails to.

rx::Observable<QVariantMap> JawLook(di::Container& container);
rx::Observable<QVariantMap> BeamLook(di::Container& container);

} // namespace Zorbel::Brushing
