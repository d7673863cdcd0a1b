#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace engine {
class Clock;
}
namespace host {
class INotifications;
class IPermissions;
} // namespace host

namespace Vantrel {

class ILogger;

/// Schedules the local reminders. A reminder is known by its `id`, below 10, and its profile; 0 is the whole account.
class INotificationScheduler {
public:
    virtual ~INotificationScheduler() = default;

    /// A daily notification takes only the hour and minute from `time`.
    virtual void ScheduleNotification(int id, const QString& title, const QString& text, const QDateTime& time,
                                      bool isDaily, int profileId) = 0;
    virtual void CancelNotification(int id, int profileId) = 0;
    /// When the reminder is due, if one is scheduled.
    virtual std::optional<QDateTime> ScheduledTime(int id, int profileId) const = 0;
    virtual bool HasPermission() const = 0;
    virtual void RequestPermission() = 0;
};

/// Schedules through the device's notification service, on one channel.
class AndroidNotificationScheduler : public INotificationScheduler {
public:
    AndroidNotificationScheduler(host::INotifications& notifications, host::IPermissions& permissions,
                                 engine::Clock& clock);

    void ScheduleNotification(int id, const QString& title, const QString& text, const QDateTime& time, bool isDaily,
                              int profileId) override;
    void CancelNotification(int id, int profileId) override;
    std::optional<QDateTime> ScheduledTime(int id, int profileId) const override;
    bool HasPermission() const override;
    /// The device has no prompt for this: notifications are switched on in its settings.
    void RequestPermission() override {}

private:
    host::INotifications& notifications_;
    host::IPermissions& permissions_;
    engine::Clock& clock_;
};

/// Only logs what it is asked to do.
class EditorNotificationScheduler : public INotificationScheduler {
public:
    explicit EditorNotificationScheduler(ILogger& logger) : logger_(logger) {}

    void ScheduleNotification(int id, const QString& title, const QString& text, const QDateTime& time, bool isDaily,
                              int profileId) override;
    void CancelNotification(int id, int profileId) override;
    std::optional<QDateTime> ScheduledTime(int, int) const override { return std::nullopt; }
    bool HasPermission() const override { return true; }
    void RequestPermission() override;

private:
    ILogger& logger_;
};

} // namespace Vantrel
