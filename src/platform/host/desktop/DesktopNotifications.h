#pragma once

#include "platform/host/Notifications.h"
#include "platform/host/desktop/DesktopLinks.h"

#include "platform/engine/storage/Storage.h"
#include "platform/rx/Lifetime.h"

#include <QObject>
#include <QThreadPool>
#include <map>
#include <vector>

namespace host {

class IPermissions;

/// Keeps the scheduled notifications in a file and shows them on the desktop while the game runs. A change that cannot
/// be written is not made, so that what is scheduled is what the next start finds.
///
/// The changes of one turn of the event loop, however many, are one write at its end, or sooner when `storage` is
/// asked whether they were kept; a thread of its own syncs it to the disk, so that no frame waits for the disk. A write
/// that fails undoes every change that it held.
class DesktopNotifications : public INotifications {
public:
    DesktopNotifications(QString path, const IPermissions& permissions, Mode mode, engine::Storage* storage = nullptr);
    /// Writes what is left to write, and waits for its syncs.
    ~DesktopNotifications() override;

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const Notification& notification) override;
    void Cancel(int id) override;
    std::optional<QDateTime> FireTimeOf(int id) const override;

    /// Shows what has fallen due, once however many days were missed. Without the permission it passes unseen.
    void DeliverDue(const QDateTime& now);

    /// By id.
    const std::map<int, Notification>& Scheduled() const { return scheduled_; }
    const std::vector<Notification>& Shown() const { return shown_; }

private:
    void Show(const Notification& notification);
    /// Holds `changed` in place of `scheduled_` and writes it at the end of the turn.
    void Save(std::map<int, Notification> changed);
    /// Writes what is scheduled, once, or goes back to what was written.
    void Write();
    /// The same in two steps, for a change that spans the database too: nothing while nothing is left to write.
    std::optional<engine::Storage::Staged> Stage();

    QString path_;
    const IPermissions& permissions_;
    Mode mode_;
    engine::Storage* storage_;
    std::map<QString, NotificationChannel> channels_;
    std::map<int, Notification> scheduled_;
    /// What the game goes back to when a write fails: what the file holds, with the notifications shown since moved on.
    std::map<int, Notification> written_;
    std::vector<Notification> shown_;
    bool unwritten_ = false;
    QObject turn_;
    QThreadPool syncing_;
    rx::Subscription gathering_;
};

} // namespace host
