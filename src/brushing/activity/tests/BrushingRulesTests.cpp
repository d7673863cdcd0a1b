/*
 * Runs the real brushing rules in a container, with fakes only at the edges: the detectors, the
 * screen state machine, the analytics and the stored preferences. A test feeds detection results
 * frame by frame while a hand-stepped loop moves the clock, then reads the runner, the reward, the
 * recorded screen events or the logged parameters. Time passes only through `See`, so the expected
 * seconds can be added up from the calls in a test. The last two tests need no container and check
 * the cleanliness, diamond and monster thresholds directly.
 */
#include "brushing/alerts/BrushingAlertController.h"
#include "brushing/alerts/BrushingStatistics.h"
#include "brushing/monsters/ZoneMatch.h"
#include "brushing/pause/PauseInstaller.h"
#include "brushing/pause/SpitController.h"
#include "brushing/recording/TeethCleanliness.h"
#include "brushing/scoring/Diamonds.h"
#include "foundation/preferences/KeyValueStorage.h"
#include "foundation/preferences/Toggles.h"
#include "platform/engine/time/Clock.h"
#include "platform/engine/time/FrameLoop.h"
#include "playerdata/recording/BrushingAccumulator.h"

#include <gmock/gmock.h>

namespace Zorbel::Brushing {
namespace {

using namespace std::chrono_literals;
using namespace Vantrel;
using enum BrushingAnalyticsEvent;
using testing::ElementsAre;

constexpr MouthZone16 kFirst = MouthZone16::UpIncExt;
constexpr MouthZone16 kSecond = MouthZone16::LoIncExt;
constexpr BrushDetectionResult kNoBrush{};
// The detector has a zone enum of its own. This result must name the same zone as `kFirst`,
// because one goes in through the detector and the other through the sequence.
constexpr BrushDetectionResult kInFirst{.zone = DetectionMouthZone16::UpIncExt, .brushheadROI = {0.5f, 0.5f}};
constexpr BrushDetectionResult kInSecond{.zone = DetectionMouthZone16::LoIncExt, .brushheadROI = {0.5f, 0.5f}};

struct Brush final : IBrushDetector {
    rx::Observable<BrushDetectionResult> DetectionResult() override { return results; }
    void UpdateGameHint(DetectionMouthZone16) override {}
    BrushDetectorStats Stats() override { return stats; }

    rx::Subject<BrushDetectionResult> results;
    BrushDetectorStats stats;
};

// No face result ever arrives, so the face alert stays at its initial false.
struct NoFace final : IFaceDetector {
    rx::Observable<FaceDetectorResult> DetectionResult() override { return {}; }
};

struct Screens final : BrushingStateMachine {
    // Records the request and accepts it, but leaves `state` as it was, so a test sees what was
    // asked for and no screen change follows.
    bool HandleEvent(BrushingEvents event, di::Installer, bool) override {
        events.push_back(event);
        return true;
    }
    const rx::ReadOnlyReactiveProperty<BrushingScreens>& CurrentState() const override { return state; }

    std::vector<BrushingEvents> events;
    rx::ReactiveProperty<BrushingScreens> state;
};

struct Analytics final : BrushingAnalytics {
    std::optional<AnalyticsEvent> GetEvent(BrushingAnalyticsEvent event) const override {
        // The enum value travels inside the record, and `LogEvent` casts it back to learn which
        // event was logged. As this never returns an empty optional, `LogEvent` can dereference
        // such a record without a check.
        return AnalyticsEvent{.value = static_cast<int>(event)};
    }
    void LogEvent(const std::optional<AnalyticsEvent>& record) override {
        events.push_back(static_cast<BrushingAnalyticsEvent>(*record->value));
        for (const auto& parameter : record->parameters)
            parameters.insert_or_assign(parameter.Name(), parameter);
    }
    void LogScreen(const QString&) override {}

