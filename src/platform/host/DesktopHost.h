#pragma once

#include "platform/host/Settings.h"
#include "platform/host/desktop/DesktopApplication.h"
#include "platform/host/desktop/DesktopDevice.h"
#include "platform/host/desktop/DesktopGallery.h"
#include "platform/host/desktop/DesktopNativeServices.h"
#include "platform/host/desktop/DesktopNotifications.h"
#include "platform/host/desktop/DesktopVision.h"
#include "platform/rx/Scheduler.h"

namespace di {
class Container;
}
namespace engine {
class Clock;
class Storage;
} // namespace engine

namespace host {

/// The whole device on a desktop computer. Its parts are open to the program's entry point and to tests; the game sees
/// only their interfaces.
class DesktopHost {
public:
    /// Creates the data folder, for its owner only. Its files' writes report to `storage`.
    DesktopHost(const QString& dataFolder, engine::Clock& clock, rx::IScheduler& scheduler, Mode mode = Mode::Headless,
                engine::Storage* storage = nullptr);

    /// Binds `Settings` and every interface of this folder. The host must outlive the container.
    void Install(di::Container& container);

    /// Plays the device's owner. Throws `std::invalid_argument` for anything but:
    ///
    ///     network=wifi|cellular|none     camera|gallery|notifications=granted|denied|ask
    ///     background=true|false          locale=fr_FR     date=2026-10-31T19:00     link=zorbel://login/CODE
    void Set(const QString& key, const QString& value);

    DesktopApplication application;
    Settings settings;
    FilePreferences preferences;
    DesktopDevice device;
    DesktopLauncher launcher;
    DesktopIncomingLinks incomingLinks;
    DesktopGallery gallery;
    DesktopNotifications notifications;
    DesktopNativeServices nativeServices;
    DesktopVision vision;

private:
    engine::Clock& clock_;
    rx::Lifetime lifetime_;
};

} // namespace host
