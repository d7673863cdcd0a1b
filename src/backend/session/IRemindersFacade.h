#pragma once

#include "backend/transport/account/NotificationType.h"
#include "platform/rx/ReactiveProperty.h"

#include <QDateTime>
#include <functional>
#include <vector>

namespace Vantrel {

struct DailyReminder {
    NotificationType type = NotificationType::Morning;
    QDateTime time; ///< Its hour and minute count.
    bool active = false;

    bool operator==(const DailyReminder&) const = default;
};

/// The account's reminder settings, kept on this device until the logout. Scheduling them is up to the caller.
class IRemindersFacade {
public:
    virtual ~IRemindersFacade() = default;

    virtual const rx::ReadOnlyReactiveProperty<bool>& IsAnyDailyReminderActive() const = 0;
    /// Replaces the reminder of that type, together with `alongside`, which schedules it: the record is kept only if
    /// `alongside` returns, and is not kept if the record cannot be.
    virtual void Save(const QDateTime& time, NotificationType type, bool active,
                      const std::function<void()>& alongside = {}) = 0;
    virtual std::vector<DailyReminder> Reminders() const = 0;
};

} // namespace Vantrel
