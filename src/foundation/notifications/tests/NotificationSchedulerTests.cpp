/*
 * Checks when daily reminders first fire, and under which number each profile's reminder is kept,
 * by reading the device's table of scheduled notifications.
 */
#include "foundation/notifications/NotificationScheduler.h"
#include "platform/host/tests/HostFixture.h"

namespace Vantrel {
namespace {

struct NotificationSchedulerTest : host::HostFixture {
    AndroidNotificationScheduler scheduler{device->notifications, device->device, clock};
    const std::map<int, host::Notification>& scheduled = device->notifications.Scheduled();
};

TEST_F(NotificationSchedulerTest, ADailyReminderFirstFiresAtTheNextSuchMinute) {
    // The year 2001 passed in below shows that the date plays no part. The 42 seconds come from
    // the clock, and a minute no longer ahead moves to the next day.
    const std::pair<QTime, QDateTime> cases[] = {{{18, 30}, {{2026, 3, 2}, {18, 30, 42}}},
                                                 {{10, 15}, {{2026, 3, 3}, {10, 15, 42}}},
                                                 {{7, 0}, {{2026, 3, 3}, {7, 0, 42}}}};
    for (const auto& [time, first] : cases) {
        scheduler.ScheduleNotification(2, "title", "text", {{2001, 1, 1}, time}, true, 0);
        EXPECT_EQ(scheduled.at(2).fireTime, first);
        EXPECT_TRUE(scheduled.at(2).repeatsDaily);
    }
}

TEST_F(NotificationSchedulerTest, EachProfileHasItsOwnNotification) {
    const QDateTime time = clock.Now().addMonths(3);
    scheduler.ScheduleNotification(5, "title", "text", time, false, 42);
    scheduler.ScheduleNotification(5, "title", "text", time, false, 2147483647);
    EXPECT_EQ(scheduled.at(425).fireTime, time);
    scheduler.CancelNotification(5, 42);
    ASSERT_EQ(scheduled.size(), 1);
    // Ten times 2147483647 wraps to -10 in 32 bits, and id 5 makes that -5.
    EXPECT_EQ(scheduled.begin()->first, -5);
}

} // namespace
} // namespace Vantrel
