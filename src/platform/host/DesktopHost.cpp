#include "platform/host/DesktopHost.h"

#include "platform/di/Container.h"
#include "platform/engine/time/Clock.h"

#include <QDir>
#include <QStandardPaths>

namespace host {
namespace {

constexpr std::chrono::seconds kNotificationPoll{1};

// An existing folder is accepted too, and its permissions are set again on each start.
QString CreatePrivateFolder(const QString& path) {
    if (!QDir().mkpath(path))
        throw std::runtime_error("Cannot create the data folder " + path.toStdString());
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return QDir(path).absolutePath();
}

// The setting wins in either mode. Without it, a headless run keeps its images inside the data
// folder and leaves the user's own pictures folder alone.
QString GalleryFolder(const Settings& settings, const QString& dataFolder, Mode mode) {
    return settings.Find("gallery.folder")
        .value_or(mode == Mode::Headless ? dataFolder + "/gallery"
                                         : QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
}

// The match is exact, so "True" or "yes" throws.
bool ParseSwitch(const QString& value) {
    if (QStringList{"true", "on", "1"}.contains(value))
        return true;
    if (QStringList{"false", "off", "0"}.contains(value))
        return false;
    throw std::invalid_argument("Expected true or false, got " + value.toStdString());
}

QDateTime ParseDate(const QString& value) {
    const QDateTime date = QDateTime::fromString(value, Qt::ISODate);
    return date.isValid() ? date : throw std::invalid_argument("Expected an ISO date, got " + value.toStdString());
}

} // namespace

// Members are initialised in the order the class declares them, not the order written here.
// `application` must stay first, as its argument creates the folder, and `settings` and `device`
// must come before the parts that take them.
DesktopHost::DesktopHost(const QString& dataFolder, engine::Clock& clock, rx::IScheduler& scheduler, Mode mode,
                         engine::Storage* storage)
    : application(CreatePrivateFolder(dataFolder), mode), settings(Settings::FromFile(dataFolder + "/settings.json")),
      preferences(dataFolder + "/preferences.json", storage), device(dataFolder + "/device.json", settings),
      launcher(mode), incomingLinks(dataFolder),
      gallery(GalleryFolder(settings, application.DataFolder(), mode), device, launcher, storage),
      notifications(dataFolder + "/notifications.json", device, mode, storage), vision(settings, clock, device),
      clock_(clock) {
    // The clock is read at each tick, so a date given to `Set` counts from the next poll.
    // `lifetime_` is declared last and thus destroyed first, before the notifications this
    // callback uses.
    rx::Interval(scheduler, kNotificationPoll).Subscribe(lifetime_, [this](auto) {
        notifications.DeliverDue(clock_.Now());
    });
}

void DesktopHost::Install(di::Container& container) {
    container.BindInstance(application).As<IApplication, ISplashScreen, IScreenSleep>();
    container.BindInstance(settings);
    container.BindInstance<IPreferences>(preferences);
    container.BindInstance(device).As<IDevice, INetwork, IPermissions>();
    container.BindInstance<ILauncher>(launcher);
    container.BindInstance<IIncomingLinks>(incomingLinks);
    container.BindInstance<IGallery>(gallery);
    container.BindInstance<INotifications>(notifications);
    container.BindInstance<INativeServices>(nativeServices);
    container.BindInstance<IVisionDevice>(vision);
}

// A value is parsed before anything is changed, so a malformed one throws and leaves the state as
// it was. Keys not named here go to the device, unknown ones included.
void DesktopHost::Set(const QString& key, const QString& value) {
    if (key == "background")
        application.SetPaused(ParseSwitch(value));
    else if (key == "date")
        clock_.SetNow(ParseDate(value));
    else if (key == "link")
        incomingLinks.Deliver(value);
    else
        device.Set(key, value);
}

} // namespace host
