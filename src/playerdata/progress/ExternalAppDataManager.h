#pragma once

#include "platform/rx/ReactiveDictionary.h"
#include "playerdata/profiles/IProfile.h"
#include "playerdata/progress/ExternalAppDataApi.h"
#include "playerdata/progress/ExternalAppDataMerger.h"
#include "playerdata/progress/ExternalAppDataRepository.h"

#include <map>

namespace engine {
class Clock;
}
namespace host {
class IApplication;
}

namespace Vantrel {

class AccountLifetime;
class ILogger;

/// Keeps each profile's game-progress document in step with the backend.
///
/// Every transfer is one exchange: download the backend's copy, reconcile it with the local copies as they are when it
/// arrives, and upload the result if the backend lacks it. A profile has one exchange under way at a time.
///
/// A copy that the game cannot read never wins. This device's own is set aside, and the profile begins anew from the
/// backend's; one of the backend's is left alone, and so is everything here, until the backend has a readable one.
class ExternalAppDataManager {
public:
    using Documents = rx::ReactiveDictionary<qint64, AppData>;
    static constexpr std::chrono::seconds kSaveThrottleTime{5};

    ExternalAppDataManager(di::Named<ProfileList, Webservices::InjectionID::kProfileList> profiles,
                           ExternalAppDataRepository& store, const ExternalAppDataApi& api,
                           const ExternalAppDataMerger& merger, AccountLifetime& account, rx::IScheduler& scheduler,
                           engine::Clock& clock, ILogger& logger, const host::IApplication& application);

    /// The current copies of the account's profiles. One downloaded ahead of its profile appears when that joins.
    const Documents& AppDataList() const { return appDataList_; }
    ProfilePtr ProfileFromID(qint64 id) const { return Vantrel::ProfileFromID(profiles_, id); }

    void SaveForProfile(const QString& document, qint64 dataVersion, qint64 profileID);
    rx::Observable<> SynchronizeBackendUpdates();

private:
    /// What one profile has waiting and under way.
    struct SaveChannel {
        rx::Subscription throttle; ///< Active while a save waits for its upload.
        bool busy = false;
        std::vector<rx::Observer<>> waiting; ///< All are served by the next exchange.
    };

    void Join(qint64 profileID);
    void Delete(qint64 profileID);
    void Publish(const AppData& copy, qint64 profileID);

    /// The current copy, or an empty one where the game cannot read it.
    AppData LocalCopy(qint64 profileID);
    /// Throws `data::JsonError` where the game cannot read a copy from the backend.
    void RequireReadable(const AppData& server) const;

    rx::Observable<> FlushPendingSaves();
    rx::Observable<> ApplyChanges(const SyncUpdatedProfiles& changes);
    /// Completes when an exchange that begins after the subscription has ended.
    rx::Observable<> RequestBackendSave(qint64 profileID);
    void StartNextExchange(qint64 profileID);
    rx::Observable<> Reconcile(const AppData& server, qint64 profileID);
    AppData CommonAncestor(const AppData& server, qint64 profileID) const;
    rx::Observable<> Upload(const AppData& copy, qint64 profileID);

    const ProfileList& profiles_;
    ExternalAppDataRepository& store_;
    const ExternalAppDataApi& api_;
    const ExternalAppDataMerger& merger_;
    AccountLifetime& account_;
    rx::IScheduler& scheduler_;
    engine::Clock& clock_;
    ILogger& logger_;
    QString dataFolder_;
    Documents appDataList_;
    std::map<qint64, SaveChannel> channels_;
};

} // namespace Vantrel
