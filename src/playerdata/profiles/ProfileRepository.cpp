/*
 * Keeps an account's profiles both as database records and as live objects that others can
 * subscribe to. A login first seeds the records that are lacking, then loading lists what can be
 * read, in the order of ids, and picks the current profile. Later changes travel as plain values:
 * SaveProfile writes the record and then updates the listed object in place or inserts a new one.
 * A transaction takes back database writes only, so the methods that wrap SaveProfile in one keep
 * a snapshot and restore the live objects themselves when it throws. Versions, upload digests,
 * toothbrush choices and reminders lie in side records by profile id.
 */
#include "playerdata/profiles/ProfileRepository.h"

#include "backend/transport/account/BackendAccount.h"
#include "backend/transport/account/NotificationType.h"
#include "backend/transport/database/IBackendDB.h"
#include "foundation/notifications/NotificationScheduler.h"
#include "platform/engine/time/Clock.h"
#include "playerdata/profiles/BackendProfile.h"
#include "playerdata/recording/DateTimeComputer.h"

#include <QCryptographicHash>

namespace Vantrel {
namespace {

// Holds the id of the current profile, or 0 when there is none.
constexpr char kCurrentProfileID[] = "CurrentProfileID";

// The stored form of ProfileValues: the picture address and the toothbrush model are kept as text,
// and AsProfileRecord and AsValues convert between the two. A field added to one needs its
// counterpart in the other and in both conversions, or it is lost at a restart.
struct ProfileRecord {
    static constexpr char kCollection[] = "ProfileRecord";

    // Store names this field by the string "ID", so the two must be renamed together.
    qint64 ID = 0;
    bool IsOwner = false;
    QString FirstName;
    QString PictureURL;
    int BrushingDuration = kDefaultBrushingDuration;
    bool PauseToSpit = false;
    QString ToothbrushModel;
    QDateTime LastUpdate;
    QDateTime LastBrushReplacement;
    bool SeenOldToothbrush = false;
    std::optional<QDate> Birthday;
    DATA_FIELDS(ID, IsOwner, FirstName, PictureURL, BrushingDuration, PauseToSpit, ToothbrushModel, LastUpdate,
                LastBrushReplacement, SeenOldToothbrush, Birthday)
};

struct ProfileSyncVersion {
    static constexpr char kCollection[] = "ProfileSyncVersion";

    qint64 version = 0;
    DATA_FIELDS(version)
};

struct ProfileBackendVersion {
    static constexpr char kCollection[] = "ProfileBackendVersion";

    // An invalid time counts as no version at all in VersionOf.
    QDateTime SeenUpdate;
    bool EditUnsent = false;
    DATA_FIELDS(SeenUpdate, EditUnsent)
};

/// Digests of this device's latest uploads of a profile's edited values, the oldest first.
struct ProfileUploads {
    static constexpr char kCollection[] = "ProfileUploads";
    // RememberUpload adds at most one digest per call and drops at most one, which is enough to
    // hold this limit.
    static constexpr std::size_t kKept = 16;

