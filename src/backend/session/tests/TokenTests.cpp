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
    service.FailNext({.kind = Fault::Kind::CutBeforeStoring});
    EXPECT_THAT(TwoRequests(), ElementsAre("RemoteHostClosedError", "RemoteHostClosedError"));
    service.FailNext({.status = 503, .body = Zorbel::Service::ErrorBody(503, 0)});
    EXPECT_THAT(TwoRequests(), ElementsAre("HTTP status 503", "HTTP status 503"));
    device.SetOnline(false);
    EXPECT_THAT(TwoRequests(), ElementsAre("Network unreachable", "Network unreachable"));
    EXPECT_EQ(service.Requests().size(), Refreshes());

    device.SetOnline(true);
    EXPECT_THAT(TwoRequests(), ElementsAre("ok", "ok"));
}

TEST_F(ExpiredTokenTest, AfterARefusalAWaiterTriesTheOldToken) {
    service.FailNext({.status = 400, .body = Zorbel::Service::ErrorBody(400, 24)});
    EXPECT_THAT(TwoRequests(), ElementsAre("HTTP status 400", "HTTP status 401"));
}

TEST_F(ExpiredTokenTest, ARefreshIsStoredThoughItsCallerHasGone) {
    Account().DownloadAccount().Subscribe().Dispose();
    frames.Step();
    EXPECT_EQ(service.Requests().size(), 1u);
    Await(device.Restart()->DownloadAccount());
    EXPECT_EQ(Refreshes(), 1u);
}

} // namespace
} // namespace Vantrel
