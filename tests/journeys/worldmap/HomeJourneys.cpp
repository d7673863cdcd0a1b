/*
 * Plays through the home scene as a child would, by taps and drags, and checks who plays, what is
 * stored and which scene follows. The tests start from a seeded account through StartAtHome, and
 * several then make the service fail, stall or stop to see that Play still leads on. Restarts go
 * through PassStartup before anything on the home scene is looked at.
 */
#include "core/progress/ReactiveGameProgress.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "support/TestPlayer.h"
#include "support/roads/Startup.h"
#include "support/roads/WorldMap.h"
#include "worldmap/home/HomeMenuController.h"

namespace Zorbel::Testing {
namespace {

using Service::Fault;
using testing::HasSubstr;

// The order matters to the tests: Mia is at the centre first, Leo is next and Zoe is last.
const Service::AccountSeed kThreeChildren{.profiles = {{.name = "Mia"}, {.name = "Leo"}, {.name = "Zoe"}}};

QString WhoPlays(Player& player) {
    return player.Resolve<Vantrel::IProfile>().Name().Value();
}

TEST(Home, AStoredLoginLeadsThereAndOnToTheMapHoweverTheServiceFails) {
    TestPlayer player;
    StartAtHome(player, {.profiles = {ChildWith({.diamonds = 40})}});

    // Two degrees of failure: here the service answers three requests with 502, and further down
    // it is stopped altogether. The stored login must be enough both times.
    player.Backend().FailNext({.target = "/v3/accounts/", .status = 502, .body = "Bad gateway", .times = 3});
    player.Restart();
    PassStartup(player);
    EXPECT_EQ(player.Scene(), "Home");

    player.Backend().Stop();
    player.Restart();
    PassStartup(player);
    EXPECT_THAT(player.TextOf("Profile_Mia").toStdString(), HasSubstr("40"));
    PlayToTheMap(player);
    EXPECT_EQ(player.Resolve<ReactiveGameProgress>().lastConnectionTime.Value(), 0) << "no daily reward is used up";
    OpenIsland(player, "Bathroom");
}

TEST(Home, TheCardAtTheCentrePlaysAndOnlyItOpensTheColours) {
    TestPlayer player;
    StartAtHome(player, kThreeChildren);
    // Dragging the cards to the left brings the next one, Leo, to the centre, and the centre card
    // decides the current profile.
    player.Drag("Profiles", {-400, 0});
    EXPECT_EQ(WhoPlays(player), "Leo");

    player.Tap("Profile_Leo");
    player.Tap("Color_red");
    // The secondary button leaves the colour as it was; the same road with the primary button
    // stores it.
    player.Tap("PopupSecondary");
    EXPECT_NE(player.Resolve<ReactiveGameProgress>().favoriteColor.Value(), "red");
    player.Tap("Profile_Leo");
    player.Tap("Color_cyan");
    player.Tap("PopupPrimary");
    EXPECT_EQ(player.Resolve<ReactiveGameProgress>().favoriteColor.Value(), "cyan");

    player.Tap("NextProfile");
    player.Wait(1);
    EXPECT_EQ(WhoPlays(player), "Zoe");
    // A tap at the left edge, away from the centre card, must not open the colours.
    player.TapAt({5, 450});
    player.Wait(1);
    EXPECT_FALSE(player.Sees("ColorChanger"));
}

TEST(Home, ADeletedChildsCardGoesAndTheCentreStillPlays) {
    TestPlayer player;
    StartAtHome(player, kThreeChildren);
    auto& profiles = player.Resolve<Vantrel::IProfileFacade>();
    const auto deleting = profiles.DeleteProfile(*profiles.Profiles()[0]).Subscribe();
    player.WaitUntil("Mia's card to go", [&] { return !player.Look().Named("Profile_Mia", true); });
    EXPECT_EQ(WhoPlays(player), "Leo");
    player.Tap("NextProfile");
    EXPECT_EQ(WhoPlays(player), "Zoe");
    player.Tap("Profile_Zoe");
    player.WaitToSee("ColorChanger");
}

TEST(Home, OneRequestIsPendingAtATime) {
    TestPlayer player({.preferences = {"DailyRewardEnabled=0"}});
    StartAtHome(player);
    player.Backend().ClearRequests();
    // The stalled request keeps Play pending, so the second Play and the tap on Parents must add
    // no request: the count stays at 1. The wait for the map has a long limit because of the
    // stall.
    player.Backend().FailNext({.target = "last_connection", .kind = Fault::Kind::Stall});
    player.Tap("Play");
    player.Tap("Play");
    player.Tap("Parents");
    EXPECT_EQ(player.Backend().Requests().size(), 1u);
    player.WaitFor("WorldMap", 200);

    player.Tap("Home");
    player.WaitFor("Home");
    PlayToTheMap(player);
    EXPECT_EQ(player.Resolve<ReactiveGameProgress>().connectionStreak.Value(), 1) << "counted though not rewarded";
}

TEST(Home, LeavingWhilePlayWaitsKeepsTheDailyReward) {
    TestPlayer player;
    StartAtHome(player);
    player.Wait(1);
    auto& menu = player.SceneScope().Resolve<Home::IHomeMenuController>();
    // Both calls go straight to the controller with nothing in between, so the tutorial is chosen
    // while Play is still waiting.
    menu.OnPlayClicked();
    menu.OnTutorialClicked();
    player.Wait(0.2);
    EXPECT_EQ(player.Scene(), "Tutorial");
    // The streak must still be 0 here, or the next Play would not bring the daily reward.
    EXPECT_EQ(player.Resolve<ReactiveGameProgress>().connectionStreak.Value(), 0);

    player.JumpTo(ZorbelNavigationScenes::Home);
    player.Tap("Play");
    player.WaitFor("DailyReward/Instructions");
}

TEST(Home, TheOldLayoutHasTheBoothAndTheGalleryAndMarksWhatNeedsALook) {
    TestPlayer player({.preferences = {"WorldmapMenuEnabled=0", "AppFlavour=PipsoKids"}});
    StartAtHome(player, {.parentalConsent = false});
    EXPECT_TRUE(player.Sees("ActionNeeded"));
    EXPECT_TRUE(player.Sees("UnseenMarker"));
    EXPECT_FALSE(player.Sees("OldBrushMarker") || player.Sees("HalvencoLogo") || player.Sees("PlatformHome"));

    player.Tap("Gallery");
    player.Wait(1);
    EXPECT_THAT(player.TakeLog().join('\n').toStdString(), HasSubstr("GoToGallery"));

    // The marker was absent above; a hundred days later, after a restart, it must show.
    player.Clock().Advance(std::chrono::days(100));
    player.Restart();
    PassStartup(player);
    EXPECT_TRUE(player.Sees("OldBrushMarker"));
}

} // namespace
} // namespace Zorbel::Testing
