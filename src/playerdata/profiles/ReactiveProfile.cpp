/*
 * Copies profiles to plain values and back, and builds a live profile through the same ApplyTo
 * that later updates use.
 */
#include "playerdata/profiles/ReactiveProfile.h"

namespace Vantrel {

ProfileValues ProfileValues::FromProfile(IProfile& profile) {
    return {.id = profile.ID(),
            .name = profile.Name().Value(),
            .pictureUri = profile.PictureURI().Value(),
            .isOwner = profile.IsOwner(),
            .brushingDuration = profile.BrushingDuration().Value(),
            .pauseToSpit = profile.PauseToSpit().Value(),
            .brushModel = profile.BrushModel().Value(),
            .lastUpdate = profile.LastUpdate().Value(),
            .lastBrushReplacement = profile.LastBrushReplacement().Value(),
            .seenOldToothbrush = profile.SeenOldToothbrush().Value(),
            .birthday = profile.Birthday().Value()};
}

void ProfileValues::ApplyTo(IProfile& profile) const {
    profile.Name().Set(name);
    profile.PictureURI().Set(pictureUri);
    profile.BrushingDuration().Set(brushingDuration);
    profile.PauseToSpit().Set(pauseToSpit);
    profile.BrushModel().Set(brushModel);
    profile.LastBrushReplacement().Set(lastBrushReplacement);
    profile.SeenOldToothbrush().Set(seenOldToothbrush);
    profile.Birthday().Set(birthday);
    // Set last, so a subscriber to the update time finds the other values already in place.
    profile.LastUpdate().Set(lastUpdate);
}

ReactiveProfile::ReactiveProfile(ProfileValues values, const QDateTime& now)
    : id_(values.id), isOwner_(values.isOwner) {
    // A default-constructed QDateTime is invalid, which is how the values mark a time as unset.
    if (!values.lastUpdate.isValid())
        values.lastUpdate = now;
    if (!values.lastBrushReplacement.isValid())
        values.lastBrushReplacement = now;
    // The accessors are virtual, but inside this constructor they resolve to this class's own,
    // whose members are already built.
    values.ApplyTo(*this);
}

} // namespace Vantrel
