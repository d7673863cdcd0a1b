#pragma once

#include "platform/engine/nodes/Node.h"

namespace Vantrel {
struct Checkup;
}
namespace Zorbel {
class ILocaleDateTimeFormatter;
}

namespace Zorbel::Dashboard {

/// The root of anything that shows one checkup: its figures, for the blueprint to lay out.
class CheckupComponent : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, checkupDate)
    ZORBEL_PROPERTY(QString, checkupHour)
    ZORBEL_PROPERTY(bool, evening)
    ZORBEL_PROPERTY(QString, checkupDuration)
    ZORBEL_PROPERTY(QString, checkupCoverage)
    /// False for a timed brushing, which the camera did not see.
    ZORBEL_PROPERTY(bool, valid)
    /// The name of each zone's `Cleanliness`, by the zone's name. Empty while the checkup is not valid.
    ZORBEL_PROPERTY(QVariantMap, zones)
    /// How many zones have each `Cleanliness`, by its name. Empty while the checkup is not valid.
    ZORBEL_PROPERTY(QVariantMap, zoneCounts)

public:
    void Present(const Vantrel::Checkup& checkup);

private:
    engine::Injected<ILocaleDateTimeFormatter> dateTimeFormatter_{this};
};

} // namespace Zorbel::Dashboard
