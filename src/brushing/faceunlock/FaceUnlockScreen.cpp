/*
 * Lets the child go on once their face has been held in the circle for long enough, or when they
 * click next. The validator judges each detected face, the controller times how long the verdict
 * stays good, and the presenter answers both with voices and animations. The presenter binds these
 * parts in its own container, so the circle, the picture and the duration must be set by the time
 * `Install` runs.
 */
#include "brushing/faceunlock/FaceUnlockValidator.h"
#include "brushing/scene/BrushingScreenPresenter.h"
#include "core/lifecycle/Background.h"
#include "core/timing/Timers.h"
#include "foundation/camera/Camera.h"
#include "foundation/preferences/Toggles.h"

namespace Zorbel::Brushing {
namespace {

/// Completes once the face has been well placed for `completionDuration` seconds without a break.
class FaceUnlockScreenController final : public di::IInitializable {
public:
    FaceUnlockScreenController(float completionDuration, Vantrel::ICameraController& camera,
                               const FaceUnlockValidator& validator, const Ticker& ticker)
        : camera_(camera) {
        life_.Add(SubscribeToTimer(ticker, timer_));
        // Each return to a good position asks for the full duration again. With 3 seconds
        // required, 2 good ones, a slip and 2 more do not complete it.
        validator.FacePositionIsValid().Subscribe(life_, [this, completionDuration](bool valid) {
            if (valid)
                timer_.Start(completionDuration, [this] { faceUnlockCompleted_.OnNext({}); });
            else
                timer_.Stop();
        });
    }

    // The camera is started only after the constructor has subscribed, so its first detections
    // already count.
    void Initialize() override { camera_.StartFrontCamera(); }
    rx::Observable<> FaceUnlockCompleted() const { return faceUnlockCompleted_; }

private:
    Vantrel::ICameraController& camera_;
    CountDownTimer timer_;
    rx::Subject<> faceUnlockCompleted_;
    // Declared last and so destroyed first, before the timer and the subject that its
    // subscriptions use.
    rx::Lifetime life_;
};

} // namespace

/// Has the child place the phone so that their face is in the circle.
class FaceUnlockScreenPresenter : public BrushingScreenPresenter {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, adjustDeviceVoice)
    ZORBEL_PROPERTY(QString, holdStillVoice)
    ZORBEL_PROPERTY(QQuickItem*, faceUnlockValidatorCircle)
    ZORBEL_PROPERTY(float, faceUnlockCompletionDuration)
    ZORBEL_PROPERTY(engine::Animator*, faceUnlockAnimator)
    ZORBEL_PROPERTY(bool, showsPositioningTips)
    ZORBEL_PROPERTY(bool, facePositionIsValid)

Q_SIGNALS:
    void nextClicked();

private:
    void Install(di::Container& container) override {
        CameraRestartInstaller(container);
        container.Bind<TimerTicker>().As<Ticker>();
        // The computer keeps references to both items and measures them for each face, so they
        // must outlive the validator.
        container.Bind<FaceUnlockValidator>(FaceUnlockBoundsComputer(
            *faceUnlockValidatorCircle(), container.Resolve<QQuickItem>(kFeedbackOutputImage)));
        container.Bind<FaceUnlockScreenController>(faceUnlockCompletionDuration());
    }

    void Start() override {
        BrushingScreenPresenter::Start();
        showsPositioningTips.Set(positioningTips_->Enabled());
        // Played before the subscription below, so that a face already in place can stop it. The
        // other way round it would talk over the hold-still voice.
        Sounds().Play(adjustDeviceVoice());
        validator_->FacePositionIsValid().Subscribe(Life(), [this](bool valid) { OnFacePositioningChanged(valid); });
        // The face may slip and settle again during the outro, which would complete the timer once
        // more; only the first completion counts.
        controller_->FaceUnlockCompleted().Take(1).Subscribe(Life(), [this] {
            faceUnlockAnimator()->play("ANIM_FaceUnlockComplete");
            PlayOutroAnimation();
        });
    }

    void SetupNextTrigger() override {
        On(&FaceUnlockScreenPresenter::nextClicked, [this] { PlayOutroAnimation(); });
    }

    void OnFacePositioningChanged(bool valid) {
        facePositionIsValid.Set(valid);
        if (valid) {
            Sounds().Stop(adjustDeviceVoice());
            Sounds().Play(holdStillVoice());
        } else {
            // The first voice is not repeated when the face slips out; there is just silence until
            // it is back.
            Sounds().Stop(holdStillVoice());
        }
    }

    engine::Injected<FaceUnlockScreenController> controller_{this};
    engine::Injected<FaceUnlockValidator> validator_{this};
    engine::Injected<Vantrel::PositioningTipsToggle> positioningTips_{this};
};
ZORBEL_QML_TYPE(FaceUnlockScreenPresenter);

} // namespace Zorbel::Brushing

#include "FaceUnlockScreen.moc"
