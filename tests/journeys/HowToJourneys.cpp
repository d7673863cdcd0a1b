/*
 * Walks the tutorial scene as a first run, as a later visit with its controls, and with the camera
 * denied, each time until Home.
 */
#include "support/TestPlayer.h"
#include "support/roads/HowTo.h"
#include "support/roads/Startup.h"

namespace Zorbel::Testing {
namespace {

void EnterAfterSignUp(Player& player) {
    StartLoggedIn(player);
    // The bound flag makes this a first run; a plain JumpTo, as in the next test, leaves Replay,
    // Previous and Quit to tap.
    player.JumpTo(ZorbelNavigationScenes::InteractiveTutorial,
                  [](di::Container& scene) { scene.BindValue(true).WithId("IsFirstRun"); });
}

TEST(HowTo, ANewcomerCannotQuitAndEndsAtHome) {
    TestPlayer player;
    EnterAfterSignUp(player);
    player.Wait(1);
    EXPECT_THAT(player.Look().Controls(), testing::IsEmpty());
    WatchTheHowTo(player);
    EXPECT_EQ(player.Scene(), "Home");
}

TEST(HowTo, MovesOnByItselfUnlessReplayed) {
    TestPlayer player;
    StartLoggedIn(player);
    player.JumpTo(ZorbelNavigationScenes::InteractiveTutorial);
    player.Wait(8);
    player.Tap("Replay");
    // Sixteen seconds have now passed, but only eight since Replay, which started the step's time
    // again. It moves on by itself within the next three.
    player.Wait(8);
    EXPECT_EQ(player.Screen(), "GoToBathroom");
    player.WaitFor("InteractiveTutorial/PhoneInstallation", 3);
    player.Tap("Previous");
    player.WaitFor("InteractiveTutorial/GoToBathroom");
    player.Tap("Quit");
    player.WaitFor("Home");
}

TEST(HowTo, LeadsHomeWhenTheFirstBrushingIsOnButTheCameraRefused) {
    TestPlayer player({.preferences = {"FirstBrushingEnabled=1"}, .device = {"camera=denied"}});
    EnterAfterSignUp(player);
    WatchTheHowTo(player);
    player.WaitToSee("CameraPermissionPopup");
    player.Tap("PopupOk");
    player.WaitFor("Home");
}

} // namespace
} // namespace Zorbel::Testing
