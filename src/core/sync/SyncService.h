#pragma once

#include "platform/rx/Observable.h"

#include <QDate>

namespace engine {
class Clock;
}

namespace Vantrel {
class IAccountConnectionService;
class IAccountFacade;
class ILogger;
class SignOutNotice;
} // namespace Vantrel

namespace Zorbel {

/// Brings the logged-in account's data up to date with the backend. A stream runs when subscribed to.
class ISyncService {
public:
    virtual ~ISyncService() = default;

    /// Downloads the account, and emits if that worked; then transfers profiles, progress and brushings, ignoring their
    /// failures, and emits when all have ended. Fails if the backend cannot be reached. The first one after a login
    /// leaves out what the login's own sync has done.
    ///
    /// If the backend no longer accepts the login, it logs out and raises the `SignOutNotice`. After any logout it
    /// completes without another value.
    virtual rx::Observable<> SyncAll() = 0;
    /// What a fresh login needs: profiles, progress and recent brushings. Emits once when all have ended. A login that
    /// the backend has accepted stands whatever they meet: what failed is left to the next `SyncAll`, which does only
    /// that of the three. Fails only if the account has been logged out meanwhile.
    virtual rx::Observable<> SyncProgressAndBrushings() = 0;
};

namespace DateUtils {
/// The first day whose brushings are downloaded: thirty days ago, whatever the name says.
QDate LastWeek(const engine::Clock& clock);
} // namespace DateUtils

/// Works on the account that is logged in at each call.
class SyncService final : public ISyncService {
public:
    SyncService(Vantrel::IAccountConnectionService& connectionService, Vantrel::SignOutNotice& notice,
                Vantrel::ILogger& logger, engine::Clock& clock)
        : connectionService_(connectionService), notice_(notice), logger_(logger), clock_(clock) {}

    rx::Observable<> SyncAll() override;
    rx::Observable<> SyncProgressAndBrushings() override;

private:
    /// Which transfers the sync after a login has done, for that account's next full sync to leave out.
    struct LoginSync {
        std::weak_ptr<Vantrel::IAccountFacade> account;
        bool profiles = false;
        bool progress = false;
        bool download = false;
    };

    Vantrel::IAccountConnectionService& connectionService_;
    Vantrel::SignOutNotice& notice_;
    Vantrel::ILogger& logger_;
    const engine::Clock& clock_;
    std::shared_ptr<LoginSync> loginSync_;
};

} // namespace Zorbel
