/*
 * Lets the parent choose between the troubleshooting and how-to-play tips. Both choices send the
 * same event to the same screen; what differs is the TipList bound for it. Clicks run from the
 * presenter through the analytics decorator to the controller.
 */
#include "dashboard/shell/ScreenController.h"
#include "dashboard/shell/ScreenPresenter.h"
#include "ui/tips/Tips.h"

namespace Zorbel::Dashboard {

class ITipSelectionScreenController : public IParentalDashboardScreenController {
public:
    virtual void RequestTroubleshootScreen() = 0;
    virtual void RequestHowToPlayScreen() = 0;
};

namespace {

using enum ParentalDashboardAnalyticsEvent;

class TipSelectionScreenController final : public ParentalDashboardScreenController<ITipSelectionScreenController> {
public:
    using ParentalDashboardScreenController::ParentalDashboardScreenController;

    void RequestTroubleshootScreen() override { Open(TroubleshootTipList()); }
    void RequestHowToPlayScreen() override { Open(HowToPlayTipList()); }

private:
    // The list is captured by value, since the reference need not last until the next screen's
    // container is filled.
    void Open(const TipList& tipList) {
        Send(Event::GoToTipList, [tipList](di::Container& screen) { screen.BindValue(tipList); });
    }
};

class TipSelectionScreenAnalyticsDecorator final : public ScreenAnalyticsDecorator<ITipSelectionScreenController> {
public:
    using ScreenAnalyticsDecorator::ScreenAnalyticsDecorator;

    // Besides the event, a screen name is logged here, because both lists open the same TipList
    // screen and its state alone would not tell them apart.
    void RequestTroubleshootScreen() override {
        logger_.LogEvent(ScreenEngagement_GoToTroubleshoot);
        logger_.LogScreen("ParentalDashboard_TroubleshootTips");
        controller_.RequestTroubleshootScreen();
    }
    void RequestHowToPlayScreen() override {
        logger_.LogEvent(ScreenEngagement_GoToHowToPlay);
        logger_.LogScreen("ParentalDashboard_HowToPlayTips");
        controller_.RequestHowToPlayScreen();
    }
    // Home is right for this event: the graph leads Back from TipSelection to Exit, which the
    // scene's exit handler turns into GoToHome.
    void RequestPreviousScreen() override { Logged(ScreenEngagement_GoBackToHome).RequestPreviousScreen(); }
};

} // namespace

/// Offers the two lists of tips.
class TipSelectionScreenPresenter : public ParentalDashboardScreenPresenter<ITipSelectionScreenController> {
    Q_OBJECT

Q_SIGNALS:
    void troubleshootClicked();
    void howToPlayClicked();

private:
    void Install(di::Container& container) override {
        InstallController<TipSelectionScreenController, TipSelectionScreenAnalyticsDecorator>(container);
    }

    // Requests go through the injected interface, so they meet the decorator before the
    // controller.
    void SetupNavigationTrigger() override {
        On(&DashboardScreen::backClicked, [this] { controller_->RequestPreviousScreen(); });
        On(&TipSelectionScreenPresenter::troubleshootClicked, [this] { controller_->RequestTroubleshootScreen(); });
        On(&TipSelectionScreenPresenter::howToPlayClicked, [this] { controller_->RequestHowToPlayScreen(); });
    }
};
ZORBEL_QML_TYPE(TipSelectionScreenPresenter);

} // namespace Zorbel::Dashboard

#include "TipSelectionScreen.moc"
