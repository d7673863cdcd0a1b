#include "brushing/jaw/JawPresenter.h"
#include "brushing/monsters/ZoneMatch.h"
#include "brushing/recording/TeethCleanliness.h"
#include "brushing/scene/BrushingNavigation.h"
#include "core/assets/GameContent.h"
#include "core/brushing/BrushingPayloads.h"
#include "core/lifecycle/Background.h"
#include "core/scenes/ZorbelNavigation.h"
#include "core/sound/SoundManager.h"
#include "core/timing/GameplaySequence.h"
#include "foundation/camera/CameraInstallers.h"
#include "foundation/preferences/Toggles.h"
#include "playerdata/recording/BrushingAccumulator.h"
#include "playerdata/recording/Zones.h"

namespace Zorbel::Tutorial {

using Vantrel::BrushDetectionResult;
using Vantrel::MouthZone16;

namespace {

/// Outer faces only: without a hint, a detector is surest of those.
constexpr std::array kSequence{MouthZone16::UpIncExt, MouthZone16::UpMolRiExt, MouthZone16::LoMolRiExt,
                               MouthZone16::LoIncExt};
/// Seconds for each zone: a little more than it takes to come clean.
constexpr int kPrescriptionDuration = 6;

/// Starts the sequence, and lets its time run only while the brush is in the prescribed zone.
class FreeBrushingSequenceController {
public:
    FreeBrushingSequenceController(IGameplaySequenceRunner& runner, const Brushing::IZoneMatchChecker& zoneMatch,
                                   PausableTicker& ticker)
        : pacing_(zoneMatch.Match().Subscribe([&ticker](const Brushing::MatchedDetection& seen) {
              seen.match&& seen.detection.IsValid() ? ticker.Resume() : ticker.Pause();
          })) {
        runner.Start();
    }

private:
    rx::Subscription pacing_;
};

/// Leads into a real brushing when the sequence ends, unless the child is on the way home by then.
class FreeBrushingScreenController {
public:
    FreeBrushingScreenController(ZorbelNavigationStateMachine& scenes, const IGameplaySequenceRunner& runner,
                                 const GameContent& content)
        : ending_(runner.EndNotification().Subscribe([&scenes, &world = content.FirstWorld()] {
              if (scenes.CurrentState().Value() == ZorbelNavigationScenes::Tutorial) {
                  scenes.ForceEvent(ZorbelNavigationEvents::GoToBrushing,
                                    BrushingPayload({.world = world, .fromTutorial = true}));
              }
          })) {}

private:
    rx::Subscription ending_;
};

void FreeBrushingSequenceInstaller(di::Container& container) {
    container.Bind<rx::ReactiveProperty<PauseStatus>>();
    container.Bind<PausableTicker>().As<Ticker>();
    container
        .Bind<GameplaySequenceRunner>(GameplaySequence(kSequence.begin(), kSequence.end()),
                                      kPrescriptionDuration * static_cast<int>(kSequence.size()))
        .As<IGameplaySequenceRunner>();
    container.Bind<Brushing::ZoneMatchChecker>().As<Brushing::IZoneMatchChecker>();
    container.Bind<FreeBrushingSequenceController>().Eager();
}

/// The teeth come clean as in a real brushing, but the record is never sent.
void TeethCleanlinessInstaller(di::Container& container) {
    container.Bind<Vantrel::BrushingAccumulator>().As<Vantrel::IBrushingAccumulator>();
    container.Bind<Brushing::BrushingTimeByZoneAccumulator>().As<Brushing::IBrushingTimeByZoneAccumulator>();
    container.Bind<Brushing::TeethCleanlinessController>().As<Brushing::ITeethCleanlinessController>();
}

} // namespace

/// A short practice: the child brushes a few zones, each for as long as it takes.
class FreeBrushingScreenPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(Zorbel::Brushing::JawPresenter*, jaw)
    /// Seconds of brushing after which the instructions go.
    ZORBEL_PROPERTY(float, instructionsDuration)
    ZORBEL_PROPERTY(QString, brushOnTheBlueZoneSound)
    ZORBEL_PROPERTY(QString, nextZoneSound)
    ZORBEL_PROPERTY(QString, greatJobSound)

