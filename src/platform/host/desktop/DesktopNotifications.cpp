#include "platform/host/desktop/DesktopNotifications.h"

#include "platform/data/Json.h"
#include "platform/host/Permissions.h"
#include "platform/host/PrivateFile.h"

#include <QFile>
#include <QProcess>

namespace host {
namespace {

struct StoredNotification : Notification {
    qint64 fireTimeMs = 0;
    DATA_FIELDS(id, channel, title, text, icon, fireTimeMs, repeatsDaily)
};

} // namespace

DesktopNotifications::DesktopNotifications(QString path, const IPermissions& permissions, Mode mode,
                                           engine::Storage* storage)
    : path_(std::move(path)), permissions_(permissions), mode_(mode), storage_(storage) {
    if (!QFile::exists(path_))
        return;
    try {
        for (auto& stored : data::FromJson<std::vector<StoredNotification>>(data::ReadJsonFile(path_))) {
            stored.fireTime = QDateTime::fromMSecsSinceEpoch(stored.fireTimeMs);
            scheduled_[stored.id] = stored;
        }
    } catch (const std::runtime_error&) {
        SetAside(path_);
    }
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    channels_.try_emplace(channel.id, channel);
}

void DesktopNotifications::Schedule(const Notification& notification) {
    auto changed = scheduled_;
    changed[notification.id] = notification;
    Save(std::move(changed));
}

void DesktopNotifications::Cancel(int id) {
    auto changed = scheduled_;
    if (changed.erase(id))
        Save(std::move(changed));
}

void DesktopNotifications::DeliverDue(const QDateTime& now) {
    std::vector<Notification> due;
    for (const auto& [id, notification] : scheduled_) {
        if (notification.fireTime <= now)
            due.push_back(notification);
    }
    for (Notification& notification : due) {
        if (permissions_.IsGranted(Permission::Notifications))
            Show(notification);
        if (notification.repeatsDaily) {
            while (notification.fireTime.isValid() && notification.fireTime <= now)
                notification.fireTime = notification.fireTime.addDays(1);
            Schedule(notification);
        } else {
            Cancel(notification.id);
        }
        // Shown is shown, written or not: one that the disk had no room to move on is not due again while the game
        // runs. The next start, which reads the file, shows it once more.
        if (notification.repeatsDaily)
            scheduled_[notification.id] = notification;
        else
            scheduled_.erase(notification.id);
    }
}

void DesktopNotifications::Show(const Notification& notification) {
    shown_.push_back(notification);
    if (mode_ == Mode::Headless)
        return;
    const bool quiet = channels_[notification.channel].importance == NotificationChannel::Importance::Low;
    // The desktop reads the body as markup, and a child's name may hold anything.
    QProcess::startDetached("notify-send", {"--urgency", quiet ? "low" : "normal", "--icon", notification.icon, "--",
                                            notification.title, notification.text.toHtmlEscaped()});
}

void DesktopNotifications::Save(std::map<int, Notification> changed) {
    std::vector<StoredNotification> stored;
    for (const auto& [id, notification] : changed)
        stored.push_back({notification, notification.fireTime.toMSecsSinceEpoch()});
    if (WritePrivateFile(path_, data::Dump(data::Json(stored), 2), storage_))
        scheduled_ = std::move(changed);
}

} // namespace host
