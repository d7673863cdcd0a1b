#pragma once

#include "foundation/camera/Detectors.h"
#include "platform/rx/ReactiveProperty.h"

namespace di {
class Container;
}
namespace engine {
class Clock;
}
namespace Zorbel {
class IGameplaySequenceRunner;
}

namespace Zorbel::Brushing {

class IPauseMenuController;

/// What is wrong with the brushing just now. Each value is repeated with every detection that confirms it.
class IBrushingAlertController {
public:
    virtual ~IBrushingAlertController() = default;

    virtual const rx::ReadOnlyReactiveProperty<Vantrel::BrushingSpeed>& SpeedAlert() const = 0;
    virtual const rx::ReadOnlyReactiveProperty<Vantrel::BrushBorderState>& BorderAlert() const = 0;
    virtual const rx::ReadOnlyReactiveProperty<bool>& FaceDetectedAlert() const = 0;
    virtual const rx::ReadOnlyReactiveProperty<bool>& ToothbrushVisible() const = 0;
};

/// Watches the detectors from the sequence's start. The brush counts as lost once it has been missing for `threshold`
/// in all, however often it was seen in between.
class BrushingAlertController final : public IBrushingAlertController {
public:
    BrushingAlertController(rx::Duration threshold, Vantrel::IBrushDetector& brushDetector,
                            Vantrel::IFaceDetector& faceDetector, const IGameplaySequenceRunner& runner,
                            const IPauseMenuController& menu, const engine::Clock& clock);

    const rx::ReadOnlyReactiveProperty<Vantrel::BrushingSpeed>& SpeedAlert() const override { return speed_; }
    const rx::ReadOnlyReactiveProperty<Vantrel::BrushBorderState>& BorderAlert() const override { return border_; }
    const rx::ReadOnlyReactiveProperty<bool>& FaceDetectedAlert() const override { return faceDetected_; }
    const rx::ReadOnlyReactiveProperty<bool>& ToothbrushVisible() const override { return toothbrushVisible_; }

private:
    void OnBrushSeen(const Vantrel::BrushDetectionResult& result);
    void OnBrushMissing();

    rx::Duration threshold_;
    const IPauseMenuController& menu_;
    const engine::Clock& clock_;
    rx::ReactiveProperty<Vantrel::BrushingSpeed> speed_{Vantrel::BrushingSpeed::Good};
    rx::ReactiveProperty<Vantrel::BrushBorderState> border_{Vantrel::BrushBorderState::InImage};
    rx::ReactiveProperty<bool> faceDetected_{false};
    rx::ReactiveProperty<bool> toothbrushVisible_{true};
    rx::Duration toothbrushNotSeenDuration_{};
    /// When the previous result came, if it too was without a brush.
    std::optional<rx::Duration> previousMiss_;
    rx::Lifetime life_;
};

/// Binds the `IBrushingAlertController`, with the threshold that its toggle has when it is made.
void BrushingAlertInstaller(di::Container& container);

} // namespace Zorbel::Brushing
