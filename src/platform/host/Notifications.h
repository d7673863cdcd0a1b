#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace host {

struct NotificationChannel {
    enum class Importance { Low = 2, Default = 3, High = 4 };

    QString id;
    QString name;
    QString description;
    Importance importance = Importance::Default;
};

struct Notification {
    int id = 0;
    QString channel;
    QString title;
    QString text;
    QString icon;
    QDateTime fireTime;
    bool repeatsDaily = false;

    bool operator==(const Notification&) const = default;
};

/// The device's local notifications.
class INotifications {
public:
    virtual ~INotifications() = default;

    /// Does nothing if a channel of that id exists.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Replaces any notification of the same id.
    virtual void Schedule(const Notification& notification) = 0;
    virtual void Cancel(int id) = 0;
    /// When the notification of that id is due, if one is scheduled: a phone finds a pending one by its id.
    virtual std::optional<QDateTime> FireTimeOf(int id) const = 0;
};

} // namespace host
