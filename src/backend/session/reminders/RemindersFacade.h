/*
 * Declares the reminder store that answers from the database, with the on-or-off answer cached in
 * an observable property.
 */
#pragma once

#include "backend/session/IRemindersFacade.h"

namespace Vantrel {

class IBackendDB;

/// Keeps one reminder per type in the local database.
class RemindersFacade final : public IRemindersFacade {
public:
    explicit RemindersFacade(IBackendDB& database);

    const rx::ReadOnlyReactiveProperty<bool>& IsAnyDailyReminderActive() const override { return anyActive_; }
    void Save(const QDateTime& time, NotificationType type, bool active,
              const std::function<void()>& alongside = {}) override;
    std::vector<DailyReminder> Reminders() const override;

private:
    void UpdateAnyActive();

    IBackendDB& database_;
    // Must be recomputed after a write to the collection; false when there are no reminders.
    rx::ReactiveProperty<bool> anyActive_;
};

} // namespace Vantrel
