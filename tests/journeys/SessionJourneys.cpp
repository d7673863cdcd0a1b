/*
 * Checks that a login survives wrong clocks and restarts, that a family signed out by the game is
 * told so once, and that play held only by the device reaches the right account later. The tests
 * drive a local service whose clock, faults and availability they set, then compare what the
 * device shows with the account data and the recorded requests. Order matters in them: clocks and
 * faults have to be in place before the start or the tap that meets them.
 */
#include "backend/session/IAccountConnectionService.h"
#include "backend/session/IAccountFacade.h"
#include "backend/transport/database/PersistentTomebase.h"
#include "core/progress/ReactiveGameProgressRepository.h"
#include "platform/data/Json.h"
#include "platform/host/PrivateFile.h"
#include "support/TestPlayer.h"
#include "support/roads/MainRoad.h"
#include "support/roads/Onboarding.h"
#include "support/roads/Startup.h"

namespace Zorbel::Testing {
namespace {

using namespace std::chrono_literals;

const QStringList kPermitted{"camera=granted", "gallery=granted"};

// Counts from the backend's record, so it covers the time since the requests were last cleared.
std::size_t Refreshes(Player& player) {
    return player.Backend().Requests("GET", "refresh_token/").size();
}

// The current account is null while nobody is logged in.
bool IsLoggedIn(Player& player) {
    return player.Resolve<Vantrel::IAccountConnectionService>().CurrentAccount().Value() != nullptr;
}

TEST(Session, WithTheDeviceClockBehindTheFamilyStaysLoggedInAndTheBrushingArrives) {
    TestPlayer player({.device = kPermitted});
    player.SetServiceAhead(2h);
    const auto account = StartLoggedIn(player);
    PassStartup(player);
    // With the service down, the brushing of this level stays on the device and has to be sent
    // after the restart.
    player.Backend().Stop();
    PlayLevel(player, 1);
    player.Backend().Start();
    // The service has retired the token by now; the device's clock says that it is good for another hour.
    player.Clock().Advance(2h);

    player.Restart();
    PassStartup(player);
    player.Wait(6);
    EXPECT_EQ(player.Scene(), "Home");
    EXPECT_TRUE(IsLoggedIn(player));
    EXPECT_EQ(Refreshes(player), 1u);
    // Exactly one: the brushing has arrived, and it was not stored twice.
    EXPECT_EQ(data::Json::parse(player.Backend().AccountData(account.id))["profiles"][0]["brushings"].size(), 1u);
}

TEST(Session, WithTheDeviceClockAheadAStartRefreshesOnce) {
    TestPlayer player({.device = kPermitted});
    player.SetServiceAhead(-2h);
    StartLoggedIn(player);
    PassStartup(player);
    player.Wait(3);

    // Forgets the requests of the first start, so the count below belongs to the restart alone.
    player.Backend().ClearRequests();
    player.Restart();
    PassStartup(player);
    player.Wait(6);
    EXPECT_EQ(player.Scene(), "Home");
    EXPECT_EQ(Refreshes(player), 1u);
    EXPECT_GT(player.Backend().Requests("", "/v").size(), 3u) << "every other request went with the new token";
}

TEST(Session, AFamilyThatTheGameSignedOutIsToldWhyOnce) {
    const std::function<void(Player&)> signOuts[] = {
        [](Player& player) {
            // The account request is refused once with a 401, which is enough to end the login.
            player.Backend().FailNext(
                {.target = "/v3/accounts/", .status = 401, .body = Service::ErrorBody(401, /*AccountIsNotValid*/ 4)});
        },
        [](Player& player) { host::WritePrivateFile(player.DataFolder() + "/AppDatabase.db", "not a database"); },
        [](Player& player) {
            // The token record's text, no longer JSON, in a file that is otherwise sound.
            const QString path = player.DataFolder() + "/AppDatabase.db";
            // The database object is a temporary, gone at the end of this line, before the file is
            // read and rewritten as raw bytes.
            Vantrel::PersistentTomebase(path).Put("Checkpoint", 0, data::Json::object());
            QFile file(path);
            // A failed assertion leaves only this lambda; the test itself goes on with the next
            // step.
            ASSERT_TRUE(file.open(QFile::ReadOnly));
            QByteArray content = file.readAll();
            file.close();
            // Without this text in the file the replacement would change nothing, and the case
            // would test an ordinary start.
            ASSERT_TRUE(content.contains(R"({"AccessToken")"));
            // One character takes the place of one other, so the file keeps its length and
            // everything after the record stays where it was.
            host::WritePrivateFile(path, content.replace(R"({"AccessToken")", R"(#"AccessToken")"));
        },
    };
    for (const auto& signOut : signOuts) {
        TestPlayer player({.device = kPermitted});
        StartLoggedIn(player);
        PassStartup(player);
        // The app is closed while its files are changed, and opened again to meet them. The
        // injected fault likewise waits for the first fitting request after the opening.
        player.Close();
        signOut(player);
        player.Open();
        PassStartup(player);
        player.WaitToSee("SignedOutPopup");
        EXPECT_FALSE(IsLoggedIn(player));
        player.Tap("PopupPrimary");
        player.WaitUntil("a login screen", [&] { return player.Screen().endsWith("Login"); });

        // After a second start the family is still logged out but no longer told why.
        player.Restart();
        PassStartup(player);
        player.WaitFor("Onboarding/Welcome");
        player.Wait(2);
        EXPECT_FALSE(player.Sees("SignedOutPopup")) << "once";
    }

    TestPlayer player({.device = kPermitted});
    StartLoggedIn(player);
    PassStartup(player);
    // The counterpart: a logout by choice leads to the same welcome screen without the popup.
    player.Resolve<Vantrel::IAccountConnectionService>().CurrentAccount().Value()->Logout();
    player.WaitFor("Onboarding/Welcome");
    player.Wait(2);
    EXPECT_FALSE(player.Sees("SignedOutPopup")) << "a logout that the family asked for";
}

/// The backend's copy of each child: how many brushings it holds, and the diamonds of its progress.
std::vector<std::pair<std::size_t, int>> OnTheBackend(Player& player, qint64 account) {
    std::vector<std::pair<std::size_t, int>> children;
    const data::Json stored = data::Json::parse(player.Backend().AccountData(account));
    for (const data::Json& child : stored["profiles"]) {
        // A child without stored progress gets an empty object here, so its diamonds read as 0
        // instead of failing.
        const data::Json progress =
            child["progress"].is_object() ? child["progress"]["data"]["externalAppData"] : data::Json::object();
        children.emplace_back(child["brushings"].size(), progress.value("Diamonds", 0));
    }
    return children;
}

TEST(Session, WhatTheDeviceAloneHeldWhenTheBackendEndedTheLoginReachesTheSameAccountAfterAnotherOne) {
    // Where the family is when the refusal comes: at Home after a start, or on the way to the map.
    const std::function<void(Player&)> places[] = {
        [](Player& player) {
            player.Restart();
            PassStartup(player);
        },
        [](Player& player) { player.Tap("Play"); },
    };
    for (const auto& reachTheRefusal : places) {
        TestPlayer player({.preferences = {"QuickBrushingEnabled=1", "AppFlavour=Zorbel"}, .device = kPermitted});
        const auto family = StartLoggedIn(player);
        // A second family on the same service, whose child must not receive anything that belongs
        // to the first.
        const auto other = player.Backend().Seed({.email = "other@example.org", .profiles = {{.name = "Leo"}}});
        PassStartup(player);
        // From here the brushing and the diamonds exist on the device alone, which the backend's
        // pair of 0 and 0 confirms further down.
        player.SetDevice("network", "none");
        PlayLevel(player, 1);
        const int diamonds = player.Resolve<IReactiveGameProgressRepository>().Fetch().diamonds.Value();
        // With no diamonds earned, a loss could not be told from the backend's 0.
        ASSERT_GT(diamonds, 0);
        player.SetDevice("network", "wifi");
        // Two hours on, the token has run out, so the next request needs the refresh that is
        // refused below.
        player.Clock().Advance(2h);
        // The login is revoked on the service: every refresh is refused.
        player.Backend().FailNext(
            {.target = "refresh_token/", .status = 401, .body = Service::ErrorBody(401, 24), .times = 1000});

        reachTheRefusal(player);
        player.WaitToSee("SignedOutPopup");
        EXPECT_FALSE(IsLoggedIn(player));
        EXPECT_THAT(OnTheBackend(player, family.id), testing::ElementsAre(std::pair(0u, 0)));
        player.Tap("PopupSecondary");
        // Lifted before the next login, which would otherwise run into the same refusals.
        player.Backend().ClearFaults();

        LogInByMagicLink(player, "other@example.org");
        EXPECT_TRUE(player.Reads("Leo"));
        // Gives anything still waiting on the device time to be sent to the wrong account before
        // the check.
        player.Wait(5);
        EXPECT_THAT(OnTheBackend(player, other.id), testing::ElementsAre(std::pair(0u, 0)));
        player.Resolve<Vantrel::IAccountConnectionService>().CurrentAccount().Value()->Logout();

        LogInByMagicLink(player);
        // The amount is back on the device as soon as the family has logged in again; the backend
        // may take longer, so it is polled next.
        EXPECT_EQ(player.Resolve<IReactiveGameProgressRepository>().Fetch().diamonds.Value(), diamonds);
        player.WaitUntil("the brushing and the diamonds of before", [&] {
            return OnTheBackend(player, family.id) == std::vector{std::pair(std::size_t(1), diamonds)};
        });
        // Checked once more, because the sending that has just happened must have gone to the
        // first family only.
        EXPECT_THAT(OnTheBackend(player, other.id), testing::ElementsAre(std::pair(0u, 0)));
    }
}

} // namespace
} // namespace Zorbel::Testing
