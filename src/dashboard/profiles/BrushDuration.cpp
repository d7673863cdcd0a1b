/*
 * Turns button clicks into steps of the duration, and each duration into its text and the flags
 * that allow another step.
 */
#include "dashboard/profiles/BrushDuration.h"

#include "dashboard/checkup/CheckupReadings.h"

namespace Zorbel::Dashboard {

ZORBEL_QML_TYPE(BrushDuration);

void BrushDuration::Created() {
    On(&BrushDuration::minusClicked, [this] { SetValue(duration_.Value() - durationDelta()); });
    On(&BrushDuration::plusClicked, [this] { SetValue(duration_.Value() + durationDelta()); });
    duration_.Subscribe(Life(), [this](int seconds) {
        durationText.Set(MinutesAndSeconds(static_cast<float>(seconds)));
        // With the default bounds, 120 gives false here and true below, and 300 gives the reverse.
        canDecrease.Set(minDuration() < seconds);
        canIncrease.Set(seconds < maxDuration());
    });
}

} // namespace Zorbel::Dashboard
