/*
 * Runs the screen that follows brushing: it starts the front camera and the music, then waits for
 * the instructions to play out before the outro.
 */
#include "brushing/scene/BrushingScreenPresenter.h"
#include "foundation/camera/Camera.h"

namespace Zorbel::Brushing {

/// Shows what is left to do after brushing, and leaves when it has.
class PostBrushingScreenPresenter : public BrushingScreenPresenter {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, backgroundMusic)
    ZORBEL_PROPERTY(engine::Animator*, instructionsAnimator)

    void Start() override {
        BrushingScreenPresenter::Start();
        camera_->StartFrontCamera();
        Sounds().PlayBackgroundSound(backgroundMusic());
    }

    void SetupNextTrigger() override {
        // Take(1) lets only the first ended state start the outro, so later ones cannot play it
        // again.
        instructionsAnimator()->StateEnded().Take(1).Subscribe(Life(), [this] { PlayOutroAnimation(); });
    }

    engine::Injected<Vantrel::ICameraController> camera_{this};
};
ZORBEL_QML_TYPE(PostBrushingScreenPresenter);

} // namespace Zorbel::Brushing

#include "PostBrushingScreen.moc"