    ZORBEL_PROPERTY(QQuickItem*, feedbackOutputImage)
    /// Where the prescribed zone is now.
    ZORBEL_PROPERTY(QPointF, zonePoint)
    /// How much of the zone's time is done, from 0 to 1.
    ZORBEL_PROPERTY(float, fillAmount)
    ZORBEL_PROPERTY(bool, showsInstructions, true)
    ZORBEL_PROPERTY(bool, finished)

    void Install(di::Container& container) override {
        CameraRestartInstaller(container);
        Vantrel::BrushDetectionInstaller(container, Vantrel::BrushDetectorHintPolicy::RunWithoutHint);
        FreeBrushingSequenceInstaller(container);
        TeethCleanlinessInstaller(container);
        Brushing::JawInstaller(container);
        container.Bind<FreeBrushingScreenController>().Eager();
    }

    void Created() override { feedbackOutputImage.Set(&Scope().Resolve<QQuickItem>(Brushing::kFeedbackOutputImage)); }

    void Start() override {
        sounds_->Play(brushOnTheBlueZoneSound());
        runner_->Zone().Subscribe(Life(), [this](MouthZone16 zone) { Prescribe(zone); });
        runner_->RemainingDurationInZone().Subscribe(Life(), [this](float remaining) { ShowProgress(remaining); });
        runner_->EndNotification().Subscribe(Life(), [this] {
            sounds_->Play(greatJobSound());
            finished.Set(true);
        });
        EachLateFrame([this](float) { zonePoint.Set(jaw()->ConvertMouthZoneToUIPosition(zone_, *this)); });
    }

    void Prescribe(MouthZone16 zone) {
        if (std::exchange(zone_, zone) != zone && zone != kSequence.back())
            sounds_->Play(nextZoneSound());
    }

    void ShowProgress(float remaining) {
        // The runner's duration, not ours: quick brushing shortens it.
        const float slice = runner_->TotalDuration() / kSequence.size();
        fillAmount.Set(std::clamp(1 - remaining / slice, 0.0f, 1.0f));
        if (slice - remaining > instructionsDuration())
            showsInstructions.Set(false);
    }

    engine::Injected<IGameplaySequenceRunner> runner_{this};
    engine::Injected<SingleSoundManager> sounds_{this};
    MouthZone16 zone_ = kSequence.front();
};
ZORBEL_QML_TYPE(FreeBrushingScreenPresenter);

/// Puts a marker on the zone of `jaw` in which the brush has been seen for a moment, prescribed or not.
class BrushPositionPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(Zorbel::Brushing::JawPresenter*, jaw)

    using Zone = Vantrel::DetectionMouthZone16;
    static constexpr std::chrono::milliseconds kBrushPositionDelay{500};

    void Start() override {
        detector_->DetectionResult()
            .Select([](const BrushDetectionResult& result) { return result.IsValid() ? result.zone : Zone::None; })
            .DistinctUntilChanged()
            .Debounce(*scheduler_, kBrushPositionDelay)
            .Subscribe(Life(), [this](Zone zone) { Mark(zone); });
    }

    void Mark(Zone zone) {
        if (spawnedBrush_)
            spawnedBrush_->Destroy();
        if (zone != Zone::None) {
            spawnedBrush_ = &Instantiate("onboarding/tutorial/freebrushing/BrushMarker.qml",
                                         &jaw()->SpawnPoint(Vantrel::ToMouthZone(zone)));
        }
    }

    engine::Injected<Vantrel::IBrushDetector> detector_{this};
    engine::Injected<rx::IScheduler> scheduler_{this};
    QPointer<engine::Node> spawnedBrush_;
};
ZORBEL_QML_TYPE(BrushPositionPresenter);

} // namespace Zorbel::Tutorial

#include "FreeBrushingScreen.moc"
