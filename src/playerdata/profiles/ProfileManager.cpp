#include "playerdata/profiles/ProfileManager.h"

#include "backend/transport/dates/BackendDateParser.h"
#include "platform/engine/storage/Storage.h"
#include "platform/engine/time/Clock.h"
#include "playerdata/AccountWork.h"

namespace Vantrel {
namespace {

/// An edit that has arrived already is not sent again: that would date it anew, ahead of other devices' edits.
///
/// While the backend still holds the copy that this device last took, an edit made here since is the newest, whatever
/// the clocks of the device and the backend say. Once both have changed, the later edit wins. A profile whose version
/// this device does not know is judged by the clocks alone. A copy that this device uploaded before, and that reached
/// the backend late, is never taken for another device's edit: the current values go over it.
bool HasUnsentEdit(const ProfileValues& local, const ProfileValues& backend, std::optional<BackendVersion> version,
                   bool backendIsOurs) {
    const auto edited = [](const ProfileValues& of) { return std::tie(of.name, of.birthday, of.brushingDuration); };
    if (edited(local) == edited(backend))
        return false;
    if (backendIsOurs)
        return true;
    if (version && !version->editUnsent)
        return false;
    return (version && backend.lastUpdate == version->seenUpdate) || local.lastUpdate > backend.lastUpdate;
}

bool IsWellFormed(const ProfileBrushModel& entry) {
    return data::EnumFromName<ToothbrushModel>(entry.name) && BackendDateParser::TryParseBackendDateTime(entry.sync);
}

} // namespace

ProfileManager::ProfileManager(ProfileRepository& store, const ProfileAPI& api, AccountLifetime& account,
                               engine::Clock& clock)
    : store_(store), api_(api), account_(account), clock_(clock) {}

// A child that the backend made and the device had no room to store is stored at the next try, not made again; one
// that a sync has stored since is forgotten.
rx::Observable<ProfilePtr> ProfileManager::CreateProfile(const ProfileName& firstName, std::optional<QDate> birthdate,
                                                         Handedness handedness, Gender gender,
                                                         const std::function<void(IProfile&)>& alongside) {
    std::erase_if(unstored_, [this](const ProfileValues& child) { return store_.ProfileFromID(child.id) != nullptr; });
    const auto made = std::ranges::find_if(unstored_, [&](const ProfileValues& child) {
        return child.name == firstName.ToString() && child.birthday == birthdate;
    });
    const rx::Observable<ProfileValues> creation =
        made != unstored_.end()
            ? rx::Return(*made)
            : api_.CreateProfile(firstName, birthdate, handedness, gender)
                  .Catch<rx::Error>([this, firstName, birthdate, known = IDsOf(Profiles())](const rx::Error& error) {
                      return WentUnanswered(error) ? FindCreatedProfile(firstName, birthdate, known, error)
                                                   : rx::Throw<ProfileValues>(error);
                  });
    return creation.Select([this, alongside](const ProfileValues& values) {
        std::erase_if(unstored_, [&](const ProfileValues& child) { return child.id == values.id; });
        try {
            store_.SaveProfileFromBackend(values, alongside);
        } catch (const engine::StorageFull&) {
            unstored_.push_back(values);
            throw;
        }
        return store_.ProfileFromID(values.id);
    });
}

rx::Observable<ProfileValues> ProfileManager::FindCreatedProfile(const ProfileName& firstName,
                                                                 std::optional<QDate> birthdate,
                                                                 const std::vector<qint64>& known,
                                                                 const rx::Error& unanswered) const {
    // The backend may have made the child before the line went quiet. If it did, he is on the account, of the name and
    // birthday sent and unknown here; asking again would make him twice.
    const auto isTheNewChild = [=](const ProfileValues& child) {
        return std::ranges::find(known, child.id) == known.end() && child.name == firstName.ToString() &&
               (!birthdate || child.birthday == birthdate);
    };
    return api_.FetchAccountProfiles()
        .SelectMany([=](const std::vector<ProfileValues>& children) {
            const auto made = std::ranges::find_if(children, isTheNewChild);
            return made != children.end() ? rx::Return(*made) : rx::Throw<ProfileValues>(unanswered);
        })
        .Catch<rx::Error>([unanswered](const rx::Error&) { return rx::Throw<ProfileValues>(unanswered); });
}

rx::Observable<> ProfileManager::EditProfile(qint64 id, const ProfileName& firstName, std::optional<QDate> birthdate,
                                             int brushingDuration, bool pauseToSpit) {
    store_.ChangeProfile(
        id,
        [&](ProfileValues& values) {
            values.name = firstName.ToString();
            values.birthday = birthdate;
            values.brushingDuration = brushingDuration;
            values.pauseToSpit = pauseToSpit;
            values.lastUpdate = clock_.Now();
        },
        [&] {
            store_.SetEditUnsent(id, true);
            store_.RememberUpload(
                id, {.name = firstName.ToString(), .brushingDuration = brushingDuration, .birthday = birthdate});
        });
    return Sent(id, api_.EditProfile(id, firstName, birthdate, brushingDuration)).CatchIgnore().DefaultIfEmpty();
}

rx::Observable<> ProfileManager::Sent(qint64 id, const rx::Observable<>& edit) {
    const ProfilePtr profile = store_.ProfileFromID(id);
    const QDateTime editedAt = profile ? profile->LastUpdate().Value() : QDateTime();
    return edit.Do([this, id, editedAt] {
        // An edit made while this one was on its way has yet to be sent.
        if (const ProfilePtr now = store_.ProfileFromID(id); now && now->LastUpdate().Value() == editedAt)
            store_.SetEditUnsent(id, false);
    });
}

void ProfileManager::StoreProfile(qint64 id) {
    store_.ChangeProfile(id, [](ProfileValues&) {});
}

rx::Observable<> ProfileManager::DeleteProfile(qint64 id) {
    return api_.DeleteProfile(id).Do([this, id] { store_.DeleteProfile(id); });
}

rx::Observable<> ProfileManager::SyncProfiles() {
    return rx::Defer([this] { return api_.Sync(store_.SyncVersion()); })
        .DefaultIfEmpty()
        .SelectMany([this](const SyncUpdatedProfiles& changes) { return ApplyChanges(changes); });
}

rx::Observable<> ProfileManager::ApplyChanges(const SyncUpdatedProfiles& changes) {
    for (const qint64 id : changes.deleted_profile_ids)
        store_.DeleteProfile(id);

    std::vector<rx::Observable<>> syncs;
    for (const qint64 id : changes.UpdatedAnd(IDsOf(Profiles())))
        syncs.push_back(SyncProfile(id));
    return rx::WhenAll(syncs).Do([this, version = changes.version] {
        if (version != 0)
            store_.SetSyncVersion(version);
    });
}

rx::Observable<> ProfileManager::SyncProfile(qint64 id) {
    const bool wasKnown = store_.ProfileFromID(id) != nullptr;
    return api_.FetchProfile(id).SelectMany([this, id, wasKnown](const ProfileValues& backend) {
        if (const ProfilePtr profile = store_.ProfileFromID(id)) {
            const auto local = ProfileValues::FromProfile(*profile);
            if (HasUnsentEdit(local, backend, store_.VersionOf(id), store_.IsOwnUpload(id, backend))) {
                store_.RememberUpload(id, local);
                return Sent(id, api_.EditProfile(id, ProfileName(local.name), local.birthday, local.brushingDuration));
            }
        } else if (wasKnown) {
            return rx::Empty(); // Deleted while the reply was on its way.
        }
        store_.SaveProfileFromBackend(backend);
        return rx::Empty();
    });
}

rx::Observable<> ProfileManager::SetToothBrushModel(qint64 id, ToothbrushModel model,
                                                    const std::function<void()>& alongside) {
    const QDateTime now = clock_.Now();
    store_.ChangeProfile(
        id,
        [&](ProfileValues& values) {
            values.brushModel = model;
            values.lastBrushReplacement = BackendDateParser::TruncateToSeconds(now);
        },
        [&] {
            ToothbrushVersion version = store_.ToothbrushVersionOf(id);
            version.chosenAt = BackendDateParser::ToBackendDateTimeString(now);
            version.unsent = true;
            store_.SetToothbrushVersion(id, version);
            if (alongside)
                alongside();
        });
    return rx::Defer([this, id] { return SendToothbrush(id); }).DefaultIfEmpty();
}

rx::Observable<> ProfileManager::SyncProfilesBrushModels() {
    return rx::Defer([this] { return rx::FromRange(IDsOf(Profiles())); }).SelectMany([this](qint64 id) {
        return api_.FetchProfileBrushModel(id)
            .Select([this, id](const std::vector<ProfileBrushModel>& list) {
                StartInBackground(account_, SyncToothBrushModel(id, list));
            })
            .CatchIgnore() // An unread list is not an empty one: leave the profile alone this time.
            .DefaultIfEmpty();
    });
}

rx::Observable<> ProfileManager::SyncToothBrushModel(qint64 id, const std::vector<ProfileBrushModel>& backendList) {
    const auto entry = std::ranges::find_if(backendList, IsWellFormed);
    if (entry == backendList.end())
        return SendToothbrush(id);
    // A choice made here goes over the backend's while the backend still holds what this device last saw. Once another
    // device has chosen since, its choice, which reached the backend first, stays: the phones' clocks decide nothing,
    // but for a choice stored by an earlier version, which kept only when it was made.
    const ToothbrushVersion local = store_.ToothbrushVersionOf(id);
    const bool localIsNewer =
        local.seen.isEmpty() ? entry->sync < local.chosenAt : local.unsent && entry->sync == local.seen;
    return localIsNewer ? SendToothbrush(id) : AdoptToothbrush(id, *entry);
}

rx::Observable<> ProfileManager::SendToothbrush(qint64 id) {
    const ProfilePtr profile = store_.ProfileFromID(id);
    if (!profile)
        return rx::Empty();
    const QString chosenAt = store_.BrushModelUpdateTimeStamp(id);
    const auto sendModel = api_.SetProfileBrushModel(id, profile->BrushModel().Value(), chosenAt)
                               .Do([this, id, chosenAt](const ProfileBrushModel& entry) {
                                   // Unless it has been chosen again meanwhile, which is still to be sent.
                                   if (store_.BrushModelUpdateTimeStamp(id) == chosenAt)
                                       store_.SetToothbrushVersion(id, {chosenAt, entry.sync, false});
                               });
    return UpdateBrushHead(id, sendModel.SelectMany([this, profile](const ProfileBrushModel& entry) {
        return api_.SetBrushHead(profile->ID(), entry, profile->LastBrushReplacement().Value());
    }));
}

// The entry is well formed, so sending it back would tell the backend what it has already.
rx::Observable<> ProfileManager::AdoptToothbrush(qint64 id, const ProfileBrushModel& entry) {
    const ToothbrushModel model = ToToothbrushModel(entry.name);
    store_.ChangeProfile(
        id, [model](ProfileValues& values) { values.brushModel = model; },
        [&] {
            store_.SetToothbrushVersion(id, {entry.sync, entry.sync, false});
        });
    return UpdateBrushHead(id, api_.GetBrushHead(id, entry, clock_.Now()));
}

rx::Observable<> ProfileManager::UpdateBrushHead(qint64 id, const rx::Observable<QDateTime>& exchange) {
    const QString chosenAt = store_.BrushModelUpdateTimeStamp(id);
    // A date that cannot be read is the caller's to know; a backend that cannot be reached is not.
    return exchange
        .Catch<rx::Error>([](const rx::Error& error) {
            return rx::ErrorAs<DateFormatException>(error) ? rx::Throw<QDateTime>(error) : rx::Empty<QDateTime>();
        })
        .Select([this, id, chosenAt](const QDateTime& firstUse) {
            if (store_.BrushModelUpdateTimeStamp(id) == chosenAt)
                store_.ChangeProfile(id, [&](ProfileValues& values) { values.lastBrushReplacement = firstUse; });
        });
}

} // namespace Vantrel
