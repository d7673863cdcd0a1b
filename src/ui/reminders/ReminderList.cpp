/*
 * Builds a row for each daily reminder and carries the parent's changes to the controller. Fill
 * chooses the starting value and Setup shows it, saves it and only then listens to the row. From
 * there the switch and the popup both go through Change, which replaces `reminder_` and the shown
 * time only if the change could be kept.
 */
#include "ui/reminders/ReminderList.h"

#include "core/locale/LocaleDateTimeFormatter.h"
#include "core/popups/PopupFactory.h"
#include "platform/engine/time/Clock.h"
#include "ui/errors/StorageFullNotice.h"
#include "ui/forms/Fields.h"
#include "ui/reminders/ReminderDefinitions.h"
#include "ui/reminders/ReminderLineController.h"
#include "ui/reminders/RemindersPopup.h"

namespace Zorbel {

/// One reminder: a switch, and a time that a tap on the row lets the parent change.
class ReminderLinePresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(Zorbel::RadioButton*, radioButton)
    /// The name of the `NotificationType`.
    ZORBEL_PROPERTY(QString, kind)
    ZORBEL_PROPERTY(QString, labelId)
    ZORBEL_PROPERTY(QString, time)

public:
    // To be called once for a row, as each call adds another tap handler and another subscription
    // to the switch. The save made here passes no `schedule`, so setting up a row, even an active
    // one, does not touch its notification.
    void Setup(const Vantrel::DailyReminder& reminder, const ReminderDefinition& definition) {
        reminder_ = reminder;
        kind.Set(data::EnumName(reminder.type));
        labelId.Set(definition.localizationId);
        radioButton()->SetValue(reminder.active);
        time.Set(formatter_->GetShortTime(reminder_.time));
        // A list that cannot be saved is still shown whole.
        storage_->Keeps(this, FamilyChange::Reminder,
                        [this] { controller_->Save(reminder_.time, reminder_.type, reminder_.active, {}); });

        // The definition is copied, because the reference belongs to a map that lives only as long
        // as the loop in Fill.
        On(&ReminderLinePresenter::clicked, [this, definition] { OpenPopup(definition); });
        // The first value is the state set above, not a change by the parent, and is skipped.
        radioButton()->State().Skip(1).Subscribe(Life(), [this](bool active) {
            // After a failed save, Change resets the switch, which arrives here as the value
            // already held. Without this check it would be saved once more.
            if (active == reminder_.active)
                return; // Put back.
            // The callback runs before `reminder_` is replaced, so the new state has to be passed
            // along; the time is the same in both.
            Change({reminder_.type, reminder_.time, active},
                   [this, active] { controller_->ChangeNotificationState(reminder_.type, active, reminder_.time); });
        });
    }

Q_SIGNALS:
    void clicked();

private:
    void OpenPopup(const ReminderDefinition& definition) {
        auto& popup = popups_->Create<RemindersPopup>(RemindersPopup::kBlueprint, this);
        popup.SetId(definition.localizationId);
        popup.SetFormsValue(reminder_.time, {QVariant::fromValue(definition)});
        // Here the time is new and the state is read from `reminder_`, so a reminder that is off
        // stays off and only its record changes.
        popup.SetPrimary([this](const QDateTime& chosen) {
            Change({reminder_.type, chosen, reminder_.active},
                   [this, chosen] { controller_->EditNotificationTime(reminder_.type, reminder_.active, chosen); });
        });
    }

    /// Schedules and saves `changed` as one change. A reminder that the phone could not keep is neither shown nor left
    /// half set, so that none is believed set that never comes.
    void Change(const Vantrel::DailyReminder& changed, const std::function<void()>& schedule) {
        // The lambda refers to `changed` and `schedule` directly, which works because the result
        // is known, and the lambda done with, before this call returns.
        if (storage_->Keeps(this, FamilyChange::Reminder,
                            [&] { controller_->Save(changed.time, changed.type, changed.active, schedule); })) {
            reminder_ = changed;
            time.Set(formatter_->GetShortTime(reminder_.time));
        } else {
            // The shown time is not changed before a save succeeds, so only the switch, which the
            // parent may have turned already, has to go back.
            radioButton()->SetValue(reminder_.active);
        }
    }

    // The last value taken over, which a failed change falls back to.
    Vantrel::DailyReminder reminder_;
    engine::Injected<IReminderLineController> controller_{this};
    engine::Injected<IPopupFactory> popups_{this};
    engine::Injected<ILocaleDateTimeFormatter> formatter_{this};
    engine::Injected<StorageFullNotice> storage_{this};
};
ZORBEL_QML_TYPE(ReminderLinePresenter);
ZORBEL_QML_TYPE_AS(ReminderList, "ReminderListBase");

void ReminderList::Fill(const std::vector<Vantrel::DailyReminder>& known, bool activeByDefault) {
    // Only reminders that are not yet known get today's date; the others keep the one they came
    // with.
    const QDate today = Scope().Resolve<engine::Clock>().Now().date();
    for (const auto& [type, definition] : DailyReminders()) {
        // If a kind is listed twice, the first entry counts.
        const auto found = std::ranges::find(known, type, &Vantrel::DailyReminder::type);
        // An unknown noon reminder, for example, starts today at 13:00.
        const Vantrel::DailyReminder fresh{type, QDateTime(today, definition.defaultTime), activeByDefault};
        Instantiate("ui/reminders/ReminderLine.qml", remindersGroup())
            .Find<ReminderLinePresenter>()
            ->Setup(found != known.end() ? *found : fresh, definition);
    }
}

} // namespace Zorbel

#include "ReminderList.moc"
