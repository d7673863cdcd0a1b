#pragma once

#include "playerdata/profiles/IProfile.h"
#include "playerdata/profiles/ProfileName.h"
#include "playerdata/profiles/ProfileTraits.h"

namespace Vantrel {

/// The profiles of the logged-in account. A stream's work starts when it is subscribed to and then belongs to the
/// account: it goes on when the subscriber leaves, and stops at logout. Whoever shares the facade may keep it longer.
class IProfileFacade {
public:
    virtual ~IProfileFacade() = default;

    virtual const ProfileList& Profiles() const = 0;
    /// Who is playing; null when the account has no profile.
    virtual rx::ReactiveProperty<ProfilePtr>& CurrentProfile() = 0;

    rx::Observable<ProfilePtr> CreateProfileForChild(const ProfileName& firstName, std::optional<QDate> birthday,
                                                     const std::function<void(IProfile&)>& alongside = {}) {
        return CreateProfile(firstName, birthday, Handedness::Unknown, Gender::Unknown, alongside);
    }
    /// Emits the new profile once it is in `Profiles`, stored with whatever `alongside` writes of it, as one change.
    virtual rx::Observable<ProfilePtr> CreateProfile(const ProfileName& firstName, std::optional<QDate> birthdate,
                                                     Handedness handedness, Gender gender,
                                                     const std::function<void(IProfile&)>& alongside = {}) = 0;
    /// Stores the change during the call. The stream sends it and never fails: the next sync tries again.
    virtual rx::Observable<> EditProfile(IProfile& profile, const ProfileName& firstName,
                                         std::optional<QDate> birthdate, int brushingDuration, bool pauseToSpit) = 0;
    /// Stores the profile's `SeenOldToothbrush`, which is this device's own business and so is not an edit.
    virtual void StoreSeenOldToothbrush(const IProfile& profile) = 0;
    /// Deletes it on the backend, then here; the first profile left becomes the current one.
    virtual rx::Observable<> DeleteProfile(const IProfile& profile) = 0;
    /// Synchronises the profiles, then does `SyncProfilesBrushModels`.
    virtual rx::Observable<> Synchronize() = 0;

    /// Stores the choice, which also starts a new brush head, during the call, with what `alongside` writes, as one
    /// change. The stream sends it, and emits even if the backend cannot be reached.
    virtual rx::Observable<> SetToothbrushModel(IProfile& profile, ToothbrushModel model,
                                                const std::function<void()>& alongside = {}) = 0;
    /// Emits once per profile, when the backend has named its toothbrush; the rest is done in the background.
    virtual rx::Observable<> SyncProfilesBrushModels() = 0;

    /// When this device is to remind the parents to replace the profile's brush head, as it is stored: none where no
    /// reminder has been set here. It is this device's own business, and never sent.
    virtual std::optional<QDateTime> BrushHeadReminder(const IProfile& profile) const = 0;
    /// Stores it during the call, as one change with whatever is being written around it.
    virtual void StoreBrushHeadReminder(const IProfile& profile, const QDateTime& due) = 0;
};

} // namespace Vantrel
