/*
 * Lists the daily reminders and leaves their editing to the rows, for which it binds a line
 * controller. The screen's own controller handles nothing but the way back.
 */
#include "core/variants/Flavours.h"
#include "dashboard/shell/ScreenController.h"
#include "dashboard/shell/ScreenPresenter.h"
#include "foundation/localization/Language.h"
#include "foundation/notifications/NotificationScheduler.h"
#include "ui/reminders/ReminderLineController.h"
#include "ui/reminders/ReminderList.h"

namespace Zorbel::Dashboard {

// Keeps the presenter apart from the concrete controller, so that the analytics decorator can
// stand between them.
class IRemindersScreenController : public IParentalDashboardScreenController {
public:
    virtual void GoBackToSettings() = 0;
};

namespace {

using enum ParentalDashboardAnalyticsEvent;
using ParentalReminderLineAnalyticsDecorator = ReminderLineAnalyticsDecorator<ParentalDashboardAnalyticsEvent>;

class RemindersScreenController final : public ParentalDashboardScreenController<IRemindersScreenController> {
public:
    using ParentalDashboardScreenController::ParentalDashboardScreenController;
    // Despite the name, this asks for the previous screen and not for a fixed one.
    void GoBackToSettings() override { RequestPreviousScreen(); }
};

class RemindersScreenAnalyticsDecorator final : public ScreenAnalyticsDecorator<IRemindersScreenController> {
public:
    using ScreenAnalyticsDecorator::ScreenAnalyticsDecorator;
    void GoBackToSettings() override { Logged(ScreenEngagement_GoBackToSettings).GoBackToSettings(); }
};

} // namespace

/// A row for each daily reminder. The rows save and schedule what the parent changes.
class RemindersScreenPresenter : public ParentalDashboardScreenPresenter<IRemindersScreenController> {
    Q_OBJECT
    ZORBEL_PROPERTY(Zorbel::ReminderList*, reminderList)

    void Install(di::Container& container) override {
        InstallController<RemindersScreenController, RemindersScreenAnalyticsDecorator>(container);
        container.Bind<ReminderLineController>().As<IReminderLineController>();
        // The rows' controller gets a decorator of its own, typed on the dashboard's events, so an
        // edit made from this screen is logged as a dashboard event. It wraps the binding made
        // just above.
        container.Decorate<IReminderLineController, ParentalReminderLineAnalyticsDecorator>(
            ScreenEngagement_EditReminder);
    }

    void SetupNavigationTrigger() override {
        On(&DashboardScreen::backClicked, [this] { controller_->GoBackToSettings(); });
        // The list is filled after the base class and Install have had their turn, because the
        // controller and the facade are injected.
        reminderList()->Fill(remindersFacade_->Reminders(), false);
    }

    engine::Injected<Vantrel::IRemindersFacade> remindersFacade_{this};
};
ZORBEL_QML_TYPE(RemindersScreenPresenter);

} // namespace Zorbel::Dashboard

#include "RemindersScreen.moc"
