#pragma once

#include "platform/data/Enum.h"

#include <QDateTime>

namespace Vantrel {

class IProfile;

/// The wear of a brush head: a step for each month of use. `SeenOld` is an old one that the parents know of.
DATA_ENUM(BrushState, Great, Good, Worn, Old, SeenOld);

/// With `updateSeenStatus`, an old brush head counts as seen from now on. A newer one always clears that flag.
BrushState CheckProfileBrushSate(IProfile& profile, bool updateSeenStatus, const QDateTime& now);

} // namespace Vantrel
