/*
 * Plays brushings through a TestPlayer that controls the camera's view, the device, the clock and
 * the service, and checks what is shown, rewarded, counted and uploaded. The fixture logs in while
 * it is constructed; a test then enters the Brushing scene, with or without a payload, starts it
 * and lets time pass. Rewards are read from the scope of the current scene, uploads from the
 * requests that the test backend has received. A brushing may reach the backend only after a sync
 * or a restart, so many tests bring one about before they look at the uploads.
 */
#include "core/assets/GameContent.h"
#include "core/brushing/BrushingPayloads.h"
#include "core/brushing/BrushingReward.h"
#include "core/items/MaskGiftComputer.h"
#include "core/items/MaskUnlockedComputer.h"
#include "core/sync/SyncService.h"
#include "core/worlds/IntRange.h"
#include "platform/data/Json.h"
#include "platform/engine/audio/AudioOutput.h"
#include "playerdata/profiles/IProfile.h"
#include "support/TestPlayer.h"
#include "support/roads/Brushing.h"
#include "support/roads/Startup.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QWindow>

namespace Zorbel::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CameraBrushing : public testing::Test {
protected:
    // The preferences go in when the player is constructed, before the login, so a derived fixture
    // can switch a feature on for the whole test.
    explicit CameraBrushing(QStringList preferences = {}) : player({.preferences = std::move(preferences)}) {
        StartLoggedIn(player);
    }

    const IWorldDescriptor& FirstWorld() { return player.Resolve<GameContent>().FirstWorld(); }
    void Enter(di::Installer payload = {}) { player.JumpTo(ZorbelNavigationScenes::Brushing, std::move(payload)); }
    void BrushFor(double seconds) {
        Enter();
        StartBrushing(player);
        player.Wait(seconds);
    }
    // Resolved at each call from the scope of the scene being played, so after a change of scene
    // it gives the reward that the new scene holds.
    const BrushingReward& Reward() { return player.SceneScope().Resolve<BrushingReward>(); }
    int BrushCount() { return player.Resolve<ReactiveGameProgress>().brushCount.Value(); }

    /// Every brushing that has reached the service, in order.
    std::vector<data::Json> Uploads() {
        std::vector<data::Json> uploads;
        for (const auto& request : player.Backend().Requests("POST", "/brushings/"))
            uploads.push_back(data::Json::parse(request.body));
        return uploads;
    }
    std::vector<int> UploadedSeconds() {
        std::vector<int> seconds;
        for (const auto& upload : Uploads())
            seconds.push_back(upload["duration"]);
        return seconds;
    }
    // This waits for the subscription to end and does not tell how it ended, so callers check the
    // uploads themselves.
    void Sync() {
        const auto sync = player.Resolve<ISyncService>().SyncAll().Subscribe();
        player.WaitUntil("the synchronisation", [&] { return !sync.IsActive(); });
    }
    // The order matters: going to the background gives the application its chance to keep the
    // brushing in progress, and the restart then drops whatever was only in memory. Afterwards the
    // application is at its startup again.
    void KillInTheBackground() {
        player.SetDevice("background", "on");
        player.Restart();
    }
    // The filter matches part of a name, so a short text counts every started sound that contains
    // it. The cast to a reference throws if the player runs with another audio output, rather than
    // counting nothing.
    qsizetype TimesHeard(const QString& sound) {
        return dynamic_cast<engine::SilentAudioOutput&>(player.Resolve<engine::IAudioOutput>())
            .Started()
            .filter(sound)
            .size();
    }

    // Both rectangles are brought into scene coordinates before they are compared. The monster
    // must lie wholly inside the window but need only overlap the jaw. A failed ASSERT leaves this
    // helper alone, so the calling test goes on to its next step.
    void ExpectAMonsterOnTheJaw() {
        QQuickItem* monster = player.Look().Named("monster");
        QQuickItem* jaw = player.Look().Named("jaw");
        ASSERT_TRUE(monster && jaw);
        const QRectF seen = monster->mapRectToScene(monster->boundingRect());
        EXPECT_TRUE(QRectF({}, monster->window()->size()).contains(seen));
        EXPECT_TRUE(jaw->mapRectToScene(jaw->boundingRect()).intersects(seen));
    }

    TestPlayer player;
};

