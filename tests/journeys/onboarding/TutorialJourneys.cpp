/*
 * Plays the tutorial from Home, or from the first level, by tapping named items and waiting for
 * the named scenes that follow. SetVision decides whether a face, a brush or a brushed zone is
 * seen, and so whether a step passes or brings up help. The small helpers below cover shared
 * stretches of road and have to be called with the player on the screen they start from. Checks
 * then read what is on screen, the gauge or the log. The tests build their own players, so they
 * share no progress.
 */
#include "support/TestPlayer.h"
#include "support/roads/Brushing.h"
#include "support/roads/Tutorial.h"
#include "support/roads/WorldMap.h"

namespace Zorbel::Testing {
namespace {

using testing::SizeIs;

// Handed to a player when it is built. The last test leaves it out, and StartTutorial then leads
// to InteractiveTutorial/GoToBathroom instead.
const QString kNewTutorial = "NewTutorialEnabled=1";

void OpenFromHome(Player& player) {
    StartAtHome(player);
    player.Tap("Tutorial");
    player.WaitFor("Tutorial/TutorialSelection");
}

// Needs both face and brush to be seen on the way, so tests that take either away here do so after
// this call. The zone may be set beforehand, as the gauge test does.
void ReachFreeBrushing(Player& player) {
    OpenFromHome(player);
    ReachTheFaceUnlock(player);
    player.WaitFor("Tutorial/PutBrushInMouth");
    player.WaitFor("Tutorial/FreeBrushing");
}

// Expects Tips, or another button that opens the list, to have been tapped already. Back is tapped
// twice: from the detail to the list, then from the list to `origin`, which is the scene's name
// without "Tutorial/".
void ReadATipAndReturn(Player& player, const QString& tip, const QString& origin) {
    player.WaitFor("Tutorial/TutorialTipList");
    player.Tap("Tip_" + tip);
    player.WaitFor("Tutorial/TutorialTipDetail");
    player.Tap("Back");
    player.WaitFor("Tutorial/TutorialTipList");
    player.WaitToSee("Tip_" + tip, 1);
    player.Tap("Back");
    player.WaitFor("Tutorial/" + origin);
}

// The value sits on the parent of the named item. Qt reads a missing property as 0, so an expected
// 0 alone does not show that the gauge was found; the 0.5 in the gauge test does.
float Gauge(Player& player) {
    return player.WaitToSee("ZoneGauge").parentItem()->property("fillAmount").toFloat();
}

TEST(Tutorial, LeadsFromHomeIntoARealBrushing) {
    TestPlayer player({.preferences = {kNewTutorial}});
    ReachFreeBrushing(player);
    player.WaitToSee("Instructions");
    player.WaitFor("Brushing", 35);
    StartBrushing(player);

    const QStringList log = player.TakeLog();
    for (const char* event : {"GoToToothbrushVisibility", "GoToPhonePlacement", "GoToFaceUnlock"})
        EXPECT_THAT(log.filter(event), SizeIs(1)) << event;
    // GoToFaceUnlock contains "FaceUnlock" too, so the log is narrowed to its screen lines first.
    // The one match allowed is the tutorial's own visit; a second would come from the brushing.
    EXPECT_THAT(log.filter("screen").filter("FaceUnlock"), SizeIs(1)) << "The brushing must not ask for the face again";
}

// With the preference on, starting level 1 from the map runs into the tutorial's face unlock,
// where Home has to lead out again.
TEST(Tutorial, TakesThePlaceOfTheFirstBrushingAndCanBeLeftForHome) {
    TestPlayer player({.preferences = {kNewTutorial}});
    StartAtHome(player);
    PlayToTheMap(player);
    OpenIsland(player, "Bathroom");
    StartLevel(player, 1);
    ReachTheFaceUnlock(player);
    player.Tap("Home");
    player.WaitFor("Home");
}

TEST(Tutorial, HelpsWhenNoFaceAndThenNoBrushComes) {
    TestPlayer player({.preferences = {kNewTutorial}});
    OpenFromHome(player);
    // Both are switched off before the unlock is reached, so that it starts without a face and has
    // to go through its help.
    player.SetVision("face", "off");
    player.SetVision("brush", "off");
    ReachTheFaceUnlock(player);
    player.WaitToSee("CheckLighting");
    player.WaitToSee("GetParent");
    player.Wait(10);
    player.Tap("Tips");
    ReadATipAndReturn(player, "light", "FaceUnlock");
    player.WaitToSee("Prompt", 1);

    // The brush stays off, so the next step runs into its own help. Next is still absent when
    // CheckLighting appears, and tapping it later moves on although no brush has been seen.
    player.SetVision("face", "on");
    player.WaitFor("Tutorial/PutBrushInMouth");
    player.WaitToSee("CheckLighting");
    EXPECT_FALSE(player.Sees("Next"));
    player.Tap("Tips");
    ReadATipAndReturn(player, "brush", "PutBrushInMouth");
    player.WaitToSee("GetParent");
    player.Tap("Next");
    player.WaitFor("Tutorial/FreeBrushing");

    // One match each: coming back from the tips must not log the same help a second time.
    const QStringList log = player.TakeLog();
    for (const char* name : {"FaceUnlock_Fail", "FaceUnlock_GetParent", "BrushUnlock_GetParent", "GoToTipDetail_light"})
        EXPECT_THAT(log.filter(name), SizeIs(1)) << name;
}

TEST(Tutorial, AHelpStaysButSaysWhatTheGreenCircleSaysOnceTheFaceIsBack) {
    TestPlayer player({.preferences = {kNewTutorial}});
    OpenFromHome(player);
    player.SetVision("face", "off");
    ReachTheFaceUnlock(player);
    player.WaitToSee("GetParent");
    EXPECT_EQ(player.TextOf("GetParent"), "I still can’t see you. Ask a grown-up to help!");

    // The same GetParent item is read all along. Its text has to follow the face both ways, while
    // the item itself stays up.
    player.SetVision("face", "on");
    player.Wait(1.5);
    EXPECT_EQ(player.TextOf("GetParent"), "Great! Hold still!");
    player.SetVision("face", "off");
    player.Wait(1.5);
    EXPECT_EQ(player.TextOf("GetParent"), "I still can’t see you. Ask a grown-up to help!");
}

TEST(Tutorial, AnUnlockThatEndsOnTheWayToTheTipsLeavesTheListAlone) {
    TestPlayer player({.preferences = {kNewTutorial}});
    OpenFromHome(player);
    ReachTheFaceUnlock(player);
    const QQuickItem* panels = player.WaitToSee("Prompt").parentItem();
    // Waits for the unlock to be complete and taps Tips straight after, before the move to the
    // next step. The pause of 2 then leaves that move time to happen, and the list must still be
    // showing.
    player.WaitUntil("the completion", [&] { return panels->property("completion").toFloat() == 1; });
    const QQuickItem& tips = player.WaitToSee("Tips");
    player.TapAt(tips.mapToScene(tips.boundingRect().center()));
    player.Wait(2);
    EXPECT_EQ(player.Screen(), "TutorialTipList");
}

TEST(Tutorial, HelpsWithALostFaceBeforeALostBrush) {
    TestPlayer player({.preferences = {kNewTutorial}});
    ReachFreeBrushing(player);
    player.SetVision("brush", "off");
    player.WaitToSee("ToothbrushNotVisible", 5);
    EXPECT_FALSE(player.Sees("BrushMarker"));
    // Now both are missing, and the face's help has to take over. Once the face is back, the
    // brush's help returns, as the brush is still off.
    player.SetVision("face", "off");
    player.WaitToSee("FaceNotVisible", 5);
    player.WaitToSee("FaceNotVisibleGetParent", 9);
    player.SetVision("face", "on");
    player.WaitToSee("ToothbrushNotVisible", 1);
    player.WaitToSee("ToothbrushNotVisibleGetParent", 9);
    player.Tap("Tips");
    // The brush comes back while the tips are open, so its help must be gone after the return.
    player.SetVision("brush", "on");
    ReadATipAndReturn(player, "face", "FreeBrushing");
    player.Wait(5);
    EXPECT_FALSE(player.Sees("ToothbrushNotVisible"));
}

TEST(Tutorial, TheGaugeFillsOnlyInThePrescribedZoneAndAtTheRunnersPace) {
    // `slice` is the time in seconds that one zone takes to fill the gauge at each pace. The wait
    // of 10 in the wrong zone is longer than either, so a gauge that ignored the zone would show.
    for (const auto& [quick, slice] : {std::pair("0", 6.0), std::pair("1", 2.5)}) {
        TestPlayer player({.preferences = {kNewTutorial, QString("QuickBrushingEnabled=") + quick}});
        player.SetVision("zone", "LoMolLeExt");
        ReachFreeBrushing(player);
        player.Wait(10);
        EXPECT_NEAR(Gauge(player), 0, 0.05);
        EXPECT_TRUE(player.Sees("Instructions"));

        player.SetVision("zone", "UpIncExt");
        // Half a slice, 3 or 1.25, gives 0.5. Another whole slice makes 1.5 in all: the gauge has
        // filled and emptied, and the unchanged zone must not have filled it to 0.5 again.
        player.Wait(slice / 2);
        EXPECT_NEAR(Gauge(player), 0.5, 0.07);
        player.Wait(slice);
        EXPECT_NEAR(Gauge(player), 0, 0.07);
        EXPECT_FALSE(player.Sees("Instructions"));
    }
}

TEST(Tutorial, OffersTipsAWayBackAndWithTheToggleOffTheHowTo) {
    TestPlayer player;
    OpenFromHome(player);
    player.Tap("HowToPlay");
    ReadATipAndReturn(player, "monsters", "TutorialSelection");
    player.Tap("Troubleshoot");
    ReadATipAndReturn(player, "stand", "TutorialSelection");
    player.Tap("Back");
    player.WaitFor("Home");

    player.Tap("Tutorial");
    player.Tap("StartTutorial");
    player.WaitFor("InteractiveTutorial/GoToBathroom");
}

} // namespace
} // namespace Zorbel::Testing
