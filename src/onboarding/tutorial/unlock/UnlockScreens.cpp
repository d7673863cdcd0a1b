/*
 * Runs the steps that end when the camera has seen a face or a brush for long enough. The base
 * presenter starts the camera, gives the stream from `Seen` to an `UnlockController`, and turns
 * its help into a panel, a text and a sound. A completed hold and a click on next both end in
 * `Unlock`, which completes the step after the animation. The derived presenters supply `Seen` and
 * bind what it resolves.
 */
#include "brushing/faceunlock/FaceUnlockValidator.h"
#include "brushing/scene/BrushingNavigation.h"
#include "core/lifecycle/Background.h"
#include "core/sound/SoundManager.h"
#include "foundation/camera/Camera.h"
#include "foundation/camera/CameraInstallers.h"
#include "onboarding/tutorial/flow/TutorialStepController.h"
#include "onboarding/tutorial/unlock/UnlockController.h"
#include "platform/engine/animation/Animator.h"

namespace Zorbel::Tutorial {

/// A step that the child passes by holding something in front of the camera.
class UnlockScreenPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(float, completionDuration, 3.0f)
    ZORBEL_PROPERTY(float, tipTriggerDuration, 8.0f)
    ZORBEL_PROPERTY(engine::Animator*, unlockAnimator)
    ZORBEL_PROPERTY(float, validationAnimationTime, 1.0f)
    ZORBEL_PROPERTY(QString, unlockSound, "unlock")
    /// The voiced texts of the three panels.
    ZORBEL_PROPERTY(QString, promptTextId)
    ZORBEL_PROPERTY(QString, checkLightingTextId)
    ZORBEL_PROPERTY(QString, getParentTextId)
    /// The name of the `PanelState`.
    ZORBEL_PROPERTY(QString, panel, "Prompt")
    /// Of that panel.
    ZORBEL_PROPERTY(QString, textId)
    ZORBEL_PROPERTY(bool, seen)

Q_SIGNALS:
    void nextClicked();
    void tipClicked();

protected:
    /// The screen names under which the two helps are logged.
    struct HelpNames {
        QString checkLighting, getParent;
    };

    explicit UnlockScreenPresenter(HelpNames helpNames) : helpNames_(std::move(helpNames)) {}

    /// Whether the camera sees what the step asks for.
    virtual rx::Observable<bool> Seen(di::Container& container) const = 0;

    // An override must call this and then add the bindings that its own `Seen` resolves.
    void Install(di::Container& container) override {
        CameraRestartInstaller(container);
        container.Bind<TimerTicker>().As<Ticker>();
        container.Bind<TutorialStepController>();
        // A factory puts off the call of `Seen` until the controller is made. Calling it right
        // here would be too early, because the derived classes bind their detectors after this
        // function returns.
        container.BindFactory<UnlockController>([this](di::Container& screen) {
            return screen.Make<UnlockController>(Seen(screen),
                                                 UnlockDurations{completionDuration(), tipTriggerDuration()});
        });
    }

private:
    void Start() override {
        camera_->StartFrontCamera();
        // A second use of `Seen`, beside the one in the factory. It feeds the property that the
        // screen shows, while the controller does its own counting.
        Follow(seen, Seen(Scope()));
        controller_->Help().Subscribe(Life(), [this](PanelState help) { ShowHelp(help); });
        controller_->UnlockCompleted().Subscribe(Life(), [this] { Unlock(); });
        // Goes through `Unlock` and not straight to the step, so that a click gets the same sound
        // and animation as a hold.
        On(&UnlockScreenPresenter::nextClicked, [this] { Unlock(); });
        On(&UnlockScreenPresenter::tipClicked, [this] { step_->RequestTipScreen(); });
    }

    void ShowHelp(PanelState help) {
        panel.Set(data::EnumName(help));
        // The two helps are logged as screens of their own, the prompt is not.
        switch (help) {
        case PanelState::Prompt: textId.Set(promptTextId()); break;
        case PanelState::CheckLighting:
            textId.Set(checkLightingTextId());
            analytics_->LogScreen(helpNames_.checkLighting);
            break;
        case PanelState::GetParent:
            textId.Set(getParentTextId());
            analytics_->LogScreen(helpNames_.getParent);
            break;
        }
        // Must follow the switch, which has just set `textId` to the text of the new panel. The id
        // of the text also names its recording.
        sounds_->Play(textId());
    }

    void Unlock() {
        // Only the first call gets through. With the default animation time of 1 second, a click
        // half a second after a completed hold would otherwise play the sound again and complete
        // the step twice.
        if (std::exchange(unlocked_, true))
            return;
        sounds_->Play(unlockSound());
        if (unlockAnimator())
            unlockAnimator()->play("ANIM_FaceUnlockComplete");
        // Leaves the animation time to play before the step ends. Without an animator the delay is
        // 0.
        After(unlockAnimator() ? validationAnimationTime() : 0, [this] { step_->Complete(); });
    }

    HelpNames helpNames_;
    bool unlocked_ = false;
    engine::Injected<UnlockController> controller_{this};
    engine::Injected<TutorialStepController> step_{this};
    engine::Injected<Vantrel::ICameraController> camera_{this};
    engine::Injected<SingleSoundManager> sounds_{this};
    engine::Injected<TutorialAnalytics> analytics_{this};
};

/// Asks for the child's face in the circle.
class TutorialFaceUnlockPresenter : public UnlockScreenPresenter {
    Q_OBJECT
    ZORBEL_PROPERTY(QQuickItem*, faceUnlockValidatorCircle)

public:
    // The names go by position: first the one for `checkLighting`, then the one for `getParent`.
    TutorialFaceUnlockPresenter()
        : UnlockScreenPresenter({"Tutorial_FaceUnlock_Fail", "Tutorial_FaceUnlock_GetParent"}) {}

private:
    void Install(di::Container& container) override {
        UnlockScreenPresenter::Install(container);
        // The circle is dereferenced and the image resolved at once, so the circle must be set and
        // the image bound before `Install` runs.
        container.Bind<Brushing::FaceUnlockValidator>(Brushing::FaceUnlockBoundsComputer(
            *faceUnlockValidatorCircle(), container.Resolve<QQuickItem>(Brushing::kFeedbackOutputImage)));
    }

    rx::Observable<bool> Seen(di::Container& container) const override {
        return container.Resolve<Brushing::FaceUnlockValidator>().FacePositionIsValid();
    }
};
ZORBEL_QML_TYPE(TutorialFaceUnlockPresenter);

/// Asks for the toothbrush, in any zone of the mouth.
class PutBrushInMouthScreenPresenter : public UnlockScreenPresenter {
    Q_OBJECT

public:
    PutBrushInMouthScreenPresenter()
        : UnlockScreenPresenter({"Tutorial_BrushUnlock_Fail", "Tutorial_BrushUnlock_GetParent"}) {}

private:
    void Install(di::Container& container) override {
        UnlockScreenPresenter::Install(container);
        Vantrel::BrushDetectionInstaller(container, Vantrel::BrushDetectorHintPolicy::RunWithoutHint);
    }

    rx::Observable<bool> Seen(di::Container& container) const override {
        // Gives one value for each detection result. Long runs of equal values do no harm, since
        // the controller reacts only to a change: ten valid results in a row start its countdown
        // once.
        return container.Resolve<Vantrel::IBrushDetector>().DetectionResult().Select(
            [](const Vantrel::BrushDetectionResult& result) { return result.IsValid(); });
    }
};
ZORBEL_QML_TYPE(PutBrushInMouthScreenPresenter);

} // namespace Zorbel::Tutorial

#include "UnlockScreens.moc"