// With this preference a brushing played to its end is recorded as 10 seconds, which brings the
// reward scene within quick reach.
class QuickCameraBrushing : public CameraBrushing {
protected:
    QuickCameraBrushing() : CameraBrushing({"QuickBrushingEnabled=1"}) {}
};

TEST_F(CameraBrushing, APerfectBrushingEarnsEverythingAndIsUploadedOnce) {
    Enter(BrushingPayload({.world = FirstWorld(), .mask = FirstWorld().MaskDescriptors().front()}));
    player.WaitFor("Brushing/ToothpasteApplication");
    player.WaitFor("Brushing/FaceUnlock");
    StartBrushing(player);
    // In the middle of each zone's slice of 7.5 s, its monster sits on the jaw in full view.
    player.Wait(3.75);
    for (int zone = 1; zone <= 16; ++zone) {
        SCOPED_TRACE(zone);
        ExpectAMonsterOnTheJaw();
        // Pictures are taken only when the variable names a folder. The zone is padded to two
        // digits, so zone 3 becomes "03" and the files sort in playing order.
        if (const QString album = qEnvironmentVariable("ZORBEL_ALBUM"); !album.isEmpty())
            player.Shot(QString("%1/Brushing-BrushingActivity-Zone%2.png").arg(album).arg(zone, 2, 10, QChar('0')));
        // Sixteen slices of 7.5 s make the 120 s goal. The waits add up to 3.75 + 15 × 7.5 + 3.55
        // = 119.8 s, so the checks below still find the brushing screen with its counter full and
        // nothing uploaded yet.
        player.Wait(zone < 16 ? 7.5 : 3.55);
    }
    EXPECT_EQ(player.TextOf("DiamondCounter"), "240");
    EXPECT_EQ(TimesHeard("bathroom/tune"), 1);
    EXPECT_THAT(Uploads(), IsEmpty());

    player.WaitFor("Brushing/PostBrushing");
    EXPECT_EQ(Reward().collectedDiamonds, 240);
    EXPECT_EQ(Reward().slainMonsters, 16);
    EXPECT_THAT(Reward().cleanlinessByZone, testing::Each(testing::Pair(testing::_, Cleanliness::Clean)));
    EXPECT_EQ(BrushCount(), 1);
    Sync();
    ASSERT_THAT(UploadedSeconds(), ElementsAre(120));
    EXPECT_EQ(Uploads()[0]["coverage"], 100);
    EXPECT_EQ(Uploads()[0]["game"], "zb");
}

TEST_F(CameraBrushing, TheFaceMustStayInTheCircleUnlessTheCheckIsSkipped) {
    player.SetVision("face", "off");
    Enter([](di::Container& scene) { scene.BindValue(true).WithId(Navigation::InjectionID::FirstBrushing); });
    player.WaitFor("Brushing");
    player.Wait(10);
    EXPECT_EQ(player.Screen(), "FaceUnlock");

    // The button, and the count-down that ends during the outro, must not move on twice.
    player.SetVision("face", "on");
    player.Wait(1.8);
    player.Tap("Next");
    // Long enough for a second move to show: it would have left BrushingActivity by the end of
    // this wait.
    player.Wait(10);
    EXPECT_EQ(player.Screen(), "BrushingActivity");
}

TEST_F(CameraBrushing, AlertsShowAndSpeakAndALostBrushPausesUntilItIsBack) {
    BrushFor(3);
    player.SetVision("speed", "fast");
    player.SetVision("border", "close");
    player.WaitToSee("TooFastAlert");
    player.WaitToSee("BorderAlert");
    player.SetVision("speed", "slow");
    player.WaitToSee("TooSlowAlert");
    player.Wait(3);
    EXPECT_EQ(TimesHeard("tooFast"), 1);
    EXPECT_EQ(TimesHeard("tooSlow"), 0) << "too soon after the other voice";
    player.SetVision("speed", "good");
    player.SetVision("border", "in");
    player.Wait(1);

    player.SetVision("brush", "off");
    player.WaitToSee("UnseenBrushAlert");
    player.WaitToSee("LostBrushTip");
    player.Wait(1);
    // The short alert gives way to the tip, which stays for as long as the brush is lost and
    // changes its text from time to time.
    EXPECT_FALSE(player.Sees("UnseenBrushAlert"));
    EXPECT_EQ(TimesHeard("brushLost"), 1);
    const QString firstTip = player.TextOf("LostBrushTip");
    player.Wait(9);
    EXPECT_NE(player.TextOf("LostBrushTip"), firstTip);

    const int diamonds = Reward().collectedDiamonds;
    // As long as a whole brushing. If time still counted without the brush, the brushing would be
    // over by now and no diamonds could be gained after the brush returns.
    player.Wait(120);
    player.SetVision("brush", "on");
    player.Wait(2);
    EXPECT_FALSE(player.Sees("LostBrushTip"));
    EXPECT_GT(Reward().collectedDiamonds, diamonds);
}

