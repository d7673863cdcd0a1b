#pragma once

#include "playerdata/profiles/ProfileAPI.h"
#include "playerdata/profiles/ProfileRepository.h"

namespace Vantrel {

class AccountLifetime;

/// The rules that keep the profiles on this device in step with the backend: for each profile, and for each
/// toothbrush, the later change wins. `IProfileFacade` describes the operations.
class ProfileManager {
public:
    ProfileManager(ProfileRepository& store, const ProfileAPI& api, AccountLifetime& account, engine::Clock& clock);

    const ProfileList& Profiles() const { return store_.Profiles(); }
    rx::ReactiveProperty<ProfilePtr>& CurrentProfile() { return store_.CurrentProfile(); }

    /// A creation whose answer never came looks for the child on the backend before it fails. One whose child the
    /// device could not store fails, and the same creation again stores that child. `alongside` writes what goes
    /// with the child, as one change with him.
    rx::Observable<ProfilePtr> CreateProfile(const ProfileName& firstName, std::optional<QDate> birthdate,
                                             Handedness handedness, Gender gender,
                                             const std::function<void(IProfile&)>& alongside = {});
    rx::Observable<> EditProfile(qint64 id, const ProfileName& firstName, std::optional<QDate> birthdate,
                                 int brushingDuration, bool pauseToSpit);
    /// Stores the profile's values as they are.
    void StoreProfile(qint64 id);
    rx::Observable<> DeleteProfile(qint64 id);
    rx::Observable<> SyncProfiles();

    rx::Observable<> SetToothBrushModel(qint64 id, ToothbrushModel model, const std::function<void()>& alongside = {});
    rx::Observable<> SyncProfilesBrushModels();

private:
    /// The child of that name and birthday on the account, unless it is among those `known`; else fails with
    /// `unanswered`, the error of the creation.
    rx::Observable<ProfileValues> FindCreatedProfile(const ProfileName& firstName, std::optional<QDate> birthdate,
                                                     const std::vector<qint64>& known,
                                                     const rx::Error& unanswered) const;
    rx::Observable<> ApplyChanges(const SyncUpdatedProfiles& changes);
    rx::Observable<> SyncProfile(qint64 id);
    /// `edit` of the profile as it is now, which marks it sent when it succeeds.
    rx::Observable<> Sent(qint64 id, const rx::Observable<>& edit);

    rx::Observable<> SyncToothBrushModel(qint64 id, const std::vector<ProfileBrushModel>& backendList);
    rx::Observable<> SendToothbrush(qint64 id);
    rx::Observable<> AdoptToothbrush(qint64 id, const ProfileBrushModel& entry);
    /// Stores the first use that `exchange` gives, unless another toothbrush is chosen meanwhile.
    rx::Observable<> UpdateBrushHead(qint64 id, const rx::Observable<QDateTime>& exchange);

    ProfileRepository& store_;
    const ProfileAPI& api_;
    AccountLifetime& account_;
    engine::Clock& clock_;
    /// Children that the backend made here and the device could not store.
    std::vector<ProfileValues> unstored_;
};

} // namespace Vantrel