    std::vector<QString> Digests;
    DATA_FIELDS(Digests)
};

// Covers only the name, the birthday and the goal, so uploads that differ in anything else count
// as equal. Each stands on its own line, and a missing birthday leaves its line empty: Mia with a
// goal of 180 gives "Mia", an empty line and "180".
QString UploadDigest(const ProfileValues& values) {
    const QString edited = values.name + '\n' + (values.birthday ? values.birthday->toString(Qt::ISODate) : "") + '\n' +
                           QString::number(values.brushingDuration);
    // 32 hex digits are 128 bits of the hash. The digests are stored, so after a change of the
    // text or the length the ones already kept match nothing.
    return QCryptographicHash::hash(edited.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
}

/// Kept per profile: with one time for the account, a choice for one child would outdate a sibling's.
struct BrushModelUpdate {
    static constexpr char kCollection[] = "BrushModelUpdate";

    // The same starting time as ToothbrushVersion's, so a profile without a record reads like one
    // whose choice was never dated.
    QString TimeStamp = ToothbrushVersion().chosenAt;
    QString Seen;
    bool Unsent = false;
    DATA_FIELDS(TimeStamp, Seen, Unsent)
};

/// What the device's schedule is rebuilt from: the time of the profile's brush head reminder, once one is set here.
struct BrushHeadReminder {
    static constexpr char kCollection[] = "BrushHeadReminder";

    QDateTime Due;
    DATA_FIELDS(Due)
};

ProfileRecord AsProfileRecord(const ProfileValues& values) {
    return {.ID = values.id,
            .IsOwner = values.isOwner,
            .FirstName = values.name,
            .PictureURL = values.pictureUri ? values.pictureUri->GetUri().toString(QUrl::FullyEncoded) : QString(),
            .BrushingDuration = values.brushingDuration,
            .PauseToSpit = values.pauseToSpit,
            .ToothbrushModel = data::EnumName(values.brushModel),
            .LastUpdate = DateTimeComputer::WithFixedOffset(values.lastUpdate),
            .LastBrushReplacement = DateTimeComputer::WithFixedOffset(values.lastBrushReplacement),
            .SeenOldToothbrush = values.seenOldToothbrush,
            .Birthday = values.birthday};
}

// A model name that matches no enumerator becomes the default model instead of failing the load.
ProfileValues AsValues(const ProfileRecord& record) {
    return {.id = record.ID,
            .name = record.FirstName,
            .pictureUri = ToPictureURI(record.PictureURL),
            .isOwner = record.IsOwner,
            .brushingDuration = record.BrushingDuration,
            .pauseToSpit = record.PauseToSpit,
            .brushModel = ToToothbrushModel(record.ToothbrushModel),
            .lastUpdate = record.LastUpdate,
            .lastBrushReplacement = record.LastBrushReplacement,
            .seenOldToothbrush = record.SeenOldToothbrush,
            .birthday = record.Birthday};
}

} // namespace

// One stored child is enough; a login without profiles gives false.
bool HoldsAChildOf(const IBackendDB& database, const BackendAccount& login) {
    return std::ranges::any_of(ExtractBackendProfiles(login), [&](const ProfileValues& profile) {
        return database.GetFromCollection<ProfileRecord>(profile.id).has_value();
    });
}

ProfileRepository::ProfileRepository(IBackendDB& database, INotificationScheduler& notifications, engine::Clock& clock,
                                     di::Named<BackendAccount, Webservices::InjectionID::kInit> initAccount)
    : database_(database), notifications_(notifications), clock_(clock) {
    // Seeding comes before Load, so that a fresh login's children are listed from their records
    // like those of any other start.
    if (initAccount)
        Seed(*initAccount);
    Load();
    // Subscribed after Load and without the first value, so a first child that Load merely fell
    // back to does not overwrite the stored choice.
    storingCurrentProfile_ = currentProfile_.Skip(1).Subscribe(
        [this](const ProfilePtr& profile) { database_.SaveLong(profile ? profile->ID() : 0, kCurrentProfileID); });
}

void ProfileRepository::Seed(const BackendAccount& account) {
    const auto profiles = ExtractBackendProfiles(account);
    // Thrown before the transaction, so nothing has been written by then; front() below relies on
    // it.
    if (profiles.empty())
        throw std::runtime_error("The account has no profile");
    // The children and the choice of the current one are written together or not at all.
    database_.Transaction([&] {
        for (const ProfileValues& values : profiles) {
            // Logging in again must not undo what only this device knows.
            if (!database_.GetFromCollection<ProfileRecord>(values.id)) {
                // MakeProfile fills in the times that the account leaves unset, so the stored
                // record has them too.
                Store(*MakeProfile(values));
                // Takes the account's own time, not the one that MakeProfile may have filled in: a
                // profile that came undated gets no version.
                SaveVersion(values.id, values.lastUpdate);
            }
        }
        // Outside the check above, so a login makes the account's first profile current even when
        // all its children were stored already.
        database_.SaveLong(profiles.front().id, kCurrentProfileID);
    });
}

void ProfileRepository::Load() {
    const std::size_t stored = database_.CountCollection<ProfileRecord>();
    auto records = database_.GetCollection<ProfileRecord>();
    // A child whose record has been set aside costs only that record: the next sync downloads him again, and what he
    // has won on this device, kept apart, goes with him.
    if (records.size() < stored)
        SetSyncVersion(0);
    // SaveProfile finds its place for a new child by this order, so the list must start out
    // sorted.
    std::ranges::sort(records, {}, &ProfileRecord::ID);
    for (const ProfileRecord& record : records)
        profiles_.Add(MakeProfile(AsValues(record)));
    // A child whose record has been set aside, or a choice that cannot be read, gives way to the first child, and
    // takes his place again when he comes back with nobody else there.
    const qint64 chosen = database_.FindLong(kCurrentProfileID).value_or(0);
    const ProfilePtr current = ProfileFromID(chosen);
    // Reads as: if the chosen child is there or the list is empty, take what was found, which may
    // be null; otherwise take the first child.
    currentProfile_.Set(current || profiles_.IsEmpty() ? current : profiles_[0]);
    // Stays 0 unless the list is empty. With 7 chosen and only 3 readable, 3 becomes current and
    // nobody is awaited; with none readable, 7 is awaited and SaveProfile makes him current once
    // he is back.
    awaitedCurrent_ = currentProfile_.Value() ? 0 : chosen;
}

ProfilePtr ProfileRepository::SaveProfile(const ProfileValues& values) {
    const ProfilePtr saved = MakeProfile(values);
    // Stored before the list is touched, so a write refused right here leaves the live objects as
    // they were.
    Store(*saved);
    if (const ProfilePtr listed = ProfileFromID(values.id)) {
        // The listed object is kept and only its values change, so pointers and subscriptions that
        // others hold stay good. The values come from `saved`, which has the unset times filled
        // in.
        ProfileValues::FromProfile(*saved).ApplyTo(*listed);
        return listed;
    }
    // Ids grow with every profile that the backend makes, so their order is the order in which the children came.
    const auto later =
        std::ranges::find_if(profiles_, [&](const ProfilePtr& listed) { return listed->ID() > values.id; });
    // Without a greater id, find_if gives the end and the child is appended. Among 3, 5 and 9, a
    // new 7 finds 9 and goes in at index 2.
    profiles_.Insert(static_cast<int>(later - profiles_.begin()), saved);
    if (!currentProfile_.Value() && values.id == awaitedCurrent_) {
        awaitedCurrent_ = 0;
        currentProfile_.Set(saved);
    }
    return saved;
}

void ProfileRepository::SaveProfileFromBackend(const ProfileValues& values,
                                               const std::function<void(IProfile&)>& alongside) {
    const ProfilePtr listed = ProfileFromID(values.id);
    // Taken before anything changes, as the transaction alters the listed object directly. Empty
    // means that the profile is new here, which decides how the catch block undoes it.
    const std::optional<ProfileValues> before =
        listed ? std::optional(ProfileValues::FromProfile(*listed)) : std::nullopt;
    try {
        database_.Transaction([&] {
            if (listed) {
                // Only these three are copied, so the birthday, the toothbrush and the pause
                // setting keep this device's values. ChangeProfile undoes its own failure; one in
                // a later step of this transaction is undone below.
                ChangeProfile(values.id, [&](ProfileValues& local) {
                    local.name = values.name;
                    local.pictureUri = values.pictureUri;
                    local.brushingDuration = values.brushingDuration;
                });
            } else {
                SaveProfile(values);
            }
            SaveVersion(values.id, values.lastUpdate);
            // The profile is looked up again because `listed` is null for one that was just added.
            if (alongside)
                alongside(*ProfileFromID(values.id));
        });
    } catch (...) {
        // The list took the profile before the write was refused at its end.
        if (before) {
            before->ApplyTo(*listed);
        } else if (const ProfilePtr added = ProfileFromID(values.id)) {
            // SaveProfile may have made the awaited child current. He is withdrawn before he
            // leaves the list, and awaited again so that the next successful download selects him.
            if (currentProfile_.Value() == added) {
                currentProfile_.Set(nullptr);
                awaitedCurrent_ = values.id;
            }
            profiles_.Remove(added);
        }
        throw;
    }
}

std::optional<BackendVersion> ProfileRepository::VersionOf(qint64 id) const {
    const auto stored = database_.GetForProfile<ProfileBackendVersion>(id);
    if (!stored || !stored->SeenUpdate.isValid())
        return std::nullopt;
    return BackendVersion{.seenUpdate = stored->SeenUpdate, .editUnsent = stored->EditUnsent};
}

void ProfileRepository::RememberUpload(qint64 id, const ProfileValues& values) {
    auto uploads = database_.GetForProfile<ProfileUploads>(id).value_or(ProfileUploads());
    // A repeated upload moves to the newest place instead of standing twice: A, B, C followed by A
    // becomes B, C, A.
    std::erase(uploads.Digests, UploadDigest(values));
    uploads.Digests.push_back(UploadDigest(values));
    if (uploads.Digests.size() > ProfileUploads::kKept)
        uploads.Digests.erase(uploads.Digests.begin());
    database_.SaveForProfile(uploads, id);
}

bool ProfileRepository::IsOwnUpload(qint64 id, const ProfileValues& values) const {
    const auto uploads = database_.GetForProfile<ProfileUploads>(id);
    return uploads && std::ranges::find(uploads->Digests, UploadDigest(values)) != uploads->Digests.end();
}

void ProfileRepository::SetEditUnsent(qint64 id, bool unsent) {
    if (auto stored = database_.GetForProfile<ProfileBackendVersion>(id)) {
        stored->EditUnsent = unsent;
        database_.SaveForProfile(*stored, id);
    }
}

// A valid time also clears the unsent mark, since the copy now seen replaces the one that the edit
// was made on. An invalid time writes nothing and leaves an earlier version standing.
void ProfileRepository::SaveVersion(qint64 id, const QDateTime& seenUpdate) {
    if (seenUpdate.isValid())
        database_.SaveForProfile(ProfileBackendVersion{DateTimeComputer::WithFixedOffset(seenUpdate), false}, id);
}

void ProfileRepository::ChangeProfile(qint64 id, const std::function<void(ProfileValues&)>& change,
                                      const std::function<void()>& alongside) {
    const ProfilePtr profile = ProfileFromID(id);
    if (!profile)
        return;
    const ProfileValues before = ProfileValues::FromProfile(*profile);
    ProfileValues values = before;
    // Works on a copy and outside the try block: if `change` throws, neither the record nor the
    // listed object has been touched. It must leave the id alone, by which SaveProfile finds the
    // object.
    change(values);
    try {
        database_.Transaction([&] {
            // Runs first, so that its failure comes before the listed object and its subscribers
            // see the change.
            if (alongside)
                alongside();
            SaveProfile(values);
        });
    } catch (...) {
        // The listed profile took the change before the write was refused at its end.
        before.ApplyTo(*profile);
        throw;
    }
}

void ProfileRepository::DeleteProfile(qint64 id) {
    database_.RemoveFromCollection<ProfileRecord>(id);
    database_.RemoveForProfile<ProfileBackendVersion>(id);
    database_.RemoveForProfile<ProfileUploads>(id);
    database_.RemoveForProfile<BrushHeadReminder>(id);
    profiles_.Remove(ProfileFromID(id));
    // Chosen after the removal, so that the deleted child cannot be picked; null when he was the
    // last.
    currentProfile_.Set(profiles_.IsEmpty() ? nullptr : profiles_[0]);
    notifications_.CancelNotification(static_cast<int>(NotificationType::BrushReplacement), static_cast<int>(id));
}

qint64 ProfileRepository::SyncVersion() const {
    return database_.Get<ProfileSyncVersion>().value_or(ProfileSyncVersion()).version;
}

void ProfileRepository::SetSyncVersion(qint64 version) {
    database_.Save(ProfileSyncVersion{version});
}

ToothbrushVersion ProfileRepository::ToothbrushVersionOf(qint64 profileID) const {
    // Without a record the defaults apply: the earliest time, nothing seen and nothing unsent.
    const auto stored = database_.GetForProfile<BrushModelUpdate>(profileID).value_or(BrushModelUpdate());
    return {.chosenAt = stored.TimeStamp, .seen = stored.Seen, .unsent = stored.Unsent};
}

void ProfileRepository::SetToothbrushVersion(qint64 profileID, const ToothbrushVersion& version) {
    database_.SaveForProfile(BrushModelUpdate{version.chosenAt, version.seen, version.unsent}, profileID);
}

std::optional<QDateTime> ProfileRepository::BrushHeadReminderOf(qint64 profileID) const {
    const auto stored = database_.GetForProfile<BrushHeadReminder>(profileID);
    return stored && stored->Due.isValid() ? std::optional(stored->Due) : std::nullopt;
}

void ProfileRepository::SetBrushHeadReminder(qint64 profileID, const QDateTime& due) {
    database_.SaveForProfile(BrushHeadReminder{DateTimeComputer::WithFixedOffset(due)}, profileID);
}

ProfilePtr ProfileRepository::MakeProfile(const ProfileValues& values) const {
    return std::make_shared<ReactiveProfile>(values, clock_.Now());
}

void ProfileRepository::Store(IProfile& profile) {
    // Read back from the profile and not from the raw values, so the times that its constructor
    // filled in are stored as well.
    database_.SaveInCollection(AsProfileRecord(ProfileValues::FromProfile(profile)), "ID");
}

} // namespace Vantrel
