/*
 * Walks the ways into the parental dashboard. An account without consent is held on ConsentNeeded,
 * while one with consent meets a math challenge and may then be offered reminders before it
 * reaches the profiles. Consent is given on the test backend, and the application learns of it
 * when it returns from the background or asks for another e-mail.
 */
#include "support/TestPlayer.h"
#include "support/roads/Dashboard.h"
#include "support/roads/Gate.h"
#include "support/roads/Startup.h"

namespace Zorbel::Testing {
namespace {

using testing::SizeIs;

Service::SeededAccount ArriveWithoutConsent(Player& player) {
    const auto account = StartLoggedIn(player, {.parentalConsent = false});
    player.JumpTo(ZorbelNavigationScenes::ParentalDashboard);
    player.WaitFor("ParentalDashboard/ConsentNeeded");
    return account;
}

// The return to the foreground makes the application look at the consent again; the last second
// leaves time for the answer to arrive.
void LeaveAndComeBack(Player& player) {
    player.SetDevice("background", "on");
    player.SetDevice("background", "off");
    player.Wait(1);
}

TEST(DashboardConsent, ItIsAskedForAgainAndNoticedOnTheParentsReturn) {
    TestPlayer player;
    const auto account = ArriveWithoutConsent(player);
    EXPECT_TRUE(player.Reads("parent@example.org"));

    // One tap uses up both faults, because a request that fails is sent a second time before the
    // popup appears. The next tap therefore succeeds, and exactly one e-mail goes out.
    player.Backend().FailNext({.method = "POST", .times = 2});
    player.Tap("Resend");
    player.Tap("PopupOk");
    player.Tap("Resend");
    player.Wait(4);
    EXPECT_THAT(player.Backend().Outbox(), SizeIs(1));
    // After a successful sending the button is held back for a while: it is still gone after 4 s
    // and back after 5.5 s.
    EXPECT_FALSE(player.Look().Controls().contains("Resend"));
    player.Wait(1.5);
    EXPECT_TRUE(player.Look().Controls().contains("Resend"));

    // A reply without a body must count as sent too.
    player.Backend().FailNext({.method = "POST", .status = 204});
    player.Tap("Resend");
    player.Wait(1);
    EXPECT_TRUE(player.Reads("E-mail sent"));

    player.Tap("ChangeEmail");
    player.Tap("PopupPrimary");
    EXPECT_THAT(player.App().Host().launcher.Opened(), SizeIs(1));

    LeaveAndComeBack(player);
    // Coming back without consent must change nothing, which shows that the next return succeeds
    // because of the consent and not because of the trip.
    EXPECT_EQ(player.Screen(), "ConsentNeeded");
    player.Backend().GiveConsent(account.id);
    LeaveAndComeBack(player);
    PassDashboardGate(player);
    EXPECT_EQ(player.Screen(), "DetailedProfileList");
}

TEST(DashboardConsent, AskingWhenItHasBeenGivenLeavesWithoutAnError) {
    TestPlayer player;
    player.Backend().GiveConsent(ArriveWithoutConsent(player).id);
    player.Tap("Resend");
    player.WaitFor("Home");
    OpenDashboard(player);
}

TEST(DashboardConsent, BackLeavesEvenWithTheServiceDown) {
    TestPlayer player;
    ArriveWithoutConsent(player);
    player.Backend().Stop();
    player.Tap("Back");
    player.WaitFor("Home");
}

TEST(DashboardGate, ItForgivesTwoWrongAnswersButNotThree) {
    TestPlayer player;
    StartLoggedIn(player);
    const auto arriveAndFail = [&](int times) {
        player.JumpTo(ZorbelNavigationScenes::ParentalDashboard);
        player.WaitFor("ParentalDashboard/MathChallenge");
        while (times-- > 0)
            FailGate(player);
    };
    arriveAndFail(3);
    player.WaitFor("Home");
    EXPECT_EQ(player.TakeLog().filter("GoToProfilesfail").size(), 1);

    // Wrong answers are counted for each visit: these two follow the three of the visit before and
    // still leave room for the right one.
    arriveAndFail(2);
    PassDashboardGate(player);
    EXPECT_EQ(player.TakeLog().filter("GoToProfilesSuccess").size(), 1);
    player.Tap("Back");
    player.WaitFor("Home");
}

TEST(DashboardGate, RemindersAreProposedAfterItUntilTheParentDeclinesForGood) {
    TestPlayer player;
    StartLoggedIn(player);
    const auto arrive = [&] {
        player.JumpTo(ZorbelNavigationScenes::ParentalDashboard);
        player.WaitFor("ParentalDashboard/MathChallenge");
        SolveGate(player);
        player.Wait(1);
    };
    arrive();
    player.Tap("PopupPrimary");
    player.WaitFor("ParentalDashboard/Reminders");
    player.Tap("Back");
    player.Tap("ProfilesTab");
    player.WaitFor("ParentalDashboard/DetailedProfileList");
    EXPECT_FALSE(player.Sees("RemindersProposal"));

    // Once notifications are denied, the proposal comes up again. With DoNotAskAgain tapped, the
    // button that led to the reminders before now ends in a popup and then the profile list.
    player.SetDevice("notifications", "denied");
    arrive();
    player.Tap("DoNotAskAgain");
    player.Tap("PopupPrimary");
    player.Tap("PopupOk");
    EXPECT_EQ(player.Screen(), "DetailedProfileList");

    arrive();
    EXPECT_FALSE(player.Sees("RemindersProposal"));
}

} // namespace
} // namespace Zorbel::Testing
