#include "playerdata/progress/ExternalAppDataManager.h"

#include "backend/transport/dates/BackendDateParser.h"
#include "foundation/logging/Logger.h"
#include "platform/data/Json.h"
#include "platform/engine/time/Clock.h"
#include "platform/host/Application.h"
#include "platform/host/PrivateFile.h"
#include "playerdata/AccountWork.h"

#include <QCryptographicHash>

namespace Vantrel {
namespace {

const QString kInitialDocument = "{}";
constexpr char kLogTag[] = "Error";

/// False for a missing copy and for the document that a profile starts with, whatever its date.
bool HoldsProgress(const AppData& copy) {
    return !copy.IsEmpty() && copy.TrimmedContent() != kInitialDocument;
}

} // namespace

ExternalAppDataManager::ExternalAppDataManager(di::Named<ProfileList, Webservices::InjectionID::kProfileList> profiles,
                                               ExternalAppDataRepository& store, const ExternalAppDataApi& api,
                                               const ExternalAppDataMerger& merger, AccountLifetime& account,
                                               rx::IScheduler& scheduler, engine::Clock& clock, ILogger& logger,
                                               const host::IApplication& application)
    : profiles_(*profiles), store_(store), api_(api), merger_(merger), account_(account), scheduler_(scheduler),
      clock_(clock), logger_(logger), dataFolder_(application.DataFolder()) {
    for (const qint64 id : IDsOf(profiles_))
        appDataList_.Add(id, LocalCopy(id));

    using Event = rx::CollectionEvent<ProfilePtr>;
    account_.Add(profiles_.ObserveAdd().Subscribe([this](const Event& event) { Join(event.value->ID()); }));
    account_.Add(profiles_.ObserveRemove().Subscribe([this](const Event& event) { Delete(event.value->ID()); }));
    account_.Add([this] { channels_.clear(); });
}

void ExternalAppDataManager::Join(qint64 profileID) {
    if (const AppData downloaded = LocalCopy(profileID); downloaded.IsEmpty())
        SaveForProfile(kInitialDocument, 0, profileID);
    else
        Publish(downloaded, profileID);
}

void ExternalAppDataManager::Delete(qint64 profileID) {
    channels_[profileID].throttle.Dispose();
    store_.DeleteForProfile(profileID);
    appDataList_.Remove(profileID);
}

AppData ExternalAppDataManager::LocalCopy(qint64 profileID) {
    const AppData local = store_.GetForProfile(profileID);
    if (merger_.CanRead(local))
        return local;
    // What the game made of it would pass for the child's progress, and go over the backend's. Begun anew, the
    // profile takes the backend's copy, and what the child wins meanwhile is added to it as another device's would be.
    logger_.LogError(kLogTag, "The game progress of a profile cannot be read; it is set aside for the backend's");
    const QByteArray content = local.content.toUtf8();
    // Named by its content, so that it is kept once however often it is met, and replaces no other.
    const QString digest = QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex().left(16);
    host::WritePrivateFile(dataFolder_ + QString("/progress-%1-%2.corrupt").arg(profileID).arg(digest), content);
    store_.Forget(profileID);
    // So that the next sync downloads it, even where it has not changed on the backend.
    store_.SetSyncVersion(0);
    return AppData::Empty();
}

void ExternalAppDataManager::RequireReadable(const AppData& server) const {
    if (!merger_.CanRead(server))
        throw data::JsonError("The game cannot read the backend's copy of its progress");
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
            saves.push_back(RequestBackendSave(id).CatchIgnore<data::JsonError>());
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
        return !merger_.HasLocalChanges(LocalCopy(id), store_.LoadLastSynchronized(id));
    });
    // Until every profile's copy could be read, the backend is asked for the same changes again next time.
    const auto unreadable = std::make_shared<bool>(false);
    std::vector<rx::Observable<>> exchanges;
    for (const qint64 id : changes.UpdatedAnd(changedHere)) {
        exchanges.push_back(RequestBackendSave(id).Catch<data::JsonError>([unreadable](const data::JsonError&) {
            *unreadable = true;
            return rx::Empty();
        }));
    }
    return rx::WhenAll(exchanges).Do([this, unreadable, version = changes.version] {
        if (version != 0 && !*unreadable)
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
    const auto exchange =
        api_.DownloadGameProgress(profileID)
            .SelectMany([this, profileID](const AppData& server) { return Reconcile(server, profileID); })
            .Catch<data::JsonError>([this](const data::JsonError& error) {
                logger_.LogError(kLogTag, QString("The backend's game progress is left alone: ") + error.what());
                return rx::Throw<>(error);
            });
    account_.Add(exchange.SubscribeCompleted([finish] { finish(nullptr); }, finish));
}

rx::Observable<> ExternalAppDataManager::Reconcile(const AppData& server, qint64 profileID) {
    RequireReadable(server);
    const AppData local = LocalCopy(profileID);
    if (server.IsEmpty())
        return local.IsEmpty() ? rx::Empty() : Upload(local, profileID);

    const AppData ancestor = CommonAncestor(server, profileID);
    AppData kept = server;
    if (HoldsProgress(local)) {
        if (HoldsProgress(server) && merger_.RequiresMerge(server, local, ancestor))
            kept = merger_.Merge(server, local, ancestor);
        else if (!HoldsProgress(server) || merger_.HasLocalChanges(local, ancestor))
            kept = local;
        else if (!merger_.Covers(server, local))
            // Unchanged here, and yet more than the backend holds: another device's upload replaced ours, or one came
            // late. The copy that the backend lost is still this one.
            kept = merger_.Solve(server, local, ancestor);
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
    // One that reached the backend after those that followed it, even after a restart or an answered upload of the
    // same copy, would take their progress back: ours, which holds it all, goes up again.
    if (store_.WasSentForProfile(profileID, server))
        return server;
    // Copies that have never met both grew from the initial document, and neither may simply replace the other.
    const AppData lastSynced = store_.LoadLastSynchronized(profileID);
    return lastSynced.IsEmpty() ? AppData{kInitialDocument, 0, QDateTime::fromSecsSinceEpoch(0, Qt::UTC)} : lastSynced;
}

rx::Observable<> ExternalAppDataManager::Upload(const AppData& copy, qint64 profileID) {
    store_.MarkSentForProfile(profileID, copy);
    return api_.UploadProgress(copy, profileID).Select([this, profileID](const AppData& reply) {
        RequireReadable(reply);
        store_.MarkSynchronizedForProfile(profileID, reply);
    });
}

} // namespace Vantrel
