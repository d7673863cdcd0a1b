/*
 * Connects the pause button, the pause menu and the spit pause to their controllers. Clicks go in
 * as commands or calls, and what is shown comes back from the controllers' properties. The
 * presenters keep no state of their own to decide by, so a click changes the view only once the
 * controller has changed.
 */
#include "brushing/pause/PauseMenuController.h"
#include "brushing/pause/SpitController.h"
#include "core/sound/SoundManager.h"
#include "platform/engine/nodes/Node.h"

namespace Zorbel::Brushing {

/// Opens the pause menu.
class PauseButtonPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(bool, canPause)

Q_SIGNALS:
    void pauseClicked();

private:
    void Created() override {
        // The button follows the command, so it is off while the menu is open and after the
        // brushing has ended.
        Follow(canPause, menu_->PauseButtonCommand().CanExecute());
        On(&PauseButtonPresenter::pauseClicked, [this] { menu_->PauseButtonCommand().Execute(); });
    }

    engine::Injected<IPauseMenuController> menu_{this};
};
ZORBEL_QML_TYPE(PauseButtonPresenter);

/// Shows the panel of the pause menu's state.
class PauseMenuPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(bool, showsPausePanel)
    ZORBEL_PROPERTY(bool, showsConfirmPanel)

Q_SIGNALS:
    void resumeClicked();
    void homeClicked();
    void cancelClicked();
    void confirmClicked();

private:
    void Created() override {
        // One state sets both panels, so they are never both meant to show: ConfirmExit gives
        // false and true, Closed gives false twice.
        menu_->MenuState().Subscribe(Life(), [this](PauseMenuState state) {
            showsPausePanel.Set(state == PauseMenuState::ResumeOrExit);
            showsConfirmPanel.Set(state == PauseMenuState::ConfirmExit);
        });
        On(&PauseMenuPresenter::resumeClicked, [this] { menu_->ResumeButtonCommand().Execute(); });
        On(&PauseMenuPresenter::homeClicked, [this] { menu_->HomeButtonCommand().Execute(); });
        On(&PauseMenuPresenter::cancelClicked, [this] { menu_->CancelButtonCommand().Execute(); });
        On(&PauseMenuPresenter::confirmClicked, [this] { menu_->ConfirmButtonCommand().Execute(); });
    }

    engine::Injected<IPauseMenuController> menu_{this};
};
ZORBEL_QML_TYPE(PauseMenuPresenter);

/// Shows and announces the spit pause.
class SpitPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, spitVoice)
    ZORBEL_PROPERTY(bool, spitPaused)

Q_SIGNALS:
    void unpauseClicked();

private:
    void Created() override {
        // The voice plays only as a pause begins, and its name is read at that moment. The end of
        // the pause just clears the flag.
        spit_->SpitPaused().Subscribe(Life(), [this](bool paused) {
            spitPaused.Set(paused);
            if (paused)
                sounds_->Play(spitVoice());
        });
        // This does not touch spitPaused itself. The change comes back through the subscription
        // above.
        On(&SpitPresenter::unpauseClicked, [this] { spit_->Unpause(); });
    }

    engine::Injected<ISpitController> spit_{this};
    engine::Injected<ISoundManager> sounds_{this};
};
ZORBEL_QML_TYPE(SpitPresenter);

} // namespace Zorbel::Brushing

#include "PausePresenters.moc"
