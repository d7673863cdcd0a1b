/*
 * Turns changes of a reminder into notifications on the device and keeps them in step with the
 * stored record. Save hands the facade a callback that first runs the caller's `schedule`, which
 * comes back to one of the two notification methods, and then stages the storage. The number of
 * the notification type is the id throughout, so a cancel finds what was scheduled for the same
 * kind.
 */
#include "ui/reminders/ReminderLineController.h"

#include "backend/session/IRemindersFacade.h"
#include "core/variants/Flavours.h"
#include "foundation/localization/Language.h"
#include "foundation/notifications/NotificationScheduler.h"
#include "platform/engine/storage/Storage.h"
#include "ui/reminders/ReminderDefinitions.h"

namespace Zorbel {
namespace {

constexpr int kWholeAccount = 0;

} // namespace

// The name and the translated text are read once, here, so a later change of language does not
// reach an existing controller.
ReminderLineController::ReminderLineController(Vantrel::INotificationScheduler& scheduler,
                                               Vantrel::IRemindersFacade& remindersFacade,
                                               const Vantrel::ICurrentLanguageProvider& languages,
                                               const GlobalFlavourProvider& flavours, engine::Storage& storage)
    : scheduler_(scheduler), remindersFacade_(remindersFacade), storage_(storage),
      applicationName_(flavours.Flavour().applicationName),
      notificationBody_(languages.GetTranslation(kReminderTextId)) {}

void ReminderLineController::EditNotificationTime(Vantrel::NotificationType type, bool isActive,
                                                  const QDateTime& time) {
    // A reminder that is off has no notification to move; its new time is only saved.
    if (!isActive)
        return;
    // Both calls use the same id, so the cancel has to come first or it would remove the new
    // notification.
    ChangeNotificationState(type, false, time);
    ChangeNotificationState(type, true, time);
}

void ReminderLineController::ChangeNotificationState(Vantrel::NotificationType type, bool isActive,
                                                     const QDateTime& time) {
    const int id = static_cast<int>(type);
    if (isActive)
        scheduler_.ScheduleNotification(id, applicationName_, notificationBody_, time, true, kWholeAccount);
    else
        scheduler_.CancelNotification(id, kWholeAccount);
}

// The device's notifications are written beside their file inside the record's transaction, and put in its place
// once the record is kept: whichever of the two the disk refuses, neither is changed.
void ReminderLineController::Save(const QDateTime& time, Vantrel::NotificationType type, bool active,
                                  const std::function<void()>& schedule) {
    // The callback holds references to the arguments, so it may only run while this call lasts.
    // Without a `schedule` the record is saved all the same.
    remindersFacade_.Save(time, type, active, [&] {
        if (schedule)
            schedule();
        // Staged last, so that it includes what `schedule` has just changed.
        storage_.Stage();
    });
}

} // namespace Zorbel
