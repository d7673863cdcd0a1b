/*
 * Runs one screen of the interactive tutorial: a presenter plays the animation, voice and effects,
 * and a controller logs what the user does and moves the state machine. The controller remembers
 * the screen the machine was on when it was made. Button taps and the timer started at the
 * animation's end both go through it. A move that arrives after the machine has left that screen
 * is dropped, unlogged.
 */
#include "core/analytics/AnalyticsEventLogger.h"
#include "core/sound/SoundManager.h"
#include "onboarding/howto/InteractiveTutorialNavigation.h"
#include "platform/engine/animation/Animator.h"

namespace Zorbel::Onboarding {
namespace {

using enum InteractiveTutorialAnalyticsEvent;

/// What each button of a screen is logged as.
struct ButtonEvents {
    InteractiveTutorialAnalyticsEvent next, replay, previous;
};

// Read with at(), which throws std::out_of_range for a missing key, so a screen that uses the
// controller needs a row here. The last row logs ScreenEngagement_ExitToHome for its next button,
// but the machine still gets the ordinary Next event.
const std::map<InteractiveTutorialScreens, ButtonEvents> kButtonEvents{
    {InteractiveTutorialScreens::GoToBathroom,
     {ScreenEngagement_GoToPhoneInstallation, ScreenEngagement_ReplayBathroom, ScreenEngagement_GoBackToHome}},
    {InteractiveTutorialScreens::PhoneInstallation,
     {ScreenEngagement_GoToBrushHold, ScreenEngagement_ReplayPhoneInstallation, ScreenEngagement_GoBackToGoToBathroom}},
    {InteractiveTutorialScreens::BrushHold,
     {ScreenEngagement_GoToToothpasteApplication, ScreenEngagement_ReplayBrushHold,
      ScreenEngagement_GoBackToPhoneInstallation}},
    {InteractiveTutorialScreens::ToothpasteApplication,
     {ScreenEngagement_GoToReadyToBrush, ScreenEngagement_ReplayToothpasteApplication,
      ScreenEngagement_GoBackToBrushHold}},
    {InteractiveTutorialScreens::ReadyToBrush,
     {ScreenEngagement_ExitToHome, ScreenEngagement_ReplayReadyToBrush,
      ScreenEngagement_GoBackToToothpasteApplication}},
};

/// Serves the screen that the machine is on when it is made: logs each action, then carries it out.
class InteractiveTutorialScreenController {
public:
    InteractiveTutorialScreenController(InteractiveTutorialMachine& machine,
                                        IAnalyticsEventLogger<InteractiveTutorialAnalyticsEvent>& analytics)
        : machine_(machine), analytics_(analytics), screen_(machine.CurrentState().Value()) {}

    void GoToNextScreen() { Send(kButtonEvents.at(screen_).next, InteractiveTutorialEvents::Next); }
    void GoToPreviousScreen() { Send(kButtonEvents.at(screen_).previous, InteractiveTutorialEvents::Previous); }
    void Quit() { Send(ScreenEngagement_QuitToHome, InteractiveTutorialEvents::Exit); }
    // Sends the machine nothing, since a replay stays on the same screen.
    void Replay() { analytics_.LogEvent(kButtonEvents.at(screen_).replay); }

private:
    // On BrushHold, GoToNextScreen() comes here with ScreenEngagement_GoToToothpasteApplication
    // and Next: both go out while the machine is still on BrushHold, neither once it has moved on.
    void Send(InteractiveTutorialAnalyticsEvent record, InteractiveTutorialEvents event) {
        if (machine_.CurrentState().Value() != screen_)
            return; // The timed advance of a screen that has been left.
        analytics_.LogEvent(record);
        machine_.HandleEvent(event);
    }

    InteractiveTutorialMachine& machine_;
    IAnalyticsEventLogger<InteractiveTutorialAnalyticsEvent>& analytics_;
    InteractiveTutorialScreens screen_;
};

} // namespace

/// Plays a screen's animation with its voice, then offers to replay or go on, and after a while goes on by itself.
class InteractiveTutorialScreenPresenter : public engine::Node {
    Q_OBJECT
    using Self = InteractiveTutorialScreenPresenter;

    ZORBEL_PROPERTY(QString, tutorialVoice)
    ZORBEL_PROPERTY(QString, tutorialSFX)
    /// Its trigger "Play" starts the animation.
    ZORBEL_PROPERTY(engine::Animator*, animator)
    /// Seconds from the animation's end to the next screen; 0 waits for a tap.
    ZORBEL_PROPERTY(float, waitTime)
    ZORBEL_PROPERTY(bool, canQuit)
    ZORBEL_PROPERTY(bool, animationEnded)

Q_SIGNALS:
    void nextClicked();
    void replayClicked();
    void previousClicked();
    void quitClicked();

private:
    void Install(di::Container& container) override { container.Bind<InteractiveTutorialScreenController>(); }

    // Without a binding for IsFirstRun the fallback is false, so quitting is offered unless a
    // first run is declared.
    void Created() override { canQuit.Set(!Scope().ResolveOr("IsFirstRun", false)); }

    void Start() override {
        // Subscribed before Replay() below sets the trigger, so that the end of the first run is
        // not missed. The animator must be set by now.
        animator()->StateEnded().Subscribe(Life(), [this] { OnAnimationEnded(); });
        On(&Self::nextClicked, [this] { controller_->GoToNextScreen(); });
        On(&Self::replayClicked, [this] { Replay(); });
        On(&Self::previousClicked, [this] { controller_->GoToPreviousScreen(); });
        On(&Self::quitClicked, [this] { controller_->Quit(); });
        Replay();
    }

    void OnDestroy() override {
        // The sounds play in the injected manager, not in this node, so they are stopped by the
        // names that Replay() started them with.
        sounds_->Stop(tutorialVoice());
        sounds_->Stop(tutorialSFX());
    }

    void Replay() {
        controller_->Replay();
        sounds_->Play(tutorialVoice());
        sounds_->Play(tutorialSFX());
        // The machine is still on this screen, so the check in Send() would let an old timer
        // through. With a waitTime of 5, a replay asked for 3 seconds after the end would be cut
        // off 2 seconds later.
        timedAdvance_.Dispose();
        animationEnded.Set(false);
        animator()->setTrigger("Play");
    }

    void OnAnimationEnded() {
        animationEnded.Set(true);
        // The subscription is kept so that Replay() can cancel it.
        if (waitTime() > 0)
            timedAdvance_ = scheduler_->After(rx::Seconds(waitTime()), [this] { controller_->GoToNextScreen(); });
    }

    engine::Injected<InteractiveTutorialScreenController> controller_{this};
    engine::Injected<ISoundManager> sounds_{this};
    engine::Injected<rx::IScheduler> scheduler_{this};
    rx::Subscription timedAdvance_;
};

ZORBEL_QML_TYPE(InteractiveTutorialScreenPresenter);

} // namespace Zorbel::Onboarding

#include "InteractiveTutorialScreen.moc"