TEST_F(CameraBrushing, ThePauseMenuHoldsTheGameUntilTheChildResumes) {
    BrushFor(2);
    player.Press(Qt::Key_Escape);
    const int diamonds = Reward().collectedDiamonds;
    player.Wait(30);
    player.Tap("Home");
    // Escape answers each panel as its gentler button does: back to the pause, then on with the brushing.
    player.Press(Qt::Key_Escape);
    player.WaitToSee("PausePanel");
    EXPECT_EQ(Reward().collectedDiamonds, diamonds);
    player.Wait(1);
    player.Press(Qt::Key_Escape);
    player.Wait(1);
    EXPECT_FALSE(player.Sees("PausePanel"));
    // A full brushing earns 240 diamonds in 120 s, about 2 a second. Only the last second was
    // played, as the one before the second Escape still belonged to the pause, so a gain of 1 to 3
    // is accepted.
    EXPECT_NEAR(Reward().collectedDiamonds, diamonds + 2, 1);
}

TEST_F(CameraBrushing, AnAbandonedBrushingIsUploadedFromTenSecondsOnAndNeverCounted) {
    // The first brushing stays under ten seconds and must leave no upload; the second, of 14.5 s,
    // arrives as 15. Each round ends with a restart, so whatever was kept has to survive it.
    for (const double seconds : {8.0, 14.5}) {
        BrushFor(seconds);
        QuitBrushing(player);
        KillInTheBackground();
        PassStartup(player);
    }
    Sync();
    EXPECT_THAT(UploadedSeconds(), ElementsAre(15));
    EXPECT_EQ(BrushCount(), 0);
}

TEST_F(CameraBrushing, KilledInTheBackgroundItArrivesOnceAfterARestart) {
    BrushFor(30);
    KillInTheBackground();
    EXPECT_THAT(Uploads(), IsEmpty());
    PassStartup(player);
    player.WaitUntil("the home menu to upload it", [&] { return !Uploads().empty(); });
    // One more sync after the upload has arrived: a brushing still kept on the device would be
    // sent again and appear twice below.
    Sync();
    EXPECT_THAT(UploadedSeconds(), ElementsAre(30));
}

TEST_F(CameraBrushing, ClosingTheWindowKeepsTheBrushingSoFar) {
    QWindow window;
    // The application follows a real window here, so that closing it takes the place of the trip
    // to the background in the other tests.
    player.App().Host().application.FollowWindow(window);
    window.show();
    BrushFor(12);
    window.close();
    player.Restart();
    PassStartup(player);
    player.WaitUntil("the home menu to upload it", [&] { return !Uploads().empty(); });
    EXPECT_THAT(UploadedSeconds(), ElementsAre(12));
}

TEST_F(CameraBrushing, AnInterruptedBrushingOutlivesTheNextOnesTripToTheBackground) {
    BrushFor(30);
    KillInTheBackground();
    BrushFor(12);
    player.SetDevice("background", "on");
    EXPECT_THAT(player.TakeLog().join('\n').toStdString(), HasSubstr("_Bathroom_1"));
    player.SetDevice("background", "off");
    player.Wait(7.5);
    QuitBrushing(player);
    player.WaitFor("Home");
    Sync();
    // The second brushing lasted 12 + 7.5 = 19.5 s and arrives as 20; the 30 are those of the
    // first, still waiting when the second began. The order of arrival is left open.
    EXPECT_THAT(UploadedSeconds(), testing::UnorderedElementsAre(30, 20));
}

