/*
 * Runs the screens that follow the brushing. A post-brushing screen plays a voice and an animation
 * and then forces Next, with no input from the child. The full features screen waits for a click
 * instead, which goes through an analytics decorator to a controller that hands Next to the state
 * machine. Where Next leads is settled by the state graph and not here.
 */
#include "brushing/timed/TimedBrushingNavigation.h"
#include "core/animation/PlayAndWait.h"
#include "core/sound/SoundManager.h"
#include "core/variants/Flavours.h"
#include "platform/engine/animation/Animator.h"

namespace Zorbel::TimedBrushing {
namespace {

class IInformativeScreenController {
public:
    virtual ~IInformativeScreenController() = default;
    virtual void RequestNextScreen() = 0;
};

class InformativeScreenController final : public IInformativeScreenController {
public:
    explicit InformativeScreenController(TimedBrushingStateMachine& screens) : screens_(screens) {}

    void RequestNextScreen() override { screens_.HandleEvent(TimedBrushingEvents::Next); }

private:
    TimedBrushingStateMachine& screens_;
};

// Stands in front of the plain controller under the same interface, so the presenter needs to know
// nothing of analytics.
class FullFeaturesScreenAnalyticsDecorator final : public IInformativeScreenController {
public:
    FullFeaturesScreenAnalyticsDecorator(IInformativeScreenController& controller, TimedBrushingAnalytics& analytics)
        : controller_(controller), analytics_(analytics) {}

    void RequestNextScreen() override {
        // Logged ahead of the request, since the request may bring this screen to an end.
        analytics_.LogEvent(TimedBrushingAnalyticsEvent::ScreenEngagement_ExitTimedBrushing);
        controller_.RequestNextScreen();
    }

private:
    IInformativeScreenController& controller_;
    TimedBrushingAnalytics& analytics_;
};

} // namespace

/// Shows something to do after brushing, the tongue or the rinsing, and moves on when the animation has played.
class PostBrushingScreenPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(engine::Animator*, instructionsAnimator)
    ZORBEL_PROPERTY(QString, animStateName, "Instructions")
    ZORBEL_PROPERTY(QString, voiceMessage)

    void Start() override {
        sounds_->Play(voiceMessage());
        // Tying the subscription to Life() keeps a screen that is already gone from forcing Next
        // on the one that replaced it.
        PlayAndWait(instructionsAnimator(), animStateName()).Subscribe(Life(), [this] {
            screens_->ForceEvent(TimedBrushingEvents::Next);
        });
    }

    engine::Injected<TimedBrushingStateMachine> screens_{this};
    engine::Injected<ISoundManager> sounds_{this};
};
ZORBEL_QML_TYPE_AS(PostBrushingScreenPresenter, "TimedPostBrushingPresenter");

/// Tells what the game has in store for a child with one of its toothbrushes.
class FullFeaturesScreenPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, voice)
    ZORBEL_PROPERTY(QString, applicationName)

Q_SIGNALS:
    // Emitted from the QML side; Start connects it to the controller.
    void nextClicked();

private:
    void Install(di::Container& container) override {
        container.Bind<InformativeScreenController>().As<IInformativeScreenController>();
        // Wraps what is bound above, so it must come second. `controller_` then receives the
        // decorator, which holds the plain controller.
        container.Decorate<IInformativeScreenController, FullFeaturesScreenAnalyticsDecorator>();
    }

    void Start() override {
        applicationName.Set(flavourProvider_->Flavour().applicationName);
        On(&FullFeaturesScreenPresenter::nextClicked, [this] { controller_->RequestNextScreen(); });
        sounds_->Play(voice());
    }

    engine::Injected<IInformativeScreenController> controller_{this};
    engine::Injected<GlobalFlavourProvider> flavourProvider_{this};
    engine::Injected<ISoundManager> sounds_{this};
};
ZORBEL_QML_TYPE(FullFeaturesScreenPresenter);

} // namespace Zorbel::TimedBrushing

#include "AfterBrushingScreens.moc"
