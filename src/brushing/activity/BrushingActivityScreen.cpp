/*
 * Fills the screen's container with the parts of a brushing and links them in a chain: the end of
 * the intro starts the sequence runner, and the end of the sequence raises the brush count and
 * plays the outro. The controller carries both signals, so the presenter never talks to the runner
 * itself. Detection, pausing, alerts, scoring and recording are only bound here; they meet through
 * the interfaces that the container hands out.
 */
#include "brushing/alerts/BrushingAlertController.h"
#include "brushing/alerts/BrushingStatistics.h"
#include "brushing/jaw/JawController.h"
#include "brushing/monsters/MonsterBehaviourInstaller.h"
#include "brushing/monsters/ZoneMatch.h"
#include "brushing/pause/PauseInstaller.h"
#include "brushing/pause/SpitController.h"
#include "brushing/recording/BrushingSender.h"
#include "brushing/recording/TeethCleanliness.h"
#include "brushing/scene/BrushingScreenPresenter.h"
#include "brushing/scene/Scenery.h"
#include "brushing/scoring/BrushingRewardRecorder.h"
#include "brushing/scoring/Diamonds.h"
#include "core/lifecycle/Background.h"
#include "core/progress/ReactiveGameProgress.h"
#include "foundation/camera/CameraInstallers.h"

namespace Zorbel::Brushing {
namespace {

/// Starts the sequence, and counts the brushing when it has run to its end.
class BrushingActivityScreenController {
public:
    // The count is read when the end arrives, not when the controller is built: 7 at that moment
    // becomes 8. The callback keeps a reference to `progress`, which must therefore outlive this
    // controller.
    BrushingActivityScreenController(IGameplaySequenceRunner& runner, ReactiveGameProgress& progress)
        : runner_(runner), counting_(runner.EndNotification().Subscribe(
                               [&progress] { progress.brushCount.Set(progress.brushCount.Value() + 1); })) {}

    void NotifyIntroEnded() { runner_.Start(); }
    rx::Observable<> SequenceEnded() const { return runner_.EndNotification(); }

private:
    IGameplaySequenceRunner& runner_;
    rx::Subscription counting_;
};

void BrushingActivityDetectorsInstaller(di::Container& container) {
    Vantrel::BrushDetectionInstaller(container, Vantrel::BrushDetectorHintPolicy::RequireHint);
    // This wraps the detector bound by the line above, so it has to come after it. Classes that
    // ask for `IBrushDetector` then get the pausable one.
    container.Decorate<Vantrel::IBrushDetector, PausableBrushDetector>();
    container.Bind<ZoneMatchChecker>().As<IZoneMatchChecker>();
}

} // namespace

/// The brushing itself: all its rules live in this screen's container.
class BrushingActivityScreenPresenter : public BrushingScreenPresenter {
    Q_OBJECT

    void Install(di::Container& container) override {
        container.Bind<BrushingActivityScreenController>();
        BrushingActivityDetectorsInstaller(container);
        PauseInstaller<BrushingScreens, BrushingEvents, BrushingAnalyticsEvent>(container);
        container.Bind<SpitController>().As<ISpitController>();
        BrushingAlertInstaller(container);

        DiamondsCounterInstaller(container);
        container.Bind<GiftController>();
        container.Bind<BrushingRewardRecorder>().Eager();
        // This object and the next do their work from subscriptions made in their constructors.
        // The statistics also need the runner's start signal, so they are made eagerly instead of
        // waiting for someone to ask for them.
        container.Bind<AlertStatistics>().Eager();
        container.Bind<BrushDetectorAnalytics>().Eager();

        BrushingSenderInstaller(container, Vantrel::VantrelGames::Zorbel);
        TeethBrushingSceneInstaller(container);
        CameraRestartInstaller(container);
        InterruptedBrushingInstaller(container);

        MonsterBehaviourInstaller(container);
        JawInstaller(container);
        container.Bind<WorldMusicPlayer>().Eager();
    }

    void SetupNextTrigger() override {
        IntroEnded().Subscribe(Life(), [this] { controller_->NotifyIntroEnded(); });
        controller_->SequenceEnded().Subscribe(Life(), [this] { PlayOutroAnimation(); });
    }

    engine::Injected<BrushingActivityScreenController> controller_{this};
};
ZORBEL_QML_TYPE(BrushingActivityScreenPresenter);

} // namespace Zorbel::Brushing

#include "BrushingActivityScreen.moc"
