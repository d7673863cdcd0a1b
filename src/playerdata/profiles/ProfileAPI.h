#pragma once

#include "playerdata/BackendApi.h"
#include "playerdata/profiles/ProfileName.h"
#include "playerdata/profiles/ProfileTraits.h"
#include "playerdata/profiles/ReactiveProfile.h"

namespace Vantrel {

/// One entry of a profile's toothbrush list.
struct ProfileBrushModel {
    QString profile_id;
    QString name; ///< Of a `ToothbrushModel`.
    QString sync; ///< When it was chosen, by the wall clock of the device that chose.
    QString mac_address;
    QString serial;
    DATA_FIELDS(profile_id, name, sync, mac_address, serial)
};

/// The backend's endpoints for profiles and their toothbrushes.
class ProfileAPI : public BackendApi {
public:
    using BackendApi::BackendApi;

    rx::Observable<ProfileValues> CreateProfile(const ProfileName& firstName, std::optional<QDate> birthdate,
                                                Handedness handedness, Gender gender) const;
    /// The account's profiles, each as `CreateProfile` gives it.
    rx::Observable<std::vector<ProfileValues>> FetchAccountProfiles() const;
    rx::Observable<ProfileValues> FetchProfile(qint64 profileID) const;
    rx::Observable<> EditProfile(qint64 profileID, const ProfileName& firstName, std::optional<QDate> birthdate,
                                 int brushingDuration) const;
    rx::Observable<> DeleteProfile(qint64 profileID) const;
    /// Ends without a value on any error.
    rx::Observable<SyncUpdatedProfiles> Sync(qint64 version) const;

    rx::Observable<std::vector<ProfileBrushModel>> FetchProfileBrushModel(qint64 profileID) const;
    rx::Observable<ProfileBrushModel> SetProfileBrushModel(qint64 profileID, ToothbrushModel model,
                                                           const QString& update) const;
    /// These two give the brush head's first use.
    rx::Observable<QDateTime> SetBrushHead(qint64 profileID, const ProfileBrushModel& brushModel,
                                           const QDateTime& date) const;
    /// When the backend knows of no brush head, one is started `now`.
    rx::Observable<QDateTime> GetBrushHead(qint64 profileID, const ProfileBrushModel& brushModel,
                                           const QDateTime& now) const;

private:
    Request::Builder BrushHeadRequest(HttpMethod method, qint64 profileID, const ProfileBrushModel& brushModel) const;
};

} // namespace Vantrel
