#pragma once

#include "backend/session/IAccountConnectionService.h"
#include "platform/di/Container.h"
#include "platform/engine/storage/Storage.h"
#include "platform/engine/time/Clock.h"
#include "platform/engine/time/FrameLoop.h"
#include "platform/host/DesktopHost.h"
#include "service/LocalService.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Vantrel {
class IBackendDB;
}

namespace Zorbel {

/// What the devices of one test share: the local service, which also serves the game's bundles, and a stepped clock
/// that starts on a Monday morning.
/// An error that reaches no handler fails the test.
class Lab {
public:
    Lab();

    /// Steps until the stream ends and gives its values. Throws its error, or `std::logic_error` if it does not end.
    template <class T>
    std::vector<T> AwaitAll(const rx::Observable<T>& stream) {
        std::vector<T> values;
        AwaitEnd(stream.Do([&](const T& value) { values.push_back(value); }).AsUnit());
        return values;
    }
    /// The same for the last value; a stream without one throws.
    template <class T>
    T Await(const rx::Observable<T>& stream) {
        return AwaitAll(stream.Last()).front();
    }

    QTemporaryDir folder;
    engine::Clock clock{QDateTime({2026, 3, 2}, {10, 15, 42})};
    engine::FrameLoop frames{clock};
    /// How far the service's clock is ahead of the devices' (behind when negative), as on a phone set wrong.
    std::atomic<std::chrono::seconds> serviceAhead{};
    Service::LocalService service;

private:
    void AwaitEnd(const rx::Observable<>& stream);

    rx::ErrorSink unhandled_;
};

/// The SDK in its app container on a fresh data folder, without a window.
class Device {
public:
    /// `more` adds to the app container, or overrides what is in it, at every start.
    explicit Device(Lab& lab, di::Installer more = {});
    ~Device();

    /// Drops everything, starts on the same data and restores the stored login. Gives the account, or null.
    Vantrel::AccountPtr Restart();
    /// Ends the program until the next `Restart`.
    void Quit();

    /// Logs in to an account of the service, by magic link.
    Vantrel::AccountPtr LogIn(qint64 accountId);
    /// Puts a new account into the service and logs in to it.
    Service::SeededAccount SeedAndLogIn(const Service::AccountSeed& seed = {});
    /// Signs up by e-mail; the account has no parental consent yet.
    Vantrel::AccountPtr SignUp(const QString& email = "parent@example.org", const QString& firstName = "Mia");
    void SetOnline(bool online);

    template <class T>
    T& Get() {
        return container_->Resolve<T>();
    }
    di::Container& Container() { return *container_; }
    Vantrel::IAccountConnectionService& Connection() { return Get<Vantrel::IAccountConnectionService>(); }
    host::DesktopHost& Host() { return *host_; }

    const QString& DataFolder() const { return dataFolder_; }
    /// A connection of its own to the device's database file.
    std::unique_ptr<Vantrel::IBackendDB> Database() const;
    /// Every line logged so far, across restarts.
    const QString& LogText() const { return log_; }

private:
    void Start();

    Lab& lab_;
    di::Installer more_;
    QString dataFolder_;
    QString log_;
    /// What the phone's writers report to, as in the game: one for each start.
    std::unique_ptr<engine::Storage> storage_;
    std::unique_ptr<host::DesktopHost> host_;
    std::unique_ptr<di::Container> container_;
    rx::Subscription logging_;
};

/// A test with one device, logged out. For a second one: `Device tablet(*this);`.
class DeviceTest : public testing::Test, public Lab {
protected:
    explicit DeviceTest(di::Installer more = {}) : device(*this, std::move(more)) {}

    Device device;
};

} // namespace Zorbel
