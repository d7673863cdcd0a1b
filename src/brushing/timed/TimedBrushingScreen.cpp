#include "backend/transport/account/InjectionID.h"
#include "brushing/jaw/Cleanliness.h"
#include "brushing/jaw/JawController.h"
#include "brushing/monsters/ISlainMonstersController.h"
#include "brushing/monsters/MonsterBehaviourInstaller.h"
#include "brushing/monsters/ZoneMatch.h"
#include "brushing/pause/PauseInstaller.h"
#include "brushing/recording/BrushingSender.h"
#include "brushing/scene/Scenery.h"
#include "brushing/timed/TimedBrushingNavigation.h"
#include "core/animation/AbstractIntroOutroPresenter.h"
#include "core/assets/ContentInstallers.h"
#include "core/progress/ProgressInstallers.h"
#include "core/progress/ReactiveGameProgress.h"
#include "foundation/camera/FakeCamera.h"
#include "foundation/camera/ScreenSleep.h"

namespace Zorbel::TimedBrushing {
namespace {

using namespace Brushing;
using namespace Vantrel;

/// Whatever the child's own goal.
constexpr int kGoalSeconds = 120;

/// Starts the sequence; at its end, counts the brushing and moves on.
class BrushingScreenController {
public:
    BrushingScreenController(IGameplaySequenceRunner& runner, TimedBrushingStateMachine& screens,
                             ReactiveGameProgress& progress)
        : runner_(runner), ending_(runner.EndNotification().Subscribe([&progress, &screens] {
              progress.brushCount.Set(progress.brushCount.Value() + 1);
              screens.ForceEvent(TimedBrushingEvents::Next);
          })) {}

    void NotifyIntroEnded() { runner_.Start(); }

private:
    IGameplaySequenceRunner& runner_;
    rx::Subscription ending_;
};

/// Nobody watches this brushing, so every monster gets away.
class FakeSlainMonstersController final : public ISlainMonstersController {
public:
    int NumberOfSlainMonsters() const override { return 0; }
    bool IsMonsterSlainInZone(MouthZone16) const override { return false; }
};

/// Nor is any tooth shown as dirty.
class FakeTeethCleanlinessController final : public ITeethCleanlinessController {
public:
    FakeTeethCleanlinessController() {
        for (const MouthZone16 zone : data::EnumValues<MouthZone16>())
            cleanlinessByZone_.Add(zone, Cleanliness::Clean);
    }

    const rx::ReactiveDictionary<MouthZone16, Cleanliness>& CleanlinessByZoneDictionary() const override {
        return cleanlinessByZone_;
    }

private:
    rx::ReactiveDictionary<MouthZone16, Cleanliness> cleanlinessByZone_;
};

/// A brush that is always in the prescribed zone.
void FakeDetectionInstaller(di::Container& container) {
    container.Bind<FakeCameraController>().As<ICameraController>();
    container.BindValue(FakeBrushDetectorControls());
    container.Bind<FakeBrushDetector>().As<IBrushDetector>();
    container.Bind<ZoneMatchChecker>().As<IZoneMatchChecker>();
    container.Bind<FakeSlainMonstersController>().As<ISlainMonstersController>();
    container.Bind<FakeTeethCleanlinessController>().As<ITeethCleanlinessController>();
}

} // namespace

/// The timed brushing itself: the camera brushing's jaw, monsters, pause menu and upload, around a pretended brush.
class TimedBrushingScreenPresenter : public AbstractIntroOutroPresenter {
    Q_OBJECT

    void Install(di::Container& container) override {
        container.Bind<BrushingScreenController>();
        PauseInstaller<TimedBrushingScreens, TimedBrushingEvents, TimedBrushingAnalyticsEvent>(container);
        GearListInstaller(container);
        EquippedGearInstaller(container);
        container.BindValue(kGoalSeconds).WithId(Webservices::InjectionID::kBrushingDuration);
        FakeDetectionInstaller(container);
        BrushingSenderInstaller(container, VantrelGames::ZorbelTimed);
        MonsterBehaviourInstaller(container);
        JawInstaller(container);
        container.Bind<WorldMusicPlayer>().Eager();
        container.Bind<VexoScreenSleep>().As<IReactiveScreenSleep>();
    }

    void Start() override {
        IntroEnded().Subscribe(Life(), [this] { controller_->NotifyIntroEnded(); });
        AbstractIntroOutroPresenter::Start();
        // The system's setting returns with the end of this screen's container.
        screenSleep_->Timeout().Set(host::IScreenSleep::kNeverSleep);
        // No camera picture is on show to ask for frames.
        EachFrame([this](float) { camera_->UpdateCameraPreview(nullptr); });
    }

    engine::Injected<BrushingScreenController> controller_{this};
    engine::Injected<IReactiveScreenSleep> screenSleep_{this};
    engine::Injected<ICameraController> camera_{this};
};
ZORBEL_QML_TYPE(TimedBrushingScreenPresenter);

} // namespace Zorbel::TimedBrushing

#include "TimedBrushingScreen.moc"
