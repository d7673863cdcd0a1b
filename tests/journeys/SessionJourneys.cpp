#include "backend/session/IAccountConnectionService.h"
#include "backend/session/IAccountFacade.h"
#include "platform/data/Json.h"
#include "platform/host/PrivateFile.h"
#include "support/TestPlayer.h"
#include "support/roads/MainRoad.h"
#include "support/roads/Startup.h"

namespace Zorbel::Testing {
namespace {

using namespace std::chrono_literals;

const QStringList kPermitted{"camera=granted", "gallery=granted"};

std::size_t Refreshes(Player& player) {
    return player.Backend().Requests("GET", "refresh_token/").size();
}

bool IsLoggedIn(Player& player) {
    return player.Resolve<Vantrel::IAccountConnectionService>().CurrentAccount().Value() != nullptr;
}

TEST(Session, WithTheDeviceClockBehindTheFamilyStaysLoggedInAndTheBrushingArrives) {
    TestPlayer player({.device = kPermitted});
    player.SetServiceAhead(2h);
    const auto account = StartLoggedIn(player);
    PassStartup(player);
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
    EXPECT_EQ(data::Json::parse(player.Backend().AccountData(account.id))["profiles"][0]["brushings"].size(), 1u);
}

TEST(Session, WithTheDeviceClockAheadAStartRefreshesOnce) {
    TestPlayer player({.device = kPermitted});
    player.SetServiceAhead(-2h);
    StartLoggedIn(player);
    PassStartup(player);
    player.Wait(3);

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
            player.Backend().FailNext(
                {.target = "/v3/accounts/", .status = 401, .body = Service::ErrorBody(401, /*AccountIsNotValid*/ 4)});
        },
        [](Player& player) { host::WritePrivateFile(player.DataFolder() + "/AppDatabase.db", "not a database"); },
    };
    for (const auto& signOut : signOuts) {
        TestPlayer player({.device = kPermitted});
        StartLoggedIn(player);
        PassStartup(player);
        player.Close();
        signOut(player);
        player.Open();
        PassStartup(player);
        player.WaitToSee("SignedOutPopup");
        EXPECT_FALSE(IsLoggedIn(player));
        player.Tap("PopupPrimary");
        player.WaitUntil("a login screen", [&] { return player.Screen().endsWith("Login"); });

        player.Restart();
        PassStartup(player);
        player.WaitFor("Onboarding/Welcome");
        player.Wait(2);
        EXPECT_FALSE(player.Sees("SignedOutPopup")) << "once";
    }

    TestPlayer player({.device = kPermitted});
    StartLoggedIn(player);
    PassStartup(player);
    player.Resolve<Vantrel::IAccountConnectionService>().CurrentAccount().Value()->Logout();
    player.WaitFor("Onboarding/Welcome");
    player.Wait(2);
    EXPECT_FALSE(player.Sees("SignedOutPopup")) << "a logout that the family asked for";
}

} // namespace
} // namespace Zorbel::Testing
