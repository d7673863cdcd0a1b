/*
 * Runs the sync service against a simulated backend that can be told to fail chosen requests. The
 * tests look at the number of values emitted, the requests that arrived and whether the login
 * still stands. In a `SyncAll`, one value stands for the account download and one for the
 * transfers together: 2 is a full run, 1 means that the account download gave none, and 0 that the
 * login ended before the transfers.
 */
#include "backend/session/IAccountFacade.h"
#include "backend/session/SignOutNotice.h"
#include "backend/transport/http/BackendExceptions.h"
#include "core/progress/tests/ProgressFixture.h"
#include "foundation/preferences/KeyValueStorage.h"
#include "playerdata/brushings/IBrushingFacade.h"

#include <QDir>

namespace Zorbel {
namespace {

class Sync : public ProgressFixture {
protected:
    // `account` is initialised before this body runs, so `device` is already logged in. Sending
    // the brushing from a second device puts it on the backend without `device` having recorded
    // it.
    Sync() {
        Device tablet(*this);
        tablet.LogIn(account.id);
        const Vantrel::ProcessedBrushing brushing{.duration = 90, .goalDuration = 120, .timestamp = clock.Now()};
        AwaitAll(tablet.Get<Vantrel::IBrushingFacade>().SendBrushing(brushing, tablet.Get<Vantrel::IProfile>(),
                                                                     AsFlag(Vantrel::VantrelGames::Zorbel)));
    }

    // Only the next matching request fails, so a repeat of it gets the real answer.
    void FailTheAccountDownload(int errorId) {
        service.FailNext({.target = "/v3/accounts/", .status = 400, .body = Service::ErrorBody(400, errorId)});
    }
    bool IsLoggedIn() { return device.Connection().CurrentAccount().Value() != nullptr; }

