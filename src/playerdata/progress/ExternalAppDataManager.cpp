#include "playerdata/progress/ExternalAppDataManager.h"

#include "backend/transport/dates/BackendDateParser.h"
#include "platform/engine/time/Clock.h"
#include "playerdata/AccountWork.h"

namespace Vantrel {
namespace {

const QString kInitialDocument = "{}";

/// False for a missing copy and for the document that a profile starts with, whatever its date.
bool HoldsProgress(const AppData& copy) {
    return !copy.IsEmpty() && copy.TrimmedContent() != kInitialDocument;
}

} // namespace

ExternalAppDataManager::ExternalAppDataManager(di::Named<ProfileList, Webservices::InjectionID::kProfileList> profiles,
                                               ExternalAppDataRepository& store, const ExternalAppDataApi& api,
                                               const ExternalAppDataMerger& merger, AccountLifetime& account,
                                               rx::IScheduler& scheduler, engine::Clock& clock)
    : profiles_(*profiles), store_(store), api_(api), merger_(merger), account_(account), scheduler_(scheduler),
      clock_(clock) {
    for (const qint64 id : IDsOf(profiles_))
        appDataList_.Add(id, store_.GetForProfile(id));

    using Event = rx::CollectionEvent<ProfilePtr>;
    account_.Add(profiles_.ObserveAdd().Subscribe([this](const Event& event) { Join(event.value->ID()); }));
    account_.Add(profiles_.ObserveRemove().Subscribe([this](const Event& event) { Delete(event.value->ID()); }));
    account_.Add([this] { channels_.clear(); });
}

void ExternalAppDataManager::Join(qint64 profileID) {
    if (const AppData downloaded = store_.GetForProfile(profileID); downloaded.IsEmpty())
        SaveForProfile(kInitialDocument, 0, profileID);
    else
        Publish(downloaded, profileID);
}

void ExternalAppDataManager::Delete(qint64 profileID) {
    channels_[profileID].throttle.Dispose();
    store_.DeleteForProfile(profileID);
    appDataList_.Remove(profileID);
}

void ExternalAppDataManager::Publish(const AppData& copy, qint64 profileID) {
    if (ProfileFromID(profileID))
        appDataList_.Set(profileID, copy);
}

void ExternalAppDataManager::SaveForProfile(const QString& document, qint64 dataVersion, qint64 profileID) {
    if (account_.HasEnded() || !ProfileFromID(profileID))
        return;
    const AppData copy{document, dataVersion, BackendDateParser::TruncateToSeconds(clock_.UtcNow())};
    store_.Save(copy, profileID);
    channels_[profileID].throttle = rx::Timer(scheduler_, kSaveThrottleTime).Subscribe([this, profileID] {
        StartInBackground(account_, RequestBackendSave(profileID));
    });
    Publish(copy, profileID);
}

rx::Observable<> ExternalAppDataManager::SynchronizeBackendUpdates() {
    const auto synchronize =
        rx::Defer([this] { return FlushPendingSaves(); })
            .Then([this] { return api_.SynchronizeUpdates(store_.SyncVersion()); })
            .SelectMany([this](const SyncUpdatedProfiles& changes) { return ApplyChanges(changes); })
            .CatchIgnore<NetworkUnreachableException>();
    return AccountWork(account_, synchronize);
}

rx::Observable<> ExternalAppDataManager::FlushPendingSaves() {
    std::vector<rx::Observable<>> saves;
    for (const auto& [id, channel] : channels_) {
        if (channel.throttle.IsActive())
            saves.push_back(RequestBackendSave(id));
    }
    return rx::Merge(saves);
}

rx::Observable<> ExternalAppDataManager::ApplyChanges(const SyncUpdatedProfiles& changes) {
    // A child whom the profile list still holds keeps his progress until that list lets him go, which deletes it:
    // the profile list is synchronised by another request, which may come later or fail.
    for (const qint64 id : changes.deleted_profile_ids) {
        if (!ProfileFromID(id))
            Delete(id);
    }

    std::vector<qint64> changedHere = IDsOf(profiles_);
    std::erase_if(changedHere, [this](qint64 id) {
        return !merger_.HasLocalChanges(store_.GetForProfile(id), store_.LoadLastSynchronized(id));
    });
    std::vector<rx::Observable<>> exchanges;
    for (const qint64 id : changes.UpdatedAnd(changedHere))
        exchanges.push_back(RequestBackendSave(id));
    return rx::WhenAll(exchanges).Do([this, version = changes.version] {
        if (version != 0)
            store_.SetSyncVersion(version);
    });
}

rx::Observable<> ExternalAppDataManager::RequestBackendSave(qint64 profileID) {
    return rx::Create([this, profileID](const rx::Observer<>& caller) {
        channels_[profileID].waiting.push_back(caller);
        StartNextExchange(profileID);
    });
}

void ExternalAppDataManager::StartNextExchange(qint64 profileID) {
    SaveChannel& channel = channels_[profileID];
    if (channel.busy || channel.waiting.empty())
        return;
    channel.busy = true;
    channel.throttle.Dispose();

    const auto finish = [this, profileID, callers = std::exchange(channel.waiting, {})](const rx::Error& error) {
        channels_[profileID].busy = false;
        StartNextExchange(profileID);
        // Last, because a caller may log out on hearing of it.
        for (const rx::Observer<>& caller : callers)
            error ? caller.OnError(error) : caller.OnCompleted();
    };
    const auto exchange = api_.DownloadGameProgress(profileID).SelectMany(
        [this, profileID](const AppData& server) { return Reconcile(server, profileID); });
    account_.Add(exchange.SubscribeCompleted([finish] { finish(nullptr); }, finish));
}

rx::Observable<> ExternalAppDataManager::Reconcile(const AppData& server, qint64 profileID) {
    const AppData local = store_.GetForProfile(profileID);
    if (server.IsEmpty())
        return local.IsEmpty() ? rx::Empty() : Upload(local, profileID);

    const AppData ancestor = CommonAncestor(server, profileID);
    AppData kept = server;
    if (HoldsProgress(local)) {
        if (HoldsProgress(server) && merger_.RequiresMerge(server, local, ancestor))
            kept = merger_.Merge(server, local, ancestor);
        else if (!HoldsProgress(server) || merger_.HasLocalChanges(local, ancestor))
            kept = local;
    }
    // The backend keeps whole seconds: with a fraction, the copy would look changed for ever.
    kept.timestamp = BackendDateParser::TruncateToSeconds(kept.timestamp);

    store_.SaveMerge(kept, server, profileID);
    const auto upload = IsSameSave(kept, server) ? rx::Empty() : Upload(kept, profileID);
    if (kept != local)
        Publish(kept, profileID);
    return upload;
}

AppData ExternalAppDataManager::CommonAncestor(const AppData& server, qint64 profileID) const {
    // An upload whose reply was lost comes back looking like another device's work, which must not be added again.
    if (IsSameSave(server, store_.LoadLastSent(profileID)))
        return server;
    // Copies that have never met both grew from the initial document, and neither may simply replace the other.
    const AppData lastSynced = store_.LoadLastSynchronized(profileID);
    return lastSynced.IsEmpty() ? AppData{kInitialDocument, 0, QDateTime::fromSecsSinceEpoch(0, Qt::UTC)} : lastSynced;
}

rx::Observable<> ExternalAppDataManager::Upload(const AppData& copy, qint64 profileID) {
    store_.MarkSentForProfile(profileID, copy);
    return api_.UploadProgress(copy, profileID).Select([this, profileID](const AppData& reply) {
        store_.MarkSynchronizedForProfile(profileID, reply);
    });
}

} // namespace Vantrel
