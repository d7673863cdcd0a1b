/*
 * Keeps the scheduled notifications in memory, saves them as JSON and shows those that fall due.
 * Schedule and Cancel hand a changed copy to Save, which queues one Write for the turn; Stage
 * prepares the file, and the outcome either moves `written_` forward or takes `scheduled_` back to
 * it. The storage can call Write and Stage itself, so the `unwritten_` flag decides whether there
 * is work left.
 */
#include "platform/host/desktop/DesktopNotifications.h"

#include "platform/data/Json.h"
#include "platform/engine/storage/Storage.h"
#include "platform/host/Permissions.h"
#include "platform/host/PrivateFile.h"

#include <QFile>
#include <QProcess>

namespace host {
namespace {

// The form in the file, with the fire time as milliseconds since the epoch. Storing it in the map
// keeps only the Notification part, so `fireTime` has to be set from the number first.
struct StoredNotification : Notification {
    qint64 fireTimeMs = 0;
    DATA_FIELDS(id, channel, title, text, icon, fireTimeMs, repeatsDaily)
};

} // namespace

DesktopNotifications::DesktopNotifications(QString path, const IPermissions& permissions, Mode mode,
                                           engine::Storage* storage)
    : path_(std::move(path)), permissions_(permissions), mode_(mode), storage_(storage) {
    // One at a time: each syncs whatever file the last write left.
    syncing_.setMaxThreadCount(1);
    if (storage_)
        gathering_ = storage_->Gathers([this] { Write(); }, [this] { return Stage(); });
    if (!QFile::exists(path_))
        return;
    try {
        for (auto& stored : data::FromJson<std::vector<StoredNotification>>(data::ReadJsonFile(path_))) {
            stored.fireTime = QDateTime::fromMSecsSinceEpoch(stored.fireTimeMs);
            scheduled_[stored.id] = stored;
        }
        written_ = scheduled_;
    } catch (const std::runtime_error&) {
        // The list is parsed whole before the loop fills the map, so an unreadable file leaves
        // nothing scheduled.
        SetAside(path_);
    }
}

DesktopNotifications::~DesktopNotifications() {
    // Write comes first because it may queue a last sync, which the wait then covers.
    Write();
    syncing_.waitForDone();
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    // The first registration of an id stays; later ones are ignored.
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

std::optional<QDateTime> DesktopNotifications::FireTimeOf(int id) const {
    const auto found = scheduled_.find(id);
    return found == scheduled_.end() ? std::nullopt : std::optional(found->second.fireTime);
}

void DesktopNotifications::DeliverDue(const QDateTime& now) {
    // Copies are collected first, because Schedule and Cancel replace the map that this loop walks
    // through.
    std::vector<Notification> due;
    for (const auto& [id, notification] : scheduled_) {
        if (notification.fireTime <= now)
            due.push_back(notification);
    }
    for (Notification& notification : due) {
        if (permissions_.IsGranted(Permission::Notifications))
            Show(notification);
        if (notification.repeatsDaily) {
            // Due on Monday at 18:00 and seen on Thursday at 09:00, it is shown once and moves
            // three days, to Thursday at 18:00. An invalid time stays invalid however many days
            // are added, so without the check the loop might never end.
            while (notification.fireTime.isValid() && notification.fireTime <= now)
                notification.fireTime = notification.fireTime.addDays(1);
            Schedule(notification);
        } else {
            Cancel(notification.id);
        }
        // Shown is shown, written or not: one that the disk had no room to move on is not due again while the game
        // runs. The next start, which reads the file, shows it once more.
        for (auto* held : {&scheduled_, &written_}) {
            if (notification.repeatsDaily)
                (*held)[notification.id] = notification;
            else
                held->erase(notification.id);
        }
    }
}

void DesktopNotifications::Show(const Notification& notification) {
    shown_.push_back(notification);
    if (mode_ == Mode::Headless)
        return;
    // The lookup adds a default entry for a channel that was never registered.
    const bool quiet = channels_[notification.channel].importance == NotificationChannel::Importance::Low;
    // The desktop reads the body as markup, and a child's name may hold anything.
    QProcess::startDetached("notify-send", {"--urgency", quiet ? "low" : "normal", "--icon", notification.icon, "--",
                                            notification.title, notification.text.toHtmlEscaped()});
}

void DesktopNotifications::Save(std::map<int, Notification> changed) {
    if (changed == scheduled_)
        return;
    scheduled_ = std::move(changed);
    // Only the change that sets the flag queues a Write: three changes in a row cause one, which
    // saves all three. If the storage has staged them by then, the queued Write finds nothing to
    // do.
    if (!std::exchange(unwritten_, true))
        QMetaObject::invokeMethod(
            &turn_, [this] { Write(); }, Qt::QueuedConnection);
}

void DesktopNotifications::Write() {
    if (const auto staged = Stage())
        staged->place();
}

std::optional<engine::Storage::Staged> DesktopNotifications::Stage() {
    if (!std::exchange(unwritten_, false))
        return std::nullopt;
    std::vector<StoredNotification> stored;
    for (const auto& [id, notification] : scheduled_)
        stored.push_back({notification, notification.fireTime.toMSecsSinceEpoch()});
    // Takes its own copy of the map, so that `written_` becomes what this file holds even if
    // `scheduled_` changes before the file is placed.
    const auto placed = [this, held = scheduled_] {
        written_ = held;
        // The path is copied, as the sync runs on another thread.
        syncing_.start([path = path_] { SyncToDisk(path); });
    };
    return Staged(path_, data::Dump(data::Json(stored), 2), storage_, placed, [this] { scheduled_ = written_; });
}

} // namespace host