TEST_F(QuickCameraBrushing, BreaksToSpitAndIsRecordedUnderTheProfilesGoal) {
    player.Resolve<Vantrel::IProfile>().PauseToSpit().Set(true);
    // Thirty seconds would be enough to finish a quick brushing three times over, so the panel can
    // still be there only because the break holds the game until SpitDone is tapped.
    BrushFor(30);
    EXPECT_TRUE(player.Sees("SpitPanel"));
    player.Tap("SpitDone");
    player.WaitFor("Brushing/PostBrushing", 8);
    ASSERT_THAT(UploadedSeconds(), ElementsAre(10));
    // The duration is that of the quick brushing, but the goal remains the profile's own 120
    // seconds.
    EXPECT_EQ(Uploads()[0]["goal_duration"], 120);
}

TEST_F(QuickCameraBrushing, KilledInTheBackgroundDuringItsLastFanfareItArrivesOnce) {
    // Half a second past the ten that are recorded, with the brushing screen still up: the
    // brushing is complete but has not moved on to its reward. Neither losing it nor sending it
    // twice is allowed.
    BrushFor(10.5);
    ASSERT_EQ(player.Screen(), "BrushingActivity");
    KillInTheBackground();
    PassStartup(player);
    Sync();
    EXPECT_THAT(UploadedSeconds(), ElementsAre(10));
}

TEST_F(QuickCameraBrushing, ALevelGivesItsMaskOnceAndThenDiamonds) {
    const IMaskDescriptor& mask = *FirstWorld().MaskDescriptors().front();
    // The level is looked up from the mask, so the test does not depend on where the world places
    // it. value() throws if no level gives this mask.
    const int level = MaskGiftComputer::GetMaskLevelIndex(FirstWorld(), mask).value();
    const auto brush = [&] {
        Enter(BrushingPayload({.world = FirstWorld(), .level = level, .fromTutorial = true}));
        player.WaitFor("Brushing/PostBrushing", 20);
    };

    brush();
    EXPECT_EQ(Reward().maskGift, &mask);
    EXPECT_EQ(Reward().diamondsGift, 0);

    // Unlocks the mask directly, so that the second run of the same level finds it owned and has
    // to give diamonds within the world's range instead.
    player.Resolve<IMaskUnlockedComputer>().UnlockMask(player.Resolve<ReactiveGameProgress>(), mask);
    brush();
    EXPECT_EQ(Reward().maskGift, nullptr);
    EXPECT_TRUE(FirstWorld().DiamondsGift().IsWithinRange(Reward().diamondsGift));
}

TEST_F(QuickCameraBrushing, SceneryAndMonstersThatCannotBeLoadedGiveWayToTheFirstWorlds) {
    Enter([](di::Container& scene) {
        scene.BindValue(BrushingSceneAssetsReference("worlds/nowhere/world.json"));
        scene.BindValue(BrushingSceneMonstersReference("worlds/nowhere/world.json"));
    });
    StartBrushing(player);
    player.WaitFor("Brushing/PostBrushing");
    // Reaching the end is not enough: the tune and the monsters must also have been heard, which
    // shows that the replacements were really played.
    EXPECT_EQ(TimesHeard("bathroom/tune"), 1);
    EXPECT_GT(TimesHeard("monster-appear"), 0);
}

TEST_F(QuickCameraBrushing, HandsItsRewardItsLevelAndTheJawItWasGivenToTheRewardScene) {
    const auto& content = player.Resolve<GameContent>();
    const IJawDescriptor& jaw = content.DefaultJaw();
    Enter(BrushingPayload({.world = FirstWorld(), .level = 3, .jaw = &jaw, .beam = &content.DefaultBeam()}));
    player.WaitFor("Brushing");
    // The shared pointer keeps the reward alive after the Brushing scene is gone. Otherwise a new
    // object could take the same address and the comparison below would prove nothing.
    const auto reward = player.SceneScope().ResolveShared<BrushingReward>();
    BrushToTheEnd(player);
    EXPECT_EQ(&Reward(), reward.get());
    EXPECT_EQ(&player.SceneScope().Resolve<IJawDescriptor>(), &jaw);
    EXPECT_EQ(player.SceneScope().Resolve<int>(Worlds::InjectionID::Level), 3);
}

} // namespace
} // namespace Zorbel::Testing
