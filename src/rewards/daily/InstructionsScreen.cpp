/*
 * Takes the player from the explanation of the daily reward to the reward itself. The presenter
 * turns a click into `RequestNextScreen`, which passes through the analytics decorator to the
 * controller, and that sends `Next` to the flow's state machine.
 */
#include "platform/engine/nodes/Node.h"
#include "rewards/daily/DailyRewardNavigation.h"

namespace Zorbel::Rewards {

/// Leads from the explanation to the first daily reward.
class IInstructionsScreenController {
public:
    virtual ~IInstructionsScreenController() = default;
    virtual void RequestNextScreen() = 0;
};

namespace {

class InstructionsScreenController final : public IInstructionsScreenController {
public:
    explicit InstructionsScreenController(DailyRewardStateMachine& screens) : screens_(screens) {}

    // The controller names no target screen: the state graph leads from `Instructions` to
    // `DailyReward` on `Next`.
    void RequestNextScreen() override { screens_.HandleEvent(DailyRewardEvents::Next); }

private:
    DailyRewardStateMachine& screens_;
};

class InstructionsScreenAnalyticsDecorator final : public IInstructionsScreenController {
public:
    InstructionsScreenAnalyticsDecorator(IInstructionsScreenController& controller, DailyRewardEventLogger& logger)
        : controller_(controller), logger_(logger) {}

    void RequestNextScreen() override {
        // Logged first, while the instructions are still the screen being closed; the call below
        // asks the machine to move on.
        logger_.LogEvent(DailyRewardAnalyticsEvent::ScreenEngagement_CloseInstructionsScreen);
        controller_.RequestNextScreen();
    }

private:
    IInstructionsScreenController& controller_;
    DailyRewardEventLogger& logger_;
};

} // namespace

/// Explains the daily reward, once.
class InstructionsScreenPresenter : public engine::Node {
    Q_OBJECT

Q_SIGNALS:
    void nextClicked();

private:
    void Install(di::Container& container) override {
        container.Bind<InstructionsScreenController>().As<IInstructionsScreenController>();
        // Decorates the binding made just above, so the presenter can inject the plain interface
        // and still have its clicks logged.
        container.Decorate<IInstructionsScreenController, InstructionsScreenAnalyticsDecorator>();
    }

    void Start() override {
        // The controller is looked up when the click comes, not when the handler is registered.
        On(&InstructionsScreenPresenter::nextClicked, [this] { controller_->RequestNextScreen(); });
    }

    engine::Injected<IInstructionsScreenController> controller_{this};
};
ZORBEL_QML_TYPE(InstructionsScreenPresenter);

} // namespace Zorbel::Rewards

#include "InstructionsScreen.moc"
