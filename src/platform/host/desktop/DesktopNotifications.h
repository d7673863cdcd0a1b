#pragma once

#include "platform/host/Notifications.h"
#include "platform/host/desktop/DesktopLinks.h"

#include <map>
#include <vector>

namespace engine {
class Storage;
}

namespace host {

class IPermissions;

/// Keeps the scheduled notifications in a file and shows them on the desktop while the game runs. A change that cannot
/// be written is not made, so that what is scheduled is what the next start finds.
class DesktopNotifications : public INotifications {
public:
    DesktopNotifications(QString path, const IPermissions& permissions, Mode mode, engine::Storage* storage = nullptr);

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const Notification& notification) override;
    void Cancel(int id) override;

    /// Shows what has fallen due, once however many days were missed. Without the permission it passes unseen.
    void DeliverDue(const QDateTime& now);

    /// By id.
    const std::map<int, Notification>& Scheduled() const { return scheduled_; }
    const std::vector<Notification>& Shown() const { return shown_; }

private:
    void Show(const Notification& notification);
    /// Writes `changed` in place of `scheduled_`, and keeps it there only if it was written.
    void Save(std::map<int, Notification> changed);

    QString path_;
    const IPermissions& permissions_;
    Mode mode_;
    engine::Storage* storage_;
    std::map<QString, NotificationChannel> channels_;
    std::map<int, Notification> scheduled_;
    std::vector<Notification> shown_;
};

} // namespace host
