#pragma once

#include "playerdata/profiles/BrushState.h"

#include <QUrl>

namespace Zorbel::Dashboard {

/// How a brush head's wear is shown.
struct StateDefinition {
    QUrl sprite;
    QString localizedId;
};

StateDefinition BrushStateMap(Vantrel::BrushState state);

} // namespace Zorbel::Dashboard
