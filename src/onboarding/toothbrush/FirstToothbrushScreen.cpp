/*
 * Lets a new user pick a toothbrush model and moves the onboarding on or back. The controller
 * keeps the choice in reactive properties while the screen is open, and writes it to the shared
 * onboarding state when the user confirms. A decorator in front of it logs the confirmation and
 * the way back. The presenter mirrors whether a choice exists and turns its two click signals into
 * calls on the decorated controller.
 */
#include "onboarding/flow/OnboardingAnalytics.h"
#include "onboarding/flow/OnboardingControllerState.h"
#include "onboarding/flow/OnboardingNavigation.h"
#include "platform/engine/nodes/Node.h"
#include "ui/toothbrushes/ToothbrushSelection.h"

namespace Zorbel::Onboarding {

/// Keeps the choice of toothbrush for the account that is yet to be made.
class IToothbrushSelectionScreenController : public IToothbrushSelectionController {
public:
    virtual void GoToAccountCreation() = 0;
    virtual void GoToPreviousScreen() = 0;
};

namespace {

using enum OnboardingAnalyticsEvent;
using Vantrel::ToothbrushModel;

class OnboardingToothbrushSelectionScreenController : public IToothbrushSelectionScreenController {
public:
    OnboardingToothbrushSelectionScreenController(OnboardingStateMachine& screens, OnboardingControllerState& state)
        : screens_(screens), state_(state) {}

    const rx::ReadOnlyReactiveProperty<ToothbrushModel>& SelectedToothbrushModel() const override { return model_; }
    const rx::ReadOnlyReactiveProperty<bool>& HasSelectedToothbrush() const override { return hasSelected_; }
    void SelectToothbrushModel(ToothbrushModel model) override {
        // The model is set before the flag, so an observer that reacts to hasSelected_ turning
        // true already reads the new model. Selecting again just replaces the model.
        model_.Set(model);
        hasSelected_.Set(true);
    }
    void GoToAccountCreation() override {
        // The choice is copied to the shared state before the event, because handling Next may
        // build a screen that reads it. Until this point the state is untouched, so going back
        // leaves it as it was.
        state_.toothbrushModel = model_.Value();
        screens_.HandleEvent(OnboardingEvents::Next);
    }
    void GoToPreviousScreen() override { screens_.HandleEvent(OnboardingEvents::Back); }

private:
    OnboardingStateMachine& screens_;
    OnboardingControllerState& state_;
    rx::ReactiveProperty<ToothbrushModel> model_;
    // Tells a real choice apart from the value model_ starts with, which cannot be recognised by
    // itself.
    rx::ReactiveProperty<bool> hasSelected_;
};

class ToothbrushSelectionScreenAnalyticsDecorator : public IToothbrushSelectionScreenController {
public:
    ToothbrushSelectionScreenAnalyticsDecorator(IToothbrushSelectionScreenController& controller,
                                                OnboardingAnalytics& analytics)
        : controller_(controller), analytics_(analytics) {}

    const rx::ReadOnlyReactiveProperty<ToothbrushModel>& SelectedToothbrushModel() const override {
        return controller_.SelectedToothbrushModel();
    }
    const rx::ReadOnlyReactiveProperty<bool>& HasSelectedToothbrush() const override {
        return controller_.HasSelectedToothbrush();
    }
    void SelectToothbrushModel(ToothbrushModel model) override { controller_.SelectToothbrushModel(model); }
    void GoToAccountCreation() override {
        // Without an event to log, the logging is skipped, but the navigation below still happens.
        if (auto record = analytics_.GetEvent(ScreenEngagement_ConfirmToothbrush)) {
            // The model becomes part of the event name: a backend string "abc" adds "_abc" to it.
            // This has to come before the call to the controller, which leaves the screen.
            record->eventName += "_" + ToBackendString(SelectedToothbrushModel().Value());
            analytics_.LogEvent(record);
        }
        controller_.GoToAccountCreation();
    }
    void GoToPreviousScreen() override {
        // Logged first, while this screen is still the current one.
        analytics_.LogEvent(ScreenEngagement_GoBackToProfileCreation);
        controller_.GoToPreviousScreen();
    }

private:
    IToothbrushSelectionScreenController& controller_;
    OnboardingAnalytics& analytics_;
};

} // namespace

class FirstToothbrushPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(bool, hasSelected)

Q_SIGNALS:
    void validateClicked();
    void backClicked();

private:
    void Install(di::Container& container) override {
        container.Bind<OnboardingToothbrushSelectionScreenController>().As<IToothbrushSelectionScreenController>();
        // The decorated controller is also bound as the base interface. Code that asks for just
        // IToothbrushSelectionController, such as a list of models, thus changes the same
        // selection that this presenter follows.
        container.Decorate<IToothbrushSelectionScreenController, ToothbrushSelectionScreenAnalyticsDecorator>()
            .As<IToothbrushSelectionController>();
    }
    void Created() override {
        // Keeps the property in step with the controller, so the view can react to a first
        // selection without knowing the controller.
        Follow(hasSelected, controller_->HasSelectedToothbrush());
        On(&FirstToothbrushPresenter::validateClicked, [this] { controller_->GoToAccountCreation(); });
        On(&FirstToothbrushPresenter::backClicked, [this] { controller_->GoToPreviousScreen(); });
    }

    engine::Injected<IToothbrushSelectionScreenController> controller_{this};
};
ZORBEL_QML_TYPE(FirstToothbrushPresenter);

} // namespace Zorbel::Onboarding

#include "FirstToothbrushScreen.moc"
