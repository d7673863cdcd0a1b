/*
 * Runs a screen that speaks its instructions and lets the child go on or leave. A click passes
 * from the presenter to the analytics decorator, which logs it, and then to the controller, which
 * hands Next or GoToHome to the state machine. The same presenter can stand before the toothpaste
 * or before the brushing: both cases send the same Next, and differ in the analytics event.
 */
#include "brushing/timed/TimedBrushingNavigation.h"
#include "core/sound/SoundManager.h"
#include "platform/engine/nodes/Node.h"

namespace Zorbel::TimedBrushing {
namespace {

using enum TimedBrushingAnalyticsEvent;

class IInstructionsScreenController {
public:
    virtual ~IInstructionsScreenController() = default;
    virtual void RequestNextScreen() = 0;
    virtual void RequestExit() = 0;
};

class InstructionsScreenController final : public IInstructionsScreenController {
public:
    explicit InstructionsScreenController(TimedBrushingStateMachine& screens) : screens_(screens) {}

    void RequestNextScreen() override { screens_.HandleEvent(TimedBrushingEvents::Next); }
    // In the timed brushing's state graph, GoToHome leads from the instructions and toothpaste
    // screens straight to Exit.
    void RequestExit() override { screens_.HandleEvent(TimedBrushingEvents::GoToHome); }

private:
    TimedBrushingStateMachine& screens_;
};

class InstructionsScreenAnalyticsDecorator final : public IInstructionsScreenController {
public:
    InstructionsScreenAnalyticsDecorator(IInstructionsScreenController& controller,
                                         TimedBrushingAnalyticsEvent nextEvent, TimedBrushingAnalytics& analytics)
        : nextEvent_(nextEvent), controller_(controller), analytics_(analytics) {}

    void RequestNextScreen() override {
        analytics_.LogEvent(nextEvent_);
        controller_.RequestNextScreen();
    }
    void RequestExit() override {
        // Leaving has one event for both uses of the screen, so unlike going on it needs no
        // parameter.
        analytics_.LogEvent(ScreenEngagement_ConfirmGoToHome);
        controller_.RequestExit();
    }

private:
    // Fixed when the screen is installed, as Next alone does not tell where it leads.
    TimedBrushingAnalyticsEvent nextEvent_;
    IInstructionsScreenController& controller_;
    TimedBrushingAnalytics& analytics_;
};

} // namespace

/// Says what to do, and waits for the child to go on or to leave.
class InstructionsScreenPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, voice)
    /// Whether the brushing follows this screen, and not the toothpaste.
    ZORBEL_PROPERTY(bool, leadsToBrushing)

Q_SIGNALS:
    void nextClicked();
    void exitClicked();

private:
    void Install(di::Container& container) override {
        container.Bind<InstructionsScreenController>().As<IInstructionsScreenController>();
        // `leadsToBrushing` must have its value by now, since a later change is not seen. It picks
        // the logged event and not the next screen: when false, a click on next logs
        // ScreenEngagement_GoToToothpasteApplication.
        container.Decorate<IInstructionsScreenController, InstructionsScreenAnalyticsDecorator>(
            leadsToBrushing() ? ScreenEngagement_GoToBrushing : ScreenEngagement_GoToToothpasteApplication);
    }

    void Start() override {
        On(&InstructionsScreenPresenter::nextClicked, [this] { controller_->RequestNextScreen(); });
        On(&InstructionsScreenPresenter::exitClicked, [this] { controller_->RequestExit(); });
        sounds_->Play(voice());
        // Or it would talk over the next screen's voice.
        Life().Add([this] { sounds_->Stop(voice()); });
    }

    engine::Injected<IInstructionsScreenController> controller_{this};
    engine::Injected<ISoundManager> sounds_{this};
};
ZORBEL_QML_TYPE_AS(InstructionsScreenPresenter, "TimedInstructionsPresenter");

} // namespace Zorbel::TimedBrushing

#include "BeforeBrushingScreens.moc"