    Service::SeededAccount account = device.SeedAndLogIn(WithProgress({.diamonds = 40}));
};

TEST_F(Sync, FetchesTheAccountThenProgressAndThirtyDaysOfBrushings) {
    EXPECT_EQ(SyncAll(device), 2u);
    EXPECT_EQ(ProgressOn(device).diamonds.Value(), 40);
    // The date is the day on the test clock less the thirty days of `DateUtils::LastWeek`, so it
    // has to change with either.
    EXPECT_EQ(service.Requests("GET", "2026-01-31").size(), 1u);
    EXPECT_TRUE(device.LogText().contains("account downloaded with parental consent given: True"));
}

TEST_F(Sync, ARefusedLoginLogsOutTransfersNothingAndLeavesANotice) {
    const auto refusal = [](const char* target, int errorId) {
        return Service::Fault{.target = target, .status = 401, .body = Service::ErrorBody(401, errorId)};
    };
    // Error 5 by itself only leads to a token refresh, so in the third case the login ends because
    // the refresh is refused as well.
    const std::vector<std::vector<Service::Fault>> refusals = {
        {refusal("/v3/accounts/", 4)},
        {refusal("/v3/accounts/", 24)},
        {refusal("/v3/accounts/", 5), refusal("refresh_token/", 24)},
    };
    for (const auto& faults : refusals) {
        // Drops what earlier logins requested, which would upset the count below.
        service.ClearRequests();
        for (const Service::Fault& fault : faults)
            service.FailNext(fault);
        EXPECT_EQ(SyncAll(device), 0u) << faults.size();
        EXPECT_FALSE(IsLoggedIn());
        // One request for each fault, so 1, 1 and 2: no transfer was started after the refusal.
        EXPECT_EQ(service.Requests().size(), faults.size());
        EXPECT_TRUE(device.Get<Vantrel::SignOutNotice>().Take());
        device.LogIn(account.id);
    }
}

/// A deletion whose replies were all lost is found out at the next start's sync, with the key that it had: once the
/// backend has done it, or no longer takes the login of the account that the family asked to delete, nothing of the
/// family stays, and the family is told that the account is gone, not that the device was signed out.
TEST_F(Sync, ADeletionWhoseRepliesWereLostEndsAtTheNextStartAsIfTheyHadCome) {
    using namespace std::chrono_literals;
    for (const auto later : {0h, 25h}) {
        SCOPED_TRACE(later.count());
        // The service carries out the deletion but cuts its reply. It does so twice, so that a
        // second attempt gets no answer either and the outcome stays unknown.
        service.FailNext(
            {.method = "DELETE", .target = "/v3/accounts/", .kind = Service::Fault::Kind::CutAfterStoring, .times = 2});
        EXPECT_THROW(Await(device.Get<Vantrel::IAccountFacade>().DeleteAccount().DefaultIfEmpty()),
                     Vantrel::OutcomeUnknownException);
        EXPECT_ANY_THROW(service.AccountData(account.id)) << "the service did it";

        // Its answer is kept for a day; after that, the account's login is refused.
        clock.Advance(later);
        ASSERT_TRUE(device.Restart());
        // Leaves out the DELETE requests that were cut, so the count below takes in only what
        // follows the restart.
        service.ClearRequests();
        SyncAll(device);
        EXPECT_FALSE(IsLoggedIn());
        EXPECT_EQ(device.Get<Vantrel::SignOutNotice>().Take(), Vantrel::SignOutNotice::Reason::AccountDeleted);
        EXPECT_TRUE(QDir(device.DataFolder()).entryList({"AppDatabase.db.kept-*"}).isEmpty())
            << "nothing of a deleted account is kept";
        EXPECT_FALSE(device.Restart());
        // At 0h the repeated DELETE gets the answer that was kept. At 25h the refused login
        // settles the matter, and no DELETE arrives.
        EXPECT_EQ(service.Requests("DELETE").size(), later == 0h ? 1u : 0u) << "sent again with its key";
        EXPECT_FALSE(device.Get<Vantrel::IPersistentKeyValueStorage>().HasKey("UnansweredChanges"))
            << "and then forgotten";

        // The service has deleted the account, so the next round needs a new one.
        account = device.SeedAndLogIn(WithProgress({.diamonds = 40}));
    }
}

TEST_F(Sync, AnExpiredTokenIsRefreshedAndTheSyncGoesOn) {
    FailTheAccountDownload(5);
    // The refresh and the repeated request stay hidden from the sync, which still emits both
    // values.
    EXPECT_EQ(SyncAll(device), 2u);
    EXPECT_TRUE(IsLoggedIn());
    EXPECT_EQ(service.Requests("GET", "refresh_token/").size(), 1u);
    EXPECT_FALSE(device.Get<Vantrel::SignOutNotice>().Take());
}

TEST_F(Sync, OtherBackendErrorsAndAFailedTransferDoNotStopTheRest) {
    FailTheAccountDownload(153);
    // No status is given, so the fault answers with 500, as checked below.
    service.FailNext({.target = "/brushings/"});
    // Error 153 costs the account's value but not the login. The failed brushings request is
    // ignored, so the transfers still emit theirs.
    EXPECT_EQ(SyncAll(device), 1u);
    EXPECT_TRUE(IsLoggedIn());
    EXPECT_EQ(service.Requests("GET", "/brushings/").at(0).status, 500);
    EXPECT_EQ(ProgressOn(device).diamonds.Value(), 40);
}

TEST_F(Sync, FailsOfflineAndKeepsTheLogin) {
    device.SetOnline(false);
    // Without any answer from the backend the error passes through, whereas an error that the
    // backend itself sends is caught.
    EXPECT_THROW(SyncAll(device), Vantrel::NetworkUnreachableException);
    EXPECT_TRUE(IsLoggedIn());
}

TEST_F(Sync, AfterALoginWhatFailedIsLeftToTheNextSyncWhichDoesOnlyThat) {
    auto& sync = device.Get<ISyncService>();
    // Only progress fails in the login's sync. Profiles and the brushing download are marked as
    // done, which is why the next `SyncAll` asks for neither.
    service.FailNext({.target = "/client_game_progress/"});
    EXPECT_EQ(AwaitAll(sync.SyncProgressAndBrushings()).size(), 1u);
    EXPECT_TRUE(IsLoggedIn());

    const auto asked = [&](const char* target) { return service.Requests("GET", target).size(); };
    service.ClearRequests();
    EXPECT_EQ(SyncAll(device), 2u);
    EXPECT_EQ(ProgressOn(device).diamonds.Value(), 40);
    EXPECT_EQ(asked("/client_game_progress/"), 1u);
    EXPECT_EQ(asked("?profiles="), 0u);
    EXPECT_EQ(asked("?brushings="), 0u);

    // The first `SyncAll` has used up the record of the login's sync, so this one leaves nothing
    // out.
    service.ClearRequests();
    EXPECT_EQ(SyncAll(device), 2u);
    EXPECT_EQ(asked("?profiles="), 1u) << "later syncs do it all";
    EXPECT_EQ(asked("?brushings="), 1u);
}

TEST_F(Sync, TheSyncAfterALoginFailsOnlyIfTheLoginHasEnded) {
    auto& sync = device.Get<ISyncService>();
    device.SetOnline(false);
    // All the transfers fail offline, yet the one value comes, as their failures are ignored while
    // the login stands.
    EXPECT_EQ(AwaitAll(sync.SyncProgressAndBrushings()).size(), 1u);
    device.SetOnline(true);
    // The stream is made while logged in but subscribed to after the logout. The login is checked
    // once the transfers have ended, so it is the state at that time that counts.
    const auto ended = sync.SyncProgressAndBrushings();
    device.Connection().CurrentAccount().Value()->Logout();
    EXPECT_THROW(AwaitAll(ended), Vantrel::AccountDisconnectedException);
}

} // namespace
} // namespace Zorbel
