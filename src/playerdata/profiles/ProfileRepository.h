#pragma once

#include "backend/transport/account/InjectionID.h"
#include "platform/di/Container.h"
#include "playerdata/profiles/ReactiveProfile.h"

namespace engine {
class Clock;
}

namespace Vantrel {

struct BackendAccount;
class IBackendDB;
class INotificationScheduler;

/// Whether the database holds a child of the account that `login` opens.
bool HoldsAChildOf(const IBackendDB& database, const BackendAccount& login);

/// The backend's copy of a profile that this device last took, and whether an edit made here since has yet to reach
/// the backend. None is kept of a profile stored before the device kept them, or made by this device.
struct BackendVersion {
    QDateTime seenUpdate; ///< The backend's `updated_at`.
    bool editUnsent = false;
};

/// Where a profile's toothbrush choice stands beside the backend's. The times are backend date-times without zone.
struct ToothbrushVersion {
    /// When the model was chosen, by the clock of the device that chose it.
    QString chosenAt = "0001-01-01T00:00:00";
    /// The time of the backend's entry that this device last took or sent; empty where an earlier version stored
    /// the choice, which knew only `chosenAt`.
    QString seen;
    /// Chosen on this device since, and not yet on the backend.
    bool unsent = false;
};

/// The account's profiles on this device, and which of them is playing.
class ProfileRepository {
public:
    /// At a login, stores the profiles of `initAccount`, which must have one; then loads what is stored.
    ProfileRepository(IBackendDB& database, INotificationScheduler& notifications, engine::Clock& clock,
                      di::Named<BackendAccount, Webservices::InjectionID::kInit> initAccount);

    const ProfileList& Profiles() const { return profiles_; }
    rx::ReactiveProperty<ProfilePtr>& CurrentProfile() { return currentProfile_; }
    ProfilePtr ProfileFromID(qint64 id) const { return Vantrel::ProfileFromID(profiles_, id); }

    /// Updates the listed object with that id, or lists a new one in the order of ids, and returns it.
    ProfilePtr SaveProfile(const ProfileValues& values);
    /// The same, but a known profile takes only the name, the picture and the brushing goal. Either way the backend's
    /// copy, dated `values.lastUpdate`, becomes the version seen, with no edit unsent, and `alongside` writes what goes
    /// with the listed profile, in one write.
    void SaveProfileFromBackend(const ProfileValues& values, const std::function<void(IProfile&)>& alongside = {});
    /// Saves what `change` makes of a listed profile, with whatever `alongside` writes, in one write. One that has been
    /// deleted meanwhile stays deleted. A write that is refused changes nothing, the listed profile included.
    void ChangeProfile(qint64 id, const std::function<void(ProfileValues&)>& change,
                       const std::function<void()>& alongside = {});
    /// Also cancels its brush-head reminder, and makes the first profile left the current one.
    void DeleteProfile(qint64 id);

    std::optional<BackendVersion> VersionOf(qint64 id) const;
    /// Remembers the name, birthday and goal that this device is about to send for the profile: the upload may reach
    /// the backend after later ones. The last 16 are kept.
    void RememberUpload(qint64 id, const ProfileValues& values);
    /// Whether `values` are those of one of the uploads remembered.
    bool IsOwnUpload(qint64 id, const ProfileValues& values) const;
    /// Marks an edit of the profile as made here, or, once it has reached the backend, as sent. Nothing for a profile
    /// whose version is not known.
    void SetEditUnsent(qint64 id, bool unsent);

    /// 0 before the first sync.
    qint64 SyncVersion() const;
    void SetSyncVersion(qint64 version);

    ToothbrushVersion ToothbrushVersionOf(qint64 profileID) const;
    /// When the profile's model was last chosen here or taken from the backend: its version's `chosenAt`.
    QString BrushModelUpdateTimeStamp(qint64 profileID) const { return ToothbrushVersionOf(profileID).chosenAt; }
    void SetToothbrushVersion(qint64 profileID, const ToothbrushVersion& version);

    /// When this device is to remind the parents to replace the profile's brush head: none where it never has been.
    std::optional<QDateTime> BrushHeadReminderOf(qint64 profileID) const;
    void SetBrushHeadReminder(qint64 profileID, const QDateTime& due);

private:
    void Seed(const BackendAccount& account);
    void Load();
    ProfilePtr MakeProfile(const ProfileValues& values) const;
    void Store(IProfile& profile);
    void SaveVersion(qint64 id, const QDateTime& seenUpdate);

    IBackendDB& database_;
    INotificationScheduler& notifications_;
    engine::Clock& clock_;
    ProfileList profiles_;
    rx::ReactiveProperty<ProfilePtr> currentProfile_;
    /// The chosen child, while his record is being downloaded again.
    qint64 awaitedCurrent_ = 0;
    rx::Subscription storingCurrentProfile_;
};

} // namespace Vantrel
