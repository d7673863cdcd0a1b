/*
 * Shows the children as plain cards and turns a click on one into a request for that child's own
 * screen. The presenter knows only the controller interface. Behind it, a decorator logs requests
 * and hands them to the controller, which sends an event to the dashboard or asks for the previous
 * screen.
 */
#include "dashboard/profiles/ProfileListPresenter.h"
#include "dashboard/shell/ScreenController.h"
#include "dashboard/shell/ScreenPresenter.h"
#include "foundation/preferences/Toggles.h"

namespace Zorbel::Dashboard {

using Vantrel::ProfilePtr;

/// The plain list of children, each of whom opens a screen of their own.
class IProfileListController : public IParentalDashboardScreenController {
public:
    virtual void RequestSummaryScreen(const ProfilePtr& profile) = 0;
    virtual void RequestBackToHome() = 0;
    virtual void RequestProfileCreationScreen() = 0;
    virtual void RequestBetaTestScreen() = 0;
};

namespace {

using enum ParentalDashboardAnalyticsEvent;

class ProfileListScreenController final : public ParentalDashboardScreenController<IProfileListController> {
public:
    using ParentalDashboardScreenController::ParentalDashboardScreenController;

    // The profile travels with the event, so the next screen learns from the handover which child
    // was chosen.
    void RequestSummaryScreen(const ProfilePtr& profile) override { Send(Event::Next, Handover{profile}); }
    // Names no destination: back leads to whichever screen came before.
    void RequestBackToHome() override { RequestPreviousScreen(); }
    void RequestProfileCreationScreen() override { Send(Event::CreateProfile); }
    void RequestBetaTestScreen() override { Send(Event::GoToBetaTest); }
};

class ProfileListScreenAnalyticsDecorator final : public ScreenAnalyticsDecorator<IProfileListController> {
public:
    using ScreenAnalyticsDecorator::ScreenAnalyticsDecorator;

    void RequestSummaryScreen(const ProfilePtr& profile) override {
        Logged(ScreenEngagement_GoToProfileDetail).RequestSummaryScreen(profile);
    }
    void RequestBackToHome() override { Logged(ScreenEngagement_GoBackToHome).RequestBackToHome(); }
    void RequestProfileCreationScreen() override {
        Logged(ScreenEngagement_GoToProfileCreation).RequestProfileCreationScreen();
    }
    // Goes straight to the controller, so opening the beta test leaves no event, unlike the other
    // requests here.
    void RequestBetaTestScreen() override { controller_.RequestBetaTestScreen(); }
};

} // namespace

class ProfileListScreenPresenter : public ParentalDashboardScreenPresenter<IProfileListController> {
    Q_OBJECT
    ZORBEL_PROPERTY(bool, hasBetaTest)

Q_SIGNALS:
    void createClicked();
    void betaTestClicked();

private:
    void Install(di::Container& container) override {
        // The decorator is named beside the controller it wraps; the presenter then gets both
        // through the one interface.
        InstallController<ProfileListScreenController, ProfileListScreenAnalyticsDecorator>(container);
        ProfileListInstaller(container);
    }

    // The toggle is read once, so a change made while the screen is open does not show until it is
    // created again.
    void Created() override { hasBetaTest.Set(betaTestToggle_->Enabled()); }

    void SetupNavigationTrigger() override {
        // A click here only opens a screen. It does not set the current profile, as the detailed
        // list does.
        Find<ProfileListPresenter>()->OnProfileClicked().Subscribe(
            Life(), [this](const ProfilePtr& profile) { controller_->RequestSummaryScreen(profile); });
        On(&DashboardScreen::backClicked, [this] { controller_->RequestBackToHome(); });
        On(&ProfileListScreenPresenter::createClicked, [this] { controller_->RequestProfileCreationScreen(); });
        On(&ProfileListScreenPresenter::betaTestClicked, [this] { controller_->RequestBetaTestScreen(); });
    }

    engine::Injected<Vantrel::BetaTestToggle> betaTestToggle_{this};
};

ZORBEL_QML_TYPE(ProfileListScreenPresenter);

} // namespace Zorbel::Dashboard

#include "ProfileListScreen.moc"
