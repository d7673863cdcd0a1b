/*
 * Sets up the shared lab and the devices that tests run the SDK on, all on stepped time. The lab
 * ties the local service to its own clock; a device puts the service's settings into its data
 * folder, then builds storage, host and container over it. Start expects those three to be empty,
 * which Quit sees to, while the data folder, the extra installer and the log text live on.
 * Whatever the SDK answers with a stream is run to its end by stepping the lab's frames.
 */
#include "support/Device.h"

#include "backend/session/AccountConnectionServiceInstaller.h"
#include "backend/transport/credentials/BackendCredentials.h"
#include "backend/transport/database/PersistentTomebase.h"
#include "foundation/localization/LocalizationInstallers.h"
#include "foundation/logging/Logger.h"
#include "foundation/notifications/NotificationScheduler.h"
#include "foundation/preferences/Toggles.h"
#include "platform/engine/time/Random.h"
#include "platform/engine/web/WebRequests.h"

#include <QCoreApplication>
#include <QLoggingCategory>

namespace Zorbel {
namespace {

// The template has no placeholder, so Qt appends random characters to "device", and two devices of
// one lab never share a folder. It lies inside the lab's folder and is removed together with it.
QString NewDataFolder(const QTemporaryDir& parent) {
    QTemporaryDir folder(parent.filePath("device"));
    // Otherwise the destructor would delete the folder as this function returns.
    folder.setAutoRemove(false);
    return folder.path();
}

Vantrel::BackendCredentials CredentialsIn(const host::Settings& settings) {
    return {.backendClientId = settings.Get("backend.clientId"),
            .backendClientSecret = settings.Get("backend.clientSecret"),
            .backendClientSecretIv = settings.Get("backend.clientSecretIv")};
}

} // namespace

// The service reads the offset anew at each call: with the clock at 10:15:42 and `serviceAhead` at
// minus one hour, it sees 09:15:42.
Lab::Lab()
    : service({.dataFolder = folder.filePath("service").toStdString(),
               .bundleFolder = (QCoreApplication::applicationDirPath() + "/../bundles").toStdString(),
               .now = [this] { return clock.WallTime() + serviceAhead.load(); }}),
      unhandled_([](const rx::Error& error) { ADD_FAILURE() << "Unhandled: " << rx::Describe(error); }) {
    frames.SetStallProbe([this] {
        return engine::FrameLoop::Stalls{service.StalledRequests(), service.EndedStalls()};
    });
    QLoggingCategory::setFilterRules("zorbel.log=false");
}

// The handler only keeps the error, which is thrown here once the stream is over, outside its
// callbacks. `failure` is declared before the subscription and so outlives it.
void Lab::AwaitEnd(const rx::Observable<>& stream) {
    rx::Error failure;
    const auto subscription = stream.SubscribeCompleted([] {}, [&](const rx::Error& error) { failure = error; });
    if (!frames.StepUntil([&] { return !subscription.IsActive(); }))
        throw std::logic_error("The stream did not end");
    if (failure)
        std::rethrow_exception(failure);
}

Device::Device(Lab& lab, di::Installer more)
    : lab_(lab), more_(std::move(more)), dataFolder_(NewDataFolder(lab.folder)) {
    lab_.service.WriteSettings((dataFolder_ + "/settings.json").toStdString());
    Start();
}

Device::~Device() = default;

void Device::Start() {
    storage_ = std::make_unique<engine::Storage>();
    host_ =
        std::make_unique<host::DesktopHost>(dataFolder_, lab_.clock, lab_.frames, host::Mode::Headless, storage_.get());
    container_ = std::make_unique<di::Container>();
    di::Container& app = *container_;
    host_->Install(app);
    app.BindInstance(*storage_);
    app.BindInstance(lab_.clock);
    app.BindInstance(lab_.frames).As<rx::IScheduler>();
    app.Bind<engine::Random>(quint32{1});
    app.Bind<engine::WebRequests>().As<engine::IWebRequests>();
    app.Bind<Vantrel::Logger>().As<Vantrel::ILogger>();
    app.Bind<Vantrel::AndroidNotificationScheduler>().As<Vantrel::INotificationScheduler>();
    app.BindValue(CredentialsIn(host_->settings));
    Vantrel::FeatureToggleInstaller(app);
    Vantrel::LanguageInstaller(app);
    Vantrel::AccountConnectionServiceInstaller(app);
    // Called, not moved from, because the next start needs it again. It must run after the
    // installers above to override them.
    if (more_)
        more_(app);
    // Subscribed before the app starts, so that lines logged during the start are kept too.
    logging_ =
        Get<Vantrel::ILogger>().NewLog().Subscribe([this](const Vantrel::Log& line) { log_ += line.message + '\n'; });
    app.Start();
}

// The reverse of the order in Start: the container refers to the host's and the storage's objects,
// and the host holds a plain pointer to the storage. A second call finds null pointers and does
// nothing.
void Device::Quit() {
    container_.reset();
    host_.reset();
    storage_.reset();
}

Vantrel::AccountPtr Device::Restart() {
    Quit();
    Start();
    // FirstOrDefault turns an empty stream into a null account; without it, Await would throw when
    // nobody is logged in.
    return lab_.Await(Connection().RetrieveConnectedAccount().FirstOrDefault());
}

Vantrel::AccountPtr Device::LogIn(qint64 accountId) {
    const QUrl link(QString::fromStdString(lab_.service.MagicLink(accountId)));
    return lab_.Await(Get<Vantrel::IPrivateAccountConnectionFacade>().LoginWithExplicitMagicLink(link));
}

Service::SeededAccount Device::SeedAndLogIn(const Service::AccountSeed& seed) {
    const Service::SeededAccount account = lab_.service.Seed(seed);
    LogIn(account.id);
    return account;
}

Vantrel::AccountPtr Device::SignUp(const QString& email, const QString& firstName) {
    return lab_.Await(Connection().CreateEmailAccount(firstName, email, 0, "FR", false, email, false));
}

void Device::SetOnline(bool online) {
    host_->Set("network", online ? "wifi" : "none");
}

std::unique_ptr<Vantrel::IBackendDB> Device::Database() const {
    return std::make_unique<Vantrel::PersistentTomebase>(dataFolder_ + "/AppDatabase.db");
}

} // namespace Zorbel
