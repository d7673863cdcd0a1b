/*
 * Turns reminder requests into calls on the host's notification service or, in the editor variant,
 * into log lines. Constructing the Android scheduler registers the channel that its notifications
 * name later. Scheduling, cancelling and looking up form the platform number from id and profile
 * in the same way, so the same pair reaches the same notification. A daily request has its first
 * firing worked out from the injected clock, while a one-off time goes through as given.
 */
#include "foundation/notifications/NotificationScheduler.h"

#include "foundation/logging/Logger.h"
#include "foundation/preferences/Toggles.h"
#include "foundation/text/Format.h"
#include "platform/engine/time/Clock.h"
#include "platform/host/Notifications.h"
#include "platform/host/Permissions.h"

#include <QLocale>

namespace Vantrel {
namespace {

constexpr auto kChannel = "ZorbelReminders";
constexpr auto kIcon = AppFlavourToggle::BuildFlavour() == AppFlavour::PipsoKids ? "icon_pipso" : "icon_zorbel";
constexpr auto kLogTag = "Notification";

/// Wraps around for a large profile id.
int PlatformId(int id, int profileId) {
    // The id takes the last decimal digit and the profile those before it: id 5 of profile 42
    // gives 425. An id of 10 or more would run into the next profile's numbers. The sum is
    // unsigned because signed overflow is undefined.
    return static_cast<int>(static_cast<unsigned>(id) + static_cast<unsigned>(profileId) * 10U);
}

QDateTime NextOccurrence(QTime time, const QDateTime& now) {
    // Seconds and milliseconds are taken from now, so the comparison is between whole minutes. The
    // current minute does not count as ahead: at 10:15:42 a reminder for 10:15 waits until
    // tomorrow, while one for 10:16 fires today at 10:16:42.
    const QTime timeOfDay(time.hour(), time.minute(), now.time().second(), now.time().msec());
    return {now.date().addDays(timeOfDay > now.time() ? 0 : 1), timeOfDay};
}

} // namespace

AndroidNotificationScheduler::AndroidNotificationScheduler(host::INotifications& notifications,
                                                           host::IPermissions& permissions, engine::Clock& clock)
    : notifications_(notifications), permissions_(permissions), clock_(clock) {
    notifications_.RegisterChannel(
        {kChannel, "Default Channel", "Generic notifications", host::NotificationChannel::Importance::High});
}

void AndroidNotificationScheduler::ScheduleNotification(int id, const QString& title, const QString& text,
                                                        const QDateTime& time, bool isDaily, int profileId) {
    notifications_.Schedule({.id = PlatformId(id, profileId),
                             .channel = kChannel,
                             .title = title,
                             .text = text,
                             .icon = kIcon,
                             .fireTime = isDaily ? NextOccurrence(time.time(), clock_.Now()) : time,
                             .repeatsDaily = isDaily});
}

void AndroidNotificationScheduler::CancelNotification(int id, int profileId) {
    notifications_.Cancel(PlatformId(id, profileId));
}

std::optional<QDateTime> AndroidNotificationScheduler::ScheduledTime(int id, int profileId) const {
    return notifications_.FireTimeOf(PlatformId(id, profileId));
}

bool AndroidNotificationScheduler::HasPermission() const {
    return permissions_.IsGranted(host::Permission::Notifications);
}

void EditorNotificationScheduler::ScheduleNotification(int, const QString&, const QString&, const QDateTime& time,
                                                       bool isDaily, int) {
    const QString format = isDaily ? "Scheduled notification for {0} each day" : "Scheduled notification for {0}";
    logger_.LogDebug(kLogTag, Format(format, {QLocale().toString(time, QLocale::ShortFormat)}));
}

void EditorNotificationScheduler::CancelNotification(int, int) {
    logger_.LogDebug(kLogTag, "Canceled older notification");
}

void EditorNotificationScheduler::RequestPermission() {
    logger_.LogDebug(kLogTag, "Requested notification permission");
}

} // namespace Vantrel
