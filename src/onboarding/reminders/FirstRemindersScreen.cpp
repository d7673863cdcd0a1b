/*
 * Lets the user choose daily reminders before there is an account, keeping the choices in the
 * onboarding state. The list's lines save through IReminderLineController, bound here to a version
 * that writes to that state and wrapped in an analytics decorator. When the screen starts again,
 * the list is filled from the same state.
 */
#include "core/variants/Flavours.h"
#include "foundation/localization/Language.h"
#include "onboarding/flow/OnboardingControllerState.h"
#include "onboarding/flow/StepPresenter.h"
#include "ui/reminders/ReminderDefinitions.h"
#include "ui/reminders/ReminderLineController.h"
#include "ui/reminders/ReminderList.h"

namespace Zorbel::Onboarding {
namespace {

/// Only records: nothing is scheduled before the account exists.
class OnboardingReminderLineController : public IReminderLineController {
public:
    // Title and text are taken once, on construction, so reminders saved later carry the language
    // and flavour of that moment.
    OnboardingReminderLineController(const Vantrel::ICurrentLanguageProvider& languages,
                                     const GlobalFlavourProvider& flavours, OnboardingControllerState& state)
        : state_(state), title_(flavours.Flavour().applicationName), text_(languages.GetTranslation(kReminderTextId)) {}

    void EditNotificationTime(Vantrel::NotificationType, bool, const QDateTime&) override {}
    void ChangeNotificationState(Vantrel::NotificationType, bool, const QDateTime&) override {}
    void Save(const QDateTime& time, Vantrel::NotificationType type, bool active,
              const std::function<void()>&) override {
        // Keyed by type, so saving the same type again replaces the earlier time and state. An
        // inactive reminder is stored too, which is how a switched-off line is still off on coming
        // back.
        state_.reminders[type] = {title_, text_, time, active};
    }

private:
    OnboardingControllerState& state_;
    QString title_;
    QString text_;
};

} // namespace

/// Offers the daily reminders: all on at first, and as they were left on coming back.
class FirstRemindersPresenter : public StepPresenter {
    Q_OBJECT
    ZORBEL_PROPERTY(Zorbel::ReminderList*, list)

public:
    FirstRemindersPresenter() : StepPresenter(OnboardingAnalyticsEvent::ScreenEngagement_SaveReminders) {}

private:
    void Install(di::Container& container) override {
        // The base's bindings are added first, as the override would otherwise hide them.
        StepPresenter::Install(container);
        container.Bind<OnboardingReminderLineController>().As<IReminderLineController>();
        container.Decorate<IReminderLineController, ReminderLineAnalyticsDecorator<OnboardingAnalyticsEvent>>(
            OnboardingAnalyticsEvent::ScreenEngagement_EditReminder);
    }

    void Start() override {
        // Empty until something has been saved. If one reminder was saved at 08:00 and switched
        // off, a single entry with that time and active false is passed on.
        std::vector<Vantrel::DailyReminder> recorded;
        for (const auto& [type, reminder] : state_->reminders)
            recorded.push_back({type, reminder.time, reminder.active});
        list()->Fill(recorded, true);
    }

    engine::Injected<OnboardingControllerState> state_{this};
};
ZORBEL_QML_TYPE(FirstRemindersPresenter);

} // namespace Zorbel::Onboarding

#include "FirstRemindersScreen.moc"
