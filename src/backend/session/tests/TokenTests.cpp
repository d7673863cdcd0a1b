#include "backend/transport/http/BackendExceptions.h"
#include "support/Device.h"

#include <gmock/gmock.h>

namespace Vantrel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Zorbel::Service::Fault;

class ExpiredTokenTest : public Zorbel::DeviceTest {
protected:
    ExpiredTokenTest() {
        device.SeedAndLogIn();
        Await(Account().DownloadAccount());
        EXPECT_EQ(Refreshes(), 0u);
        clock.Advance(2h);
        service.ClearRequests();
    }

    IAccountFacade& Account() { return *device.Connection().CurrentAccount().Value(); }
    std::size_t Refreshes() const { return service.Requests("GET", "refresh_token/").size(); }

    /// Makes two requests in one frame and tells how each ended.
    std::vector<std::string> TwoRequests() {
        const auto outcome =
            Account().DownloadAccount().Select([] { return std::string("ok"); }).Catch([](const std::exception& error) {
                return rx::Return<std::string>(error.what());
            });
        return AwaitAll(outcome.Merge(outcome));
    }
};

TEST_F(ExpiredTokenTest, OneRefreshServesEveryRequestAndSurvivesARestart) {
    EXPECT_THAT(TwoRequests(), ElementsAre("ok", "ok"));
    Await(device.Restart()->DownloadAccount());
    EXPECT_EQ(Refreshes(), 1u);
}

TEST_F(ExpiredTokenTest, AnOutageReachesEveryWaiterAndTheExpiredTokenIsNeverSent) {
    // A refresh that may have been answered is sent again at once, five times in all.
    service.FailNext({.kind = Fault::Kind::CutBeforeStoring, .times = 5});
    EXPECT_THAT(TwoRequests(), ElementsAre("RemoteHostClosedError", "RemoteHostClosedError"));
    EXPECT_EQ(Refreshes(), 5u);
    service.FailNext({.status = 503, .body = Zorbel::Service::ErrorBody(503, 0), .times = 5});
    EXPECT_THAT(TwoRequests(), ElementsAre("HTTP status 503", "HTTP status 503"));
    EXPECT_EQ(Refreshes(), 10u);
    device.SetOnline(false);
    EXPECT_THAT(TwoRequests(), ElementsAre("Network unreachable", "Network unreachable"));
    EXPECT_EQ(service.Requests().size(), Refreshes());

    device.SetOnline(true);
    EXPECT_THAT(TwoRequests(), ElementsAre("ok", "ok"));
}

TEST_F(ExpiredTokenTest, ARefusedRefreshReachesEveryWaiterAndTheOldTokenIsNotSent) {
    service.FailNext({.status = 400, .body = Zorbel::Service::ErrorBody(400, 24)});
    EXPECT_THAT(TwoRequests(), ElementsAre("HTTP status 400", "HTTP status 400"));
    EXPECT_EQ(service.Requests().size(), 1u);
}

TEST_F(ExpiredTokenTest, ARefreshWhoseReplyIsLostIsSentAgainWithoutEndingTheLogin) {
    service.FailNext({.target = "refresh_token/", .kind = Fault::Kind::DropAfterStoring});
    EXPECT_THAT(TwoRequests(), ElementsAre("ok", "ok")) << "the network stack sends it again by itself";
    EXPECT_EQ(Refreshes(), 2u);

    // The backend forgives the repeat only within seconds: the device sends it again at once, not at its next need.
    for (const auto& fault :
         {Fault{.status = 502, .body = "<html>Bad Gateway</html>"}, Fault{.kind = Fault::Kind::CutAfterStoring}}) {
        clock.Advance(2h);
        const auto before = Refreshes();
        service.FailNext({.target = "refresh_token/", .kind = fault.kind, .status = fault.status, .body = fault.body});
        service.FailNext({.target = "refresh_token/", .kind = Fault::Kind::CutAfterStoring});
        EXPECT_THAT(TwoRequests(), ElementsAre("ok", "ok"));
        EXPECT_EQ(Refreshes(), before + 3);
        clock.Advance(1min);
        EXPECT_THAT(TwoRequests(), ElementsAre("ok", "ok"));
    }
    EXPECT_THAT(AwaitAll(device.Restart()->DownloadAccount().Select([] { return 1; })), ElementsAre(1));
}

TEST_F(ExpiredTokenTest, ARefreshIsStoredThoughItsCallerHasGone) {
    Account().DownloadAccount().Subscribe().Dispose();
    frames.Step();
    EXPECT_EQ(service.Requests().size(), 1u);
    Await(device.Restart()->DownloadAccount());
    EXPECT_EQ(Refreshes(), 1u);
}

/// A phone whose clock is set wrong, one way or the other.
class SkewedClockTest : public Zorbel::DeviceTest {
protected:
    IAccountFacade& Account() { return *device.Connection().CurrentAccount().Value(); }
    std::size_t Refreshes() const { return service.Requests("GET", "refresh_token/").size(); }
    std::size_t Downloads() const { return service.Requests("GET", "/v3/accounts/").size() - Refreshes(); }
};

TEST_F(SkewedClockTest, BehindItRefreshesWhenTheBackendRefusesTheTokenAndSendsAgain) {
    device.SeedAndLogIn();
    serviceAhead = 2h;
    Await(Account().DownloadAccount().Merge(Account().DownloadAccount()));
    EXPECT_EQ(Refreshes(), 1u);
    EXPECT_EQ(Downloads(), 4u) << "each refused once, then sent again";
    Await(Account().DownloadAccount());
    EXPECT_EQ(Downloads(), 5u);

    service.FailNext({.target = "refresh_token/", .status = 401, .body = Zorbel::Service::ErrorBody(401, 24)});
    clock.Advance(2h);
    EXPECT_THROW(Await(Account().DownloadAccount()), ConnectionErrorException);
    EXPECT_EQ(Refreshes(), 2u);
    EXPECT_EQ(Downloads(), 6u) << "the refused request is not sent again";
}

TEST_F(SkewedClockTest, AheadItRefreshesOnceAndThenWaitsForTheBackendToRefuse) {
    serviceAhead = -2h;
    device.SeedAndLogIn();
    for (int request = 0; request < 6; ++request)
        Await(Account().DownloadAccount());
    EXPECT_EQ(Refreshes(), 1u);

    clock.Advance(2h);
    Await(Account().DownloadAccount().Merge(Account().DownloadAccount()));
    EXPECT_EQ(Refreshes(), 2u);
    EXPECT_EQ(Downloads(), 10u) << "both refused once, then sent again";

    device.Restart();
    for (int request = 0; request < 3; ++request)
        Await(Account().DownloadAccount());
    EXPECT_EQ(Refreshes(), 3u) << "once more for the restart";
}

} // namespace
} // namespace Vantrel