    std::vector<BrushingAnalyticsEvent> events;
    // Parameters of all events share one map keyed by name, and a later value replaces an earlier
    // one. Tests can thus look up a name without saying which event carried it.
    std::map<QString, AnalyticsEvent::Parameter> parameters;
};

/// The rules of a brushing of two zones, 20 seconds each, with the spit pause off.
class BrushingRules : public testing::Test {
protected:
    BrushingRules() {
        container.BindInstance(clock);
        container.BindInstance(loop);
        container.BindInstance(brush).As<IBrushDetector>();
        container.BindInstance(screens).As<BrushingStateMachine>();
        container.BindInstance(analytics).As<BrushingAnalytics>();
        container.BindInstance(reward);
        // The flag is bound as an instance, so a test can still switch it on after this
        // constructor, as long as it does so before starting.
        container.BindInstance(pauseToSpit).WithId(Webservices::InjectionID::kPauseToSpit);
        container.Bind<NoFace>().As<IFaceDetector>();
        container.Bind<InMemoryPrefs>().As<IPersistentKeyValueStorage>();
        container.Bind<QuickBrushingToggle>();
        container.Bind<BrushingAlertThresholdToggle>();
        // 40 is the length of the whole sequence in seconds, which gives each of the two zones 20.
        container.Bind<GameplaySequenceRunner>(GameplaySequence{kFirst, kSecond}, 40).As<IGameplaySequenceRunner>();
        container.Bind<BrushingAccumulator>().As<IBrushingAccumulator>();
        container.Bind<ZoneMatchChecker>().As<IZoneMatchChecker>();
        // Must follow the binding of the fake detector, which it wraps. `See` still pushes into
        // the fake, and the rules receive what the wrapper lets through.
        container.Decorate<IBrushDetector, PausableBrushDetector>();
        PauseInstaller<BrushingScreens, BrushingEvents, BrushingAnalyticsEvent>(container);
        container.Bind<SpitController>().As<ISpitController>();
        BrushingAlertInstaller(container);
        DiamondsCounterInstaller(container);
        TeethBrushingSceneInstaller(container);
        container.Bind<AlertStatistics>().Eager();
        container.Bind<BrushDetectorAnalytics>().Eager();
    }

    template <class T>
    T& Get() {
        return container.Resolve<T>();
    }
    IGameplaySequenceRunner& Runner() { return Get<IGameplaySequenceRunner>(); }
    IPauseMenuController& Menu() { return Get<IPauseMenuController>(); }
    bool IsRunning() { return Get<IPauseController>().IsRunning().Value(); }
    // Counts sequence time, not time with a brush in view: 27 seconds remaining of 40 means 13
    // brushed, even if the brush was missing for some of them.
    float Brushed() { return Runner().TotalDuration() - Runner().TotalRemainingDuration().Value(); }

    // The container goes first, because the eager statistics subscribe to the runner's start in
    // their constructors.
    void Start() {
        container.Start();
        Runner().Start();
    }
    void See(BrushDetectionResult result, rx::Duration duration) {
        // The subscription lives until the end of this call, so results flow only while the loop
        // is being stepped. Between two calls no time passes and nothing is detected.
        const auto detecting = loop.EachFrame([&] { brush.results.OnNext(result); });
        loop.Step(duration);
    }
    // Walks the menu in the one order it accepts: pause, home, confirm. The results are ignored,
    // so a test can also call this when the menu is expected to refuse.
    void Quit() {
        Menu().PauseButtonCommand().Execute();
        Menu().HomeButtonCommand().Execute();
        Menu().ConfirmButtonCommand().Execute();
    }

