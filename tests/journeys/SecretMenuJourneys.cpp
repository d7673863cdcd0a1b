/*
 * Opens the testers' menu and checks that its rows change the live game, and that it stays shut
 * for those who may not use it. A helper authorizes the testers, logs in with the tester's phone
 * number and opens the menu at Home; the last test reaches it from the onboarding instead. Each
 * row is tapped by name, and its effect is read from the toggles, the progress or the backend's
 * requests.
 */
#include "core/progress/ReactiveGameProgressRepository.h"
#include "foundation/preferences/Toggles.h"
#include "support/TestPlayer.h"
#include "support/roads/Onboarding.h"
#include "support/roads/SecretMenu.h"
#include "support/roads/Startup.h"

namespace Zorbel::Testing {
namespace {

// Authorizes the testers before the login. The first test leaves that step out and keeps the same
// phone number, and there the button opens nothing.
void OpenOnHome(Player& player) {
    AuthorizeTesters(player);
    StartLoggedIn(player, {.phoneNumber = kTesterPhoneNumber});
    PassStartup(player);
    player.Tap("SecretButton");
}

ReactiveGameProgress& Progress(Player& player) {
    return player.Resolve<IReactiveGameProgressRepository>().Fetch();
}

TEST(SecretMenu, StaysShutToAnyoneElse) {
    TestPlayer player;
    StartLoggedIn(player, {.phoneNumber = kTesterPhoneNumber});
    PassStartup(player);
    player.Wait(2);
    // The button is on the screen even here, so the test presses the place where it is drawn and
    // checks that no menu follows.
    player.TapAt(Sight::CentreOf(player.WaitToSee("SecretButton")));
    player.Wait(1);
    EXPECT_FALSE(player.Sees("SecretMenu"));
}

TEST(SecretMenu, ItsRowsChangeTogglesDiamondsSeasonAndLanguage) {
    TestPlayer player;
    OpenOnHome(player);
    EXPECT_TRUE(player.Reads("Use WSSDK? (restart required)"));
    // The row goes round three values. Four taps make the full round and one step more, which
    // leaves the toggle on for the check after the loop.
    for (const char* shown : {"On", "Off", "Default (Off)", "On"}) {
        player.Tap("QuickBrushingNext");
        EXPECT_EQ(player.TextOf("QuickBrushingValue"), shown);
    }
    EXPECT_TRUE(player.Resolve<Vantrel::QuickBrushingToggle>().Enabled());

    player.Tap("DiamondsPrevious");
    // The length of the press decides the sum: a longer one would add repeats and pass 500.
    player.Hold("DiamondsNext", 1.95);
    EXPECT_EQ(Progress(player).diamonds.Value(), 500) << "four repeats and the click";
    player.Tap("AppSeasonNext");
    EXPECT_TRUE(player.Resolve<Vantrel::AppSeasonToggle>().IsHalloweenSeason());
    player.Tap("LanguageNext");
    EXPECT_EQ(player.TextOf("LanguageValue"), "SPA");

    // Refusal is read from the backend's record: no DELETE request went out.
    player.Tap("DeleteProfileMia");
    EXPECT_TRUE(player.Backend().Requests("DELETE").empty()) << "the only profile stays";
    player.Tap("CloseSecretMenu");
    player.Tap("SecretButton");
    player.Tap("Logout");
    player.WaitFor("Onboarding");
}

TEST(SecretMenu, StepsTheProgressionAndNeverGivesAMaskTwice) {
    TestPlayer player;
    OpenOnHome(player);
    // Only the beginning of the text is compared, up to the level number, which goes from 1 to 2
    // and back.
    player.Tap("ProgressionNext");
    EXPECT_TRUE(player.TextOf("ProgressionValue").startsWith("Bathroom (2"));
    player.Tap("ProgressionPrevious");
    EXPECT_TRUE(player.TextOf("ProgressionValue").startsWith("Bathroom (1"));

    player.Tap("UnlockEverything");
    // The list is copied before the two steps, which pass levels whose masks the child already
    // has. It must come out unchanged.
    const auto masks = Progress(player).EveryUnlockedMask();
    player.Tap("ProgressionNext");
    player.Tap("ProgressionNext");
    // Guards the comparison: with an empty or short list, equality would prove little.
    EXPECT_GE(masks.size(), 48u);
    EXPECT_EQ(Progress(player).EveryUnlockedMask(), masks);
}

TEST(SecretMenu, OpensInTheOnboardingOnceATestersAddressHasBeenTyped) {
    // The flavour is fixed at the start, so one step of its row is known to reach the other one.
    TestPlayer player({.preferences = {"AppFlavour=Zorbel"}});
    AuthorizeTesters(player);
    // The account exists on the service but nobody logs in, so the game opens in the onboarding.
    player.Backend().Seed();
    ReachWelcome(player);
    player.Tap("SecretButton");
    player.Wait(1);
    EXPECT_EQ(player.Screen(), "Welcome") << "nobody has typed an address yet";

    ReachInbox(player);
    // Goes back as many screens as it takes, so the test does not depend on how many lie between
    // the inbox and the welcome.
    while (player.Screen() != "Welcome")
        player.Tap("Back");
    player.Tap("SecretButton");
    player.Tap("AppflavourNext");
    EXPECT_TRUE(player.Resolve<Vantrel::AppFlavourToggle>().IsPipsoKidsBuild());
    player.Tap("BacktoHome");
    player.WaitFor("Onboarding/Welcome");
}

} // namespace
} // namespace Zorbel::Testing
