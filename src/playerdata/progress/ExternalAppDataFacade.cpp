/*
 * Turns the manager's dictionary of copies, keyed by profile ID, into events that pair a profile
 * with its text, and hands saves and synchronisation on to the manager. The facade keeps no copies
 * of its own, so its three streams follow whatever the manager publishes, until logout.
 */
#include "backend/transport/account/AccountLifetime.h"
#include "platform/engine/time/Clock.h"
#include "playerdata/Installers.h"
#include "playerdata/profiles/ReactiveProfile.h"
#include "playerdata/progress/ExternalAppDataManager.h"
#include "playerdata/progress/IExternalAppDataFacade.h"

namespace Vantrel {
namespace {

/// Tells the game of the manager's copies in terms of profiles and texts.
class ExternalAppDataFacade : public IExternalAppDataFacade {
public:
    ExternalAppDataFacade(ExternalAppDataManager& manager, AccountLifetime& account, engine::Clock& clock)
        : manager_(manager), account_(account), clock_(clock) {}

    rx::Observable<> Synchronize() override { return manager_.SynchronizeBackendUpdates(); }

    void SaveText(const QString& document, const IProfile& profile) override {
        // Version 0 marks a local save. The manager stamps the time, and ignores the call once the
        // account has ended or the profile has left the list.
        manager_.SaveForProfile(document, 0, profile.ID());
    }

    rx::Observable<DocumentEvent<QString>> ObserveAddedText() const override {
        // The snapshot is taken at subscription, not at the call, so a late subscriber still hears
        // of copies already present. `ObserveAdd` comes first in the merge, so that additions made
        // during the replay are not missed.
        const auto entries = rx::Defer([this] {
            std::vector<Entry> present;
            for (const auto& [id, copy] : manager_.AppDataList())
                present.push_back({id, copy});
            return manager_.AppDataList().ObserveAdd().Merge(rx::FromRange(present));
        });
        return UntilLogout(entries).Select([this](const Entry& entry) {
            return DocumentEvent<QString>{manager_.ProfileFromID(entry.key), entry.value.content};
        });
    }

    rx::Observable<DocumentReplaceEvent<QString>> ObserveReplacedText() const override {
        return UntilLogout(manager_.AppDataList().ObserveReplace()).Select([this](const Replacement& change) {
            return DocumentReplaceEvent<QString>{manager_.ProfileFromID(change.key), change.oldValue.content,
                                                 change.newValue.content};
        });
    }

    rx::Observable<DocumentEvent<QString>> ObserveRemovedText() const override {
        return UntilLogout(manager_.AppDataList().ObserveRemove()).Select([this](const Entry& entry) {
            // The profile list may no longer hold this profile, so the event carries a new one
            // with just the ID set.
            const auto gone = std::make_shared<ReactiveProfile>(ProfileValues{.id = entry.key}, clock_.Now());
            return DocumentEvent<QString>{gone, entry.value.content};
        });
    }

private:
    using Entry = rx::DictionaryEvent<qint64, AppData>;
    using Replacement = rx::DictionaryReplaceEvent<qint64, AppData>;

    template <class Event>
    rx::Observable<Event> UntilLogout(const rx::Observable<Event>& events) const {
        // Logout reaches the subscriber as completion, not as an error.
        return account_.Guard(events).template CatchIgnore<AccountDisconnectedException>();
    }

    // Borrowed, and used by the streams through `this`, so all three and the facade must outlive
    // the subscriptions.
    ExternalAppDataManager& manager_;
    AccountLifetime& account_;
    engine::Clock& clock_;
};

} // namespace

void ExternalAppDataInstaller(di::Container& container) {
    container.Bind<ExternalAppDataRepository>();
    container.Bind<ExternalAppDataApi>();
    container.Bind<ExternalAppDataMerger>();
    container.Bind<ExternalAppDataManager>();
    container.Bind<ExternalAppDataFacade>().As<IExternalAppDataFacade>();
}

} // namespace Vantrel
