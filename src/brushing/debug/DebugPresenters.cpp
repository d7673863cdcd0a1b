/*
 * Shows on screen, and partly in the log, what the brushing knows: the level, the face, the
 * detected brush and the prescribed zone. Each node takes its sources from the container and
 * writes into properties or items that a blueprint displays. The level is described once at the
 * start, while the viewers subscribe for as long as they live and are driven by the detectors and
 * the gameplay sequence.
 */
#include "brushing/monsters/ZoneMatch.h"
#include "core/mask/MaskPositionComputer.h"
#include "core/progress/ProgressComputer.h"
#include "core/timing/GameplaySequence.h"
#include "core/worlds/WorldProgressComputer.h"
#include "foundation/camera/Detectors.h"
#include "foundation/logging/Logger.h"
#include "foundation/preferences/Toggles.h"
#include "foundation/text/Format.h"
#include "platform/engine/nodes/Node.h"
#include "playerdata/recording/Zones.h"

namespace Zorbel::Brushing {

using data::EnumName;

/// Is visible only if the brushing's debug switch was on when it started.
class BrushingDebugDisplayer : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(bool, shown)

    void Created() override {
        // Read only once, so a later change of the switch does not reach a displayer that already
        // exists.
        shown.Set(toggle_->Enabled());
        setVisible(shown());
    }

    engine::Injected<Vantrel::BrushingDebugToggle> toggle_{this};
};
ZORBEL_QML_TYPE(BrushingDebugDisplayer);

/// Describes and logs the level, as it is before the brushing.
class DebugLevelPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, text)

    void Start() override {
        // The values stand in the order of the placeholders. The level counts from zero inside and
        // from one in the text, so level 0 reads as 1.
        text.Set(
            Vantrel::Format("World: {0}\nLevel : {1}\nInitial Diamonds: {2}\nCurrent Level Stars: {3}\nGift type: {4}",
                            {EnumName(world_->World()), QString::number(*level_ + 1),
                             QString::number(progressComputer_->ComputeCurrentDiamonds(*progress_)),
                             QString::number(worldProgressComputer_->ComputeLevelStars(*progress_, *world_, *level_)),
                             EnumName(world_->BrushingGiftType(*level_))}));
        logger_->LogInfo("level info", text());
    }

    engine::Injected<IWorldDescriptor> world_{this};
    // A bare `int` says nothing of its meaning, so the level is asked for by an identifier as
    // well.
    engine::Injected<int> level_{this, Worlds::InjectionID::Level};
    engine::Injected<ReactiveGameProgress> progress_{this};
    engine::Injected<IProgressComputer> progressComputer_{this};
    engine::Injected<IWorldProgressComputer> worldProgressComputer_{this};
    engine::Injected<Vantrel::ILogger> logger_{this};
};
ZORBEL_QML_TYPE(DebugLevelPresenter);

/// Marks the face and, during a brushing, says what the brush detector sees. Lay it over the camera picture.
class FaceDetectionDebugViewer : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QQuickItem*, faceMarker)
    ZORBEL_PROPERTY(QString, brushDetectionLabel)
    ZORBEL_PROPERTY(bool, match)

    void Start() override {
        faceDetector_->DetectionResult().Subscribe(Life(), [this](const Vantrel::FaceDetectorResult& face) {
            // A lost face only hides the marker, which is placed anew when a valid one comes.
            faceMarker()->setVisible(face.IsValid());
            if (face.IsValid())
                MaskPositionComputer().ComputeMaskPosition(face, *faceMarker());
        });
        // Without a match checker only the face is marked. This check stands for `runner_` as
        // well, so a container that binds the checker has to bind the runner too.
        if (!matchChecker_)
            return;
        // Kept as a detection zone, so that the label compares two names of the same kind.
        runner_->Zone().Subscribe(Life(),
                                  [this](Vantrel::MouthZone16 zone) { prescribedZone_ = ToDetectionZone(zone); });
        // The label itself is not rewritten here; it names `None` from the next valid detection
        // on.
        runner_->EndNotification().Subscribe(Life(), [this] { prescribedZone_ = Vantrel::DetectionMouthZone16::None; });
        matchChecker_->Match().Subscribe(Life(), [this](const MatchedDetection& result) {
            // `match` follows every result but the label only valid ones, so while the brush is
            // out of sight the label still tells what was last seen.
            match.Set(result.match);
            if (result.detection.IsValid())
                UpdateBrushLabel(result.detection);
        });
    }

    // The first line reads as the seen zone against the prescribed one; speed and border state
    // follow on lines of their own.
    void UpdateBrushLabel(const Vantrel::BrushDetectionResult& result) {
        brushDetectionLabel.Set(
            Vantrel::Format("{0} VS {1}\n{2}\n{3}", {EnumName(result.zone), EnumName(prescribedZone_),
                                                     EnumName(result.speed), EnumName(result.borderState)}));
    }

    engine::Injected<Vantrel::IFaceDetector> faceDetector_{this};
    engine::MaybeInjected<IGameplaySequenceRunner> runner_{this};
    engine::MaybeInjected<IZoneMatchChecker> matchChecker_{this};
    Vantrel::DetectionMouthZone16 prescribedZone_ = Vantrel::DetectionMouthZone16::None;
};
ZORBEL_QML_TYPE(FaceDetectionDebugViewer);

/// Names and logs each prescribed zone.
class GameplaySequenceDebugViewer : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, debugText)

    void Start() override {
        runner_->Zone().Subscribe(Life(), [this](Vantrel::MouthZone16 zone) {
            debugText.Set(EnumName(zone));
            logger_->LogDebug("Gameplay Sequence", "Brush Sequence Zone Update : " + debugText());
        });
        runner_->EndNotification().Subscribe(Life(), [this] {
            // Stays until another zone is prescribed.
            debugText.Set("Sequence Ended");
            logger_->LogDebug("Gameplay Sequence", debugText());
        });
    }

    engine::Injected<IGameplaySequenceRunner> runner_{this};
    engine::Injected<Vantrel::ILogger> logger_{this};
};
ZORBEL_QML_TYPE(GameplaySequenceDebugViewer);

} // namespace Zorbel::Brushing

#include "DebugPresenters.moc"
