/*
 * Stores reminders as records keyed by type and keeps a flag telling whether one of them is on.
 * The flag is derived: the constructor and Save recompute it from the database, not from the
 * arguments.
 */
#include "backend/session/reminders/RemindersFacade.h"

#include "backend/transport/database/IBackendDB.h"

#include <algorithm>

namespace Vantrel {
namespace {

struct ReminderRecord {
    static constexpr char kCollection[] = "DailyReminder";
    static constexpr char kKey[] = "Type";

    int type = 0;
    QDateTime time;
    bool active = false;

    void Fields(auto& field) {
        field(kKey, type);
        field("Time", time);
        field("Active", active);
    }
};

} // namespace

RemindersFacade::RemindersFacade(IBackendDB& database) : database_(database) {
    UpdateAnyActive();
}

// What follows from whether any is on is scheduled with it.
void RemindersFacade::Save(const QDateTime& time, NotificationType type, bool active,
                           const std::function<void()>& alongside) {
    try {
        // The flag is updated before alongside runs, so the callback already sees the new state.
        // If it throws, the save fails with it.
        database_.Transaction([&] {
            database_.SaveInCollection(ReminderRecord{static_cast<int>(type), time, active}, ReminderRecord::kKey);
            UpdateAnyActive();
            if (alongside)
                alongside();
        });
    } catch (...) {
        // The flag may already show the failed save, so it is read again from the database.
        UpdateAnyActive();
        throw;
    }
}

std::vector<DailyReminder> RemindersFacade::Reminders() const {
    std::vector<DailyReminder> reminders;
    // The names bind by position and must follow the order of the record's members.
    for (const auto& [type, time, active] : database_.GetCollection<ReminderRecord>())
        reminders.push_back({static_cast<NotificationType>(type), time, active});
    return reminders;
}

void RemindersFacade::UpdateAnyActive() {
    anyActive_.Set(std::ranges::any_of(Reminders(), &DailyReminder::active));
}

} // namespace Vantrel
