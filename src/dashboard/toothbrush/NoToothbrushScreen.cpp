/*
 * Explains play without a toothbrush and lets the parent continue or return to the selection. The
 * controller passes on the child and origin it was given, whichever way the parent leaves. The
 * presenter fills its properties at creation and forwards clicks through the decorator.
 */
#include "core/variants/Flavours.h"
#include "dashboard/shell/ScreenPresenter.h"
#include "dashboard/toothbrush/ToothbrushFlow.h"

namespace Zorbel::Dashboard {
namespace {

using enum ParentalDashboardAnalyticsEvent;

class NoToothbrushScreenController final : public ToothbrushFlowController<IParentalDashboardScreenController> {
public:
    using ToothbrushFlowController::ToothbrushFlowController;

    // For a child who has just been created, OrProfiles turns EditProfile into GoToProfiles and
    // the flow ends at the list. Otherwise the graph leads to WorldMap or ToothbrushDetail.
    void RequestNextScreen() override { Send(OrProfiles(Event::EditProfile), received_); }
    // The selection needs the origin again, or it could no longer tell that the child is new.
    void RequestPreviousScreen() override { Send(Event::Back, received_); }
};

class NoToothbrushScreenAnalyticsDecorator final : public ScreenAnalyticsDecorator<IParentalDashboardScreenController> {
public:
    using ScreenAnalyticsDecorator::ScreenAnalyticsDecorator;

    // Logs that the parent went on without a toothbrush, whichever event the controller then
    // chooses.
    void RequestNextScreen() override { Logged(ScreenEngagement_ContinueWithNoToothbrush).RequestNextScreen(); }
    void RequestPreviousScreen() override {
        Logged(ScreenEngagement_GoBackToToothbrushSelection).RequestPreviousScreen();
    }
};

} // namespace

/// Tells what the game offers a child who has none of its toothbrushes.
class NoToothbrushScreenPresenter : public ParentalDashboardScreenPresenter<IParentalDashboardScreenController> {
    Q_OBJECT
    ZORBEL_PROPERTY(bool, timedBrushing)
    ZORBEL_PROPERTY(QString, applicationName)

Q_SIGNALS:
    void nextClicked();

private:
    void Install(di::Container& container) override {
        InstallController<NoToothbrushScreenController, NoToothbrushScreenAnalyticsDecorator>(container);
    }

    // Both values are read once, so a toggle that changes while the screen is open has no effect
    // on it.
    void Created() override {
        timedBrushing.Set(timedBrushingToggle_->Enabled());
        applicationName.Set(flavours_->Flavour().applicationName);
    }

    void SetupNavigationTrigger() override {
        On(&DashboardScreen::backClicked, [this] { controller_->RequestPreviousScreen(); });
        On(&NoToothbrushScreenPresenter::nextClicked, [this] { controller_->RequestNextScreen(); });
    }

    engine::Injected<Vantrel::TimedBrushingToggle> timedBrushingToggle_{this};
    engine::Injected<GlobalFlavourProvider> flavours_{this};
};

ZORBEL_QML_TYPE(NoToothbrushScreenPresenter);

} // namespace Zorbel::Dashboard

#include "NoToothbrushScreen.moc"
