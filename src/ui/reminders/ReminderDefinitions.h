#pragma once

#include "backend/transport/account/NotificationType.h"
#include "core/notifications/GameNotifications.h"
#include "foundation/tables/ScriptableDictionary.h"

#include <QMetaType>
#include <QTime>

namespace Zorbel {

/// One kind of daily reminder, and the times it may be set to.
struct ReminderDefinition {
    /// Both ends are offered.
    struct Options {
        int first = 0;
        int last = 0;
    };

    QString localizationId;
    QTime defaultTime;
    Options hoursOptions{0, 23};
    Options minutesOptions{0, 59};
};

using RemindersMap = Vantrel::ScriptableDictionary<Vantrel::NotificationType, ReminderDefinition>;

/// Morning, noon and evening.
inline RemindersMap DailyReminders() {
    using enum Vantrel::NotificationType;
    return {
        {Morning, {"reminders/morning", QTime(7, 30), {5, 11}}},
        {Noon, {"reminders/noon", QTime(13, 0), {11, 16}}},
        {Evening, {"reminders/evening", QTime(19, 30), {17, 23}}},
    };
}

} // namespace Zorbel

Q_DECLARE_METATYPE(Zorbel::ReminderDefinition)
