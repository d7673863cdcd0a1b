#include "brushing/scene/BrushingScreenPresenter.h"
#include "core/lifecycle/Background.h"
#include "platform/engine/time/FrameLoop.h"

namespace Zorbel::Brushing {

/// Shows how to put toothpaste on. After that the child may go on, and else the screen does by itself. The child may
/// also turn back to where they came from.
class ToothpasteApplicationScreenPresenter : public BrushingScreenPresenter {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, putToothpasteVoice)
    ZORBEL_PROPERTY(QString, putToothpasteSound)
    ZORBEL_PROPERTY(engine::Animator*, animator)
    /// Seconds from the animation's end; 0 waits for the button.
    ZORBEL_PROPERTY(float, waitTime)
    ZORBEL_PROPERTY(bool, canGoOn, true)
    /// How much of the wait is over, from 0 to 1.
    ZORBEL_PROPERTY(float, waited)

Q_SIGNALS:
    void nextClicked();
    void backClicked();

private:
    void Install(di::Container& container) override { CameraRestartInstaller(container); }

    void Start() override {
        BrushingScreenPresenter::Start();
        Sounds().Play(putToothpasteVoice());
        Sounds().Play(putToothpasteSound());
    }

    void OnDestroy() override { waitBeforeNextScreen_ = {}; }

    void SetupNextTrigger() override {
        if (animator()) {
            canGoOn.Set(false);
            animator()->StateEnded().Subscribe(Life(), [this] { OnAnimationEnded(); });
        }
        On(&ToothpasteApplicationScreenPresenter::nextClicked, [this] { PlayOutroAnimation(); });
        On(&ToothpasteApplicationScreenPresenter::backClicked, [this] {
            if (Screens().HandleEvent(BrushingEvents::Back)) {
                waitBeforeNextScreen_ = {};
                canGoOn.Set(false);
            }
        });
    }

    void OnAnimationEnded() {
        canGoOn.Set(true);
        if (waitTime() > 0)
            waitBeforeNextScreen_ = engine::Run(Loop(), GoToNextScreenAfterDelay(waitTime()));
    }

    engine::Routine GoToNextScreenAfterDelay(float delay) {
        for (float remaining = delay; remaining >= 0; remaining -= Loop().DeltaTime()) {
            co_await engine::NextFrame{};
            waited.Set(1 - remaining / delay);
        }
        PlayOutroAnimation();
    }

    rx::Subscription waitBeforeNextScreen_;
};
ZORBEL_QML_TYPE(ToothpasteApplicationScreenPresenter);

} // namespace Zorbel::Brushing

#include "ToothpasteApplicationScreen.moc"
