/*
 * Grades a brush head by the calendar months since its replacement, and keeps the profile's seen
 * flag in step.
 */
#include "playerdata/profiles/BrushState.h"

#include "playerdata/profiles/IProfile.h"

namespace Vantrel {

BrushState CheckProfileBrushSate(IProfile& profile, bool updateSeenStatus, const QDateTime& now) {
    const auto usedFor = [&](int months) { return profile.LastBrushReplacement().Value() <= now.addMonths(-months); };
    if (!usedFor(3)) {
        profile.SeenOldToothbrush().Set(false);
        return usedFor(2) ? BrushState::Worn : usedFor(1) ? BrushState::Good : BrushState::Great;
    }
    if (profile.SeenOldToothbrush().Value())
        return BrushState::SeenOld;
    // The call that sets the flag still returns Old; SeenOld comes from the next one.
    profile.SeenOldToothbrush().Set(updateSeenStatus);
    return BrushState::Old;
}

} // namespace Vantrel