    engine::Clock clock{QDateTime({2026, 3, 1}, {8, 0})};
    engine::FrameLoop loop{clock};
    Brush brush;
    Screens screens;
    Analytics analytics;
    BrushingReward reward;
    bool pauseToSpit = false;
    // Declared last and so destroyed first, while the fakes and the clock that it refers to still
    // exist.
    di::Container container;
};

// Twelve seconds without a brush would be a loss in a running sequence. Here the alert controller
// has not yet subscribed to the detector, so the brush still counts as visible.
TEST_F(BrushingRules, NothingCountsBeforeTheSequenceStarts) {
    container.Start();
    See(kInFirst, 6s);
    See(kNoBrush, 12s);

    EXPECT_EQ(Brushed(), 0);
    EXPECT_TRUE(Get<IBrushingAlertController>().ToothbrushVisible().Value());
    EXPECT_THAT(reward.cleanlinessByZone, testing::SizeIs(16));
    EXPECT_THAT(reward.cleanlinessByZone, testing::Each(testing::Pair(testing::_, Cleanliness::Dirty)));
}

// The first zone is prescribed throughout, as only 9.3 of its 20 seconds pass. It gets 1.5 + 1.5 =
// 3 seconds, enough for Medium but short of the 4 that slay a monster; another 1.2 make 4.2. The
// second zone gets 5.1 seconds and becomes clean, yet its monster stays.
TEST_F(BrushingRules, AnyZoneGetsCleanButOnlyThePrescribedOneLosesItsMonster) {
    Start();
    See(kInFirst, 1500ms);
    See(kInSecond, 5100ms);
    See(kInFirst, 1500ms);
    EXPECT_EQ(reward.cleanlinessByZone[kFirst], Cleanliness::Medium);
    EXPECT_EQ(reward.cleanlinessByZone[kSecond], Cleanliness::Clean);
    EXPECT_EQ(Get<ISlainMonstersController>().NumberOfSlainMonsters(), 0);

    See(kInFirst, 1200ms);
    EXPECT_TRUE(Get<ISlainMonstersController>().IsMonsterSlainInZone(kFirst));
}

// Losses of 2, 6 and 1.9 seconds make 9.9, just under the 10 that pause the game. The sequence
// then stops at 3 seconds seen plus 10 missing, which is 13. The zone's own time is stricter: it
// includes the 2-second loss but neither the 6-second one nor the one that led to the pause.
TEST_F(BrushingRules, MissingTimeAddsUpToAPauseThatEndsThePass) {
    const auto secondsInFirst = [this] {
        return Get<IBrushingAccumulator>().GetDurationForMouthZone(kInFirst.zone) / 1000;
    };
    Start();
    See(kInFirst, 1s);
    See(kNoBrush, 2s);
    See(kInFirst, 1s);
    EXPECT_NEAR(secondsInFirst(), 4, 0.1) << "a short loss still counts";
    See(kNoBrush, 6s);
    See(kInFirst, 1s);
    EXPECT_NEAR(secondsInFirst(), 5, 0.1) << "a brush put down does not";

    See(kNoBrush, 1900ms);
    EXPECT_TRUE(IsRunning());
    See(kNoBrush, 100s);
    EXPECT_FALSE(IsRunning());
    EXPECT_NEAR(Brushed(), 13, 0.1);

    See(kInFirst, 1s);
    EXPECT_TRUE(IsRunning());
    EXPECT_NEAR(secondsInFirst(), 6, 0.1);
}

// The 12 seconds without a brush exceed the threshold for a loss, but they pass while the menu is
// open. If they counted, the game would not be running after the resume. The refused commands also
// leave no trace in the analytics.
TEST_F(BrushingRules, TheMenuStopsEveryClockAndTakesOnlyTheCommandsOfItsState) {
    Start();
    EXPECT_FALSE(Menu().HomeButtonCommand().Execute());
    EXPECT_TRUE(Menu().PauseButtonCommand().Execute());
    EXPECT_FALSE(Menu().ConfirmButtonCommand().Execute());
    See(kInFirst, 6s);
    EXPECT_TRUE(Menu().HomeButtonCommand().Execute());
    EXPECT_FALSE(Menu().PauseButtonCommand().Execute());
    See(kNoBrush, 12s);
    EXPECT_TRUE(Menu().CancelButtonCommand().Execute());
    EXPECT_TRUE(Menu().ResumeButtonCommand().Execute());

    EXPECT_TRUE(IsRunning());
    EXPECT_EQ(Brushed(), 0);
    EXPECT_EQ(reward.cleanlinessByZone[kFirst], Cleanliness::Dirty);
    EXPECT_THAT(analytics.events, ElementsAre(ScreenEngagement_GoToPopUpPause, ScreenEngagement_GoToConfirmationPopUp,
                                              ScreenEngagement_CancelGoToHome, ScreenEngagement_ResumeBrushing));
}

TEST_F(BrushingRules, AnAbandonedBrushingNeverFinishes) {
    Start();
    See(kInFirst, 39900ms);
    Quit();
    // These 2 seconds would carry a running sequence from 39.9 past its 40.
    See(kInFirst, 2s);

    EXPECT_LT(Brushed(), 40);
    EXPECT_FALSE(Menu().PauseButtonCommand().Execute());
    EXPECT_THAT(screens.events, ElementsAre(BrushingEvents::GoToHome));
    EXPECT_EQ(analytics.parameters.at("Brushing_Finished").AsLong(), 0);
}

// The end of the intro may still start the runner after the player has quit, so a late start must
// have no effect.
TEST_F(BrushingRules, ABrushingAbandonedInItsIntroNeverRuns) {
    container.Start();
    Quit();
    Runner().Start();
    EXPECT_FALSE(IsRunning());
}

// The sequence is over after 40 of the 41 seconds, so the menu refuses to quit and no screen event
// is recorded. The alert times are expected ahead of the detector's five events, in the order in
// which the two loggers are bound.
TEST_F(BrushingRules, AFinishedBrushingCannotBeAbandonedAndIsReportedOnce) {
    brush.stats.detectedZones.front() = 0.25f;
    brush.stats.detectedZones.back() = 0.75f;
    brush.stats.brushColor = BrushColor::Coral;
    Start();
    See(kInFirst, 41s);
    Quit();

    EXPECT_THAT(screens.events, testing::IsEmpty());
    EXPECT_THAT(analytics.events,
                ElementsAre(AlgoPerformance_SendAlertTimes, AlgoPerformance_Accuracy, AlgoPerformance_Alert,
                            AlgoPerformance_Confusion, AlgoPerformance_Face, AlgoPerformance_Color));
    EXPECT_EQ(analytics.parameters.at("Brushing_Finished").AsLong(), 1);
    // The detector counts its zones in an order of its own.
    EXPECT_EQ(analytics.parameters.at("LoMolLeOcc").AsDouble(), 0.25);
    EXPECT_EQ(analytics.parameters.at("UpIncInt").AsDouble(), 0.75);
    EXPECT_EQ(analytics.parameters.at("Brush_Color").AsString(), "Coral");
    // This is 0.6 as a float, widened to a double; a plain 0.6 would not compare equal.
    EXPECT_EQ(analytics.parameters.at("White_Peak_Height").AsDouble(), 0.6000000238418579);
}

// The pause comes at 20 seconds, where the first zone ends, and the other 5 of the 25 are not
// counted. The alert controller ignores misses only in the manual pause, so the 11 seconds here do
// lose the brush, and ending the spit pause is not enough to go on. The 5 seconds in the second
// zone then bring the total to 25.
TEST_F(BrushingRules, TheSpitPauseComesOnceAndABrushLostInItMustBeSeenAgain) {
    pauseToSpit = true;
    Start();
    See(kInFirst, 25s);
    EXPECT_NEAR(Brushed(), 20, 0.05);

    See(kNoBrush, 11s);
    Get<ISpitController>().Unpause();
    EXPECT_FALSE(IsRunning());
    See(kInSecond, 5s);
    EXPECT_NEAR(Brushed(), 25, 0.1);
}

TEST_F(BrushingRules, AlertTimesLeaveOutPausesAndTheStretchStillOpen) {
    BrushDetectionResult fast = kInFirst, slow = kInFirst;
    fast.speed = BrushingSpeed::TooFast;
    slow.speed = BrushingSpeed::TooSlow;
    Start();
    See(fast, 1s);
    Menu().PauseButtonCommand().Execute();
    See(fast, 1s);
    Menu().ResumeButtonCommand().Execute();
    See(fast, 1s);
    // A result at normal speed closes the fast stretch, so its time can be added. With the paused
    // second left out, it comes to 2.
    See(kInFirst, 1s);
    // The brush is lost after 10 of these 13 seconds, which leaves 3 for the report.
    See(kNoBrush, 13s);
    // Thirteen seconds of the sequence are used up, so it ends 27 seconds into this stretch. The
    // brush is still too slow then, and the total stays 0.
    See(slow, 40s);

    EXPECT_NEAR(analytics.parameters.at("Too_Fast").AsDouble(), 2, 0.1);
    EXPECT_NEAR(analytics.parameters.at("Lost_TB").AsDouble(), 3, 0.1);
    EXPECT_EQ(analytics.parameters.at("Game_Paused").AsLong(), 1);
    EXPECT_EQ(analytics.parameters.at("Too_Slow").AsDouble(), 0);
}

// The target is 5 seconds, and both limits belong to the higher level.
TEST(Cleanliness, ChangesAtHalfTheTargetTimeAndAtTheWhole) {
    const auto after = &TeethCleanlinessController::GetCleanlinessForDuration;
    EXPECT_EQ(after(2499ms), Cleanliness::Dirty);
    EXPECT_EQ(after(2500ms), Cleanliness::Medium);
    EXPECT_EQ(after(4999ms), Cleanliness::Medium);
    EXPECT_EQ(after(5000ms), Cleanliness::Clean);
}

TEST(Diamonds, AndMonstersFallAtTheirThresholds) {
    struct Matches final : IZoneMatchChecker {
        rx::Observable<MatchedDetection> Match() const override { return matches; }
        rx::Subject<MatchedDetection> matches;
    };
    struct Case {
        float seconds;
        int diamonds;
        int monsters;
    };
    // Half a second earns a diamond, so 6.9 seconds give 13. At 7 seconds the count is 15, and it
    // stays there at 30. The monster falls at exactly 4 seconds.
    for (const Case expected :
         {Case{0.49f, 0, 0}, {0.5f, 1, 0}, {3.99f, 7, 0}, {4, 8, 1}, {6.9f, 13, 1}, {7, 15, 1}, {30, 15, 1}}) {
        // Each row gets fresh objects, so no time carries over from the row before.
        Matches checker;
        rx::Subject<float> ticks;
        ElapsedTimer timer;
        CorrectBrushingTimeAccumulator times(timer);
        const DiamondsEarnedController diamonds(times, timer, checker, ticks);
        const rx::DerivedProperty<int> count(diamonds.DiamondCountUpdated());

        checker.matches.OnNext({true, kInFirst});
        ticks.OnNext(expected.seconds);
        checker.matches.OnNext({true, kInSecond});
        EXPECT_EQ(count.Value(), expected.diamonds) << expected.seconds;
        EXPECT_EQ(SlainMonstersController(times).NumberOfSlainMonsters(), expected.monsters) << expected.seconds;
    }
}

} // namespace
} // namespace Zorbel::Brushing
