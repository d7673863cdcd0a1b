#include "core/sync/SyncService.h"

#include "backend/session/IAccountConnectionService.h"
#include "backend/session/SignOutNotice.h"
#include "backend/transport/http/BackendExceptions.h"
#include "foundation/logging/Logger.h"
#include "platform/engine/time/Clock.h"
#include "playerdata/brushings/IBrushingFacade.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "playerdata/progress/IExternalAppDataFacade.h"

namespace Zorbel {
namespace {

using namespace Vantrel;

/// The transfers of the account that is logged in now. Each takes the profiles that there are when it starts.
struct Transfers {
    Transfers(const IAccountConnectionService& connection, QDate since) {
        const auto profileFacade = connection.Profiles().Value();
        const auto brushings = connection.Brushings().Value();
        profiles = profileFacade->Synchronize();
        progress = connection.ExternalAppData().Value()->Synchronize();
        upload = rx::Defer([=] {
            return brushings->UploadUnsynchronizedBrushings(profileFacade->Profiles().Items(),
                                                            AsFlag(VantrelGames::Zorbel));
        });
        download =
            rx::Defer([=] { return brushings->SynchronizeRemoteBrushings(profileFacade->Profiles().Items(), since); });
    }

    rx::Observable<> profiles;
    rx::Observable<> progress;
    rx::Observable<> upload;
    rx::Observable<> download;
};

/// An expired access token is no reason: the request was refreshed and sent again before this hears of it.
bool EndsTheLogin(ConnectionErrorID error) {
    using enum ConnectionErrorID;
    return error == AccountIsNotValid || error == InvalidRefreshToken;
}

/// Fails only if the backend gave no answer of its own. A deletion whose outcome was not known is found out first:
/// the refusal of a deleted account's login is no sign-out.
rx::Observable<> DownloadAccount(const AccountPtr& account, SignOutNotice& notice, ILogger& logger) {
    return account->FinishUnansweredDeletion()
        .Then([account] { return account->DownloadAccount(); })
        .Catch<ConnectionErrorException>([account, &notice](const ConnectionErrorException& error) {
            if (EndsTheLogin(error.ErrorID())) {
                notice.Raise();
                account->Logout();
            }
            return rx::Empty();
        })
        .CatchIgnore<rx::TimeoutException>()
        .CatchIgnore<AccountDisconnectedException>()
        .Do([account, &logger] {
            logger.Log(LogLevel::Debug, "Backend", "account downloaded with parental consent given: {0}", false,
                       {account->ParentalConsentGiven().Value() ? "True" : "False"});
        });
}

/// Whether `account` is still the one logged in, when it is called.
auto StillCurrent(const AccountPtr& account, const auto& current) {
    return [account, &current] { return current.Value() == account; };
}

} // namespace

QDate DateUtils::LastWeek(const engine::Clock& clock) {
    return clock.Now().date().addDays(-30);
}

rx::Observable<> SyncService::SyncAll() {
    const AccountPtr account = connectionService_.CurrentAccount().Value();
    if (!account)
        return rx::Empty();
    const Transfers transfers(connectionService_, DateUtils::LastWeek(clock_));
    // Decided when they start, as a login's sync may still be running when this is called. The rest waits for the
    // profiles: a child who is downloaded again, his record having been set aside, takes his brushings and his
    // progress with him.
    const auto all = rx::Defer([this, account, transfers] {
        const auto done = std::exchange(loginSync_, nullptr);
        const auto unlessDone = [&](const rx::Observable<>& transfer, bool LoginSync::*mark) {
            return done && done->account.lock() == account && (*done).*mark ? rx::Empty() : transfer.CatchIgnore();
        };
        return unlessDone(transfers.profiles, &LoginSync::profiles)
            .Then(rx::WhenAll(unlessDone(transfers.progress, &LoginSync::progress), transfers.upload.CatchIgnore(),
                              unlessDone(transfers.download, &LoginSync::download)));
    });
    const auto isLoggedIn = StillCurrent(account, connectionService_.CurrentAccount());
    return DownloadAccount(account, notice_, logger_).Concat(rx::Defer([all, isLoggedIn] {
        return isLoggedIn() ? all.Where(isLoggedIn) : rx::Empty();
    }));
}

rx::Observable<> SyncService::SyncProgressAndBrushings() {
    const AccountPtr account = connectionService_.CurrentAccount().Value();
    if (!account)
        return rx::Throw(AccountDisconnectedException());
    const Transfers transfers(connectionService_, DateUtils::LastWeek(clock_));
    const auto done = loginSync_ = std::make_shared<LoginSync>(LoginSync{.account = account});
    const auto recorded = [done](const rx::Observable<>& transfer, bool LoginSync::*mark) {
        return transfer.DoOnCompleted([done, mark] { (*done).*mark = true; }).CatchIgnore();
    };
    const auto isLoggedIn = StillCurrent(account, connectionService_.CurrentAccount());
    return rx::WhenAll(recorded(transfers.progress, &LoginSync::progress),
                       recorded(transfers.download, &LoginSync::download),
                       recorded(transfers.profiles, &LoginSync::profiles))
        .Select([isLoggedIn] { return isLoggedIn() ? rx::Unit() : throw AccountDisconnectedException(); });
}

} // namespace Zorbel
