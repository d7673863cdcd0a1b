#include "core/sound/SoundManager.h"
#include "onboarding/tutorial/flow/TutorialStepController.h"
#include "platform/engine/nodes/Node.h"

namespace Zorbel::Tutorial {

/// Speaks one instruction and waits for the child to go on.
class InstructionScreenPresenter : public engine::Node {
    Q_OBJECT
    /// Empty for a silent screen.
    ZORBEL_PROPERTY(QString, voice)

Q_SIGNALS:
    void nextClicked();

private:
    void Install(di::Container& container) override { container.Bind<TutorialStepController>(); }

    void Start() override {
        if (!voice().isEmpty())
            sounds_->Play(voice());
        On(&InstructionScreenPresenter::nextClicked, [this] {
            sounds_->StopCurrentSound();
            step_->RequestNextScreen();
        });
    }

    engine::Injected<TutorialStepController> step_{this};
    engine::Injected<SingleSoundManager> sounds_{this};
};
ZORBEL_QML_TYPE(InstructionScreenPresenter);

} // namespace Zorbel::Tutorial

#include "InstructionScreen.moc"
