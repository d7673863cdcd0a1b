#pragma once

#include "platform/data/Enum.h"

namespace Vantrel {

/// The kinds of reminder. The values are stored, and are the ids given to `INotificationScheduler`.
DATA_ENUM(NotificationType, ThreeDays, SevenDays, Morning, Noon, Evening, BrushReplacement);

} // namespace Vantrel
