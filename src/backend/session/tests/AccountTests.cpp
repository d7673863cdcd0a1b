/*
 * Tests what login, logout, deletion, a restart and a damaged database leave on the device, and
 * what the small account requests and the picture loaders do. Each test starts with one seeded
 * account logged in and acts through the interfaces that the device's container resolves. The
 * device, the clock, the frames and the simulated service come from the base fixture. Tests that
 * tamper with the database first let go of the account facade and quit the app.
 */
#include "backend/session/IProfilePictureLoader.h"
#include "backend/session/IRemindersFacade.h"
#include "backend/transport/account/InjectionID.h"
#include "backend/transport/account/SyncConfig.h"
#include "backend/transport/database/IBackendDB.h"
#include "backend/transport/http/BackendExceptions.h"
#include "foundation/notifications/NotificationScheduler.h"
#include "foundation/pictures/Jpeg.h"
#include "foundation/preferences/KeyValueStorage.h"
#include "platform/data/Json.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "support/Device.h"

#include <gmock/gmock.h>

namespace Vantrel {
namespace {

using namespace std::chrono_literals;
using enum NotificationType;
using testing::ElementsAre;

class AccountTest : public Zorbel::DeviceTest {
protected:
    IPersistentKeyValueStorage& Preferences() { return device.Get<IPersistentKeyValueStorage>(); }
    bool IsSetAside() const { return QFile::exists(device.DataFolder() + "/AppDatabase.db.corrupt-1"); }
    // Files that hold what an account had not sent when its login was lost.
    QStringList KeptFiles() const { return QDir(device.DataFolder()).entryList({"AppDatabase.db.kept-*"}); }

    void Remind(NotificationType type, qint64 profileId = 0) {
        device.Get<INotificationScheduler>().ScheduleNotification(
            static_cast<int>(type), "Brush", "now", clock.Now().addDays(1), false, static_cast<int>(profileId));
    }

    // The order matters: members are initialised as declared, and account reads the login that
    // seeding makes.
    Zorbel::Service::SeededAccount seeded = device.SeedAndLogIn();
    // This reference keeps the facade alive after a logout or another login, which several tests
    // rely on; others reset it before closing the app.
    AccountPtr account = device.Connection().CurrentAccount().Value();
};

TEST_F(AccountTest, ARestartRestoresTheAccountAndItsRemindersWithoutTheNetwork) {
    const QDateTime eight({2026, 3, 2}, {8, 0});
    auto& reminders = device.Get<IRemindersFacade>();
    // Morning is saved twice, on at 7:30 and then off at 8:00. The second save replaces the first,
    // so the flag falls back to false and one Morning record is left.
    reminders.Save(eight.addSecs(-1800), Morning, true);
    reminders.Save(eight, Morning, false);
    EXPECT_FALSE(reminders.IsAnyDailyReminderActive().Value());
    reminders.Save(eight, Noon, true);
    // From here on the list holds just what the restart sends, which should be nothing.
    service.ClearRequests();

    account = device.Restart();
    ASSERT_TRUE(account);
    EXPECT_EQ(account->ID(), seeded.id);
    EXPECT_EQ(account->Email(), "parent@example.org");
    EXPECT_EQ(device.Get<IProfile>().ID(), seeded.profileIds[0]);
    EXPECT_TRUE(device.Get<IRemindersFacade>().IsAnyDailyReminderActive().Value());
    EXPECT_THAT(device.Get<IRemindersFacade>().Reminders(),
                ElementsAre(DailyReminder{Morning, eight, false}, DailyReminder{Noon, eight, true}));
    EXPECT_TRUE(service.Requests().empty());
}

TEST_F(AccountTest, LogoutLeavesNothingOfTheFamily) {
    const auto newChild = Await(device.Get<IProfileFacade>().CreateProfileForChild(ProfileName("Leo"), std::nullopt));
    // One notification carries profile 0 and one the new child's ID; logout has to cancel both.
    Remind(Evening);
    Remind(BrushReplacement, newChild->ID());
    // This value lies in the preferences, outside the database, so emptying the database would not
    // remove it.
    Preferences().SetString(SyncConfig::LocalBirthdateKey, "2019-05-04");

    account->Logout();
    EXPECT_TRUE(device.Host().notifications.Scheduled().empty());
    EXPECT_FALSE(Preferences().HasKey(SyncConfig::LocalBirthdateKey));
    EXPECT_TRUE(device.Database()->IsEmpty());
    EXPECT_FALSE(device.Connection().Profiles().Value());
    EXPECT_FALSE(device.Container().TryResolve<IAccountFacade>());
    EXPECT_FALSE(device.Container().TryResolve<IProfile>());
    EXPECT_FALSE(device.Restart());
}

TEST_F(AccountTest, WorkUnderWayAtLogoutFailsAndWritesNothing) {
    // Two hours later the login needs a refresh, so the download starts with one and is still
    // under way at the logout.
    clock.Advance(2h);
    rx::Error failure;
    const auto download = account->DownloadAccount().Subscribe([] {}, [&](const rx::Error& error) { failure = error; });
    account->Logout();
    // Gives a late reply time to arrive and, had the logout not stopped the work, to write to the
    // emptied database.
    frames.Step(5s);
    EXPECT_TRUE(rx::ErrorAs<AccountDisconnectedException>(failure));
    EXPECT_TRUE(device.Database()->IsEmpty());
}

TEST_F(AccountTest, AFacadeKeptPastItsLogoutCannotTouchTheNextFamily) {
    // The child container lives to the end of the test, so the facade that it resolved stays
    // usable after the logout.
    di::Container scene(&device.Container());
    auto& oldReminders = scene.Resolve<IRemindersFacade>();
    account->Logout();
    const auto next = device.SeedAndLogIn({.email = "next@example.org"});
    device.Get<IRemindersFacade>().Save(clock.Now(), Evening, false);
    Remind(Evening);

    // Saved through the old facade, this must vanish: had it reached the new family, the reminder
    // count below would be 2 instead of 1.
    oldReminders.Save(clock.Now(), Morning, true);
    EXPECT_TRUE(oldReminders.Reminders().empty());
    EXPECT_THROW(Await(account->DeleteAccount()), AccountDisconnectedException);
    account->Logout();

    EXPECT_EQ(device.Get<IAccountFacade>().ID(), next.id);
    EXPECT_EQ(device.Get<IRemindersFacade>().Reminders().size(), 1u);
    EXPECT_EQ(device.Host().notifications.Scheduled().size(), 1u);
}

TEST_F(AccountTest, LoggingInAgainKeepsTheDataOnlyForTheSameAccount) {
    device.Get<IRemindersFacade>().Save(clock.Now(), Evening, true);
    // After this login account still points to the facade from before it, whose logout must leave
    // the new login and the reminder alone.
    device.LogIn(seeded.id);
    account->Logout();
    EXPECT_EQ(device.Get<IRemindersFacade>().Reminders().size(), 1u);

    Preferences().SetString(SyncConfig::LocalBirthdateKey, "2019-05-04");
    device.SeedAndLogIn({.email = "next@example.org"});
    EXPECT_TRUE(device.Get<IRemindersFacade>().Reminders().empty());
    EXPECT_EQ(device.Get<IProfileFacade>().Profiles().Count(), 1);
    EXPECT_FALSE(device.Get<IProfile>().Birthday().Value());
}

TEST_F(AccountTest, DeletionLogsOutOnlyWhenItSucceeds) {
    // A 500 is an answer, not a lost reply, so the deletion is known to have failed and the
    // account stays logged in.
    service.FailNext({.status = 500, .body = Zorbel::Service::ErrorBody(500, 3)});
    EXPECT_THROW(Await(account->DeleteAccount()), ConnectionErrorException);
    EXPECT_EQ(device.Connection().CurrentAccount().Value(), account);

    // Nobody else holds the facade that logs itself out, and the caller leaves at the first value.
    Await(std::exchange(account, nullptr)->DeleteAccount().First());
    EXPECT_FALSE(device.Connection().CurrentAccount().Value());
    EXPECT_TRUE(device.Database()->IsEmpty());
}

TEST_F(AccountTest, ACorruptFileIsSetAsideAndTheAppStartsLoggedOut) {
    Preferences().SetString(SyncConfig::LocalBirthdateKey, "2019-05-04");
    account.reset();
    device.Quit();
    QFile file(device.DataFolder() + "/AppDatabase.db");
    // Replaces the whole file with bytes that are no database, while the app is closed.
    ASSERT_TRUE(file.open(QFile::WriteOnly) && file.write(QByteArray(5000, 'x')));
    file.close();

    EXPECT_FALSE(device.Restart());
    EXPECT_TRUE(IsSetAside());
    EXPECT_FALSE(Preferences().HasKey(SyncConfig::LocalBirthdateKey));
    device.LogIn(seeded.id);
    EXPECT_TRUE(device.Restart());
}

TEST_F(AccountTest, ASpoiltRecordCostsOnlyWhatCannotDoWithoutItAndAnEditMadeHereIsSentAfterTheNextLogin) {
    // Valid JSON, but a list where a record is expected, so parsing succeeds and reading the
    // record does not.
    const std::optional<data::Json> spoilt = data::Json::array({1});
    const struct {
        QString collection;
        std::optional<data::Json> document; ///< None: the record is missing.
        bool staysLoggedIn;
    } cases[] = {{"CurrentProfileID", spoilt, true},
                 {"AccountRecord", spoilt, false},
                 {"AccountRecord", std::nullopt, false},
                 {"AccessTokenRecord", spoilt, false}};
    int copies = 0;
    for (const auto& [collection, document, staysLoggedIn] : cases) {
        SCOPED_TRACE(collection.toStdString() + (document ? " spoilt" : " missing"));
        const QString name = "Maya" + QString::number(copies + staysLoggedIn * 10);
        // Offline, the edit stays on the device unsent; the case then checks that it outlives the
        // damage.
        device.SetOnline(false);
        IProfile& child = device.Get<IProfile>();
        Await(device.Get<IProfileFacade>().EditProfile(child, ProfileName(name), std::nullopt, 120, false));
        device.SetOnline(true);
        account.reset();
        device.Quit();
        // Done between Quit and Restart, so that the app meets the damage as it loads and cannot
        // write the record again first.
        document ? device.Database()->Put(collection, 0, *document) : device.Database()->Erase(collection, 0);

        account = device.Restart();
        ASSERT_EQ(account != nullptr, staysLoggedIn);
        if (!staysLoggedIn) {
            EXPECT_TRUE(device.Database()->IsEmpty());
            // The database is emptied, but the unsent edit goes to a file that waits for this
            // account's next login.
            EXPECT_EQ(KeptFiles().size(), 1);
            EXPECT_FALSE(device.Restart()) << "logged out once, and quietly after";
            account = device.LogIn(seeded.id);
            EXPECT_TRUE(KeptFiles().isEmpty()) << "taken back in";
        }
        EXPECT_EQ(device.Get<IProfile>().ID(), seeded.profileIds[0]);
        EXPECT_EQ(device.Get<IProfile>().Name().Value(), name);
        Await(device.Get<IProfileFacade>().Synchronize());
        EXPECT_THAT(service.AccountData(seeded.id), testing::HasSubstr(name.toStdString()));
    }
    // Four cases ran, but the missing record leaves no copy to set aside, so 3 files remain.
    EXPECT_EQ(QDir(device.DataFolder()).entryList({"AppDatabase.db.*-*.corrupt"}).size(), 3) << "one of each record";
    EXPECT_THAT(device.LogText().toStdString(), testing::HasSubstr("cannot be read"));
    EXPECT_THAT(device.LogText().toStdString(), testing::HasSubstr("what it has not sent is kept"));
}

TEST_F(AccountTest, WhatALostLoginLeftIsKeptFromAnotherAccountAndBackWithItsOwn) {
    device.SetOnline(false);
    Await(device.Get<IProfileFacade>().EditProfile(device.Get<IProfile>(), ProfileName("Maya"), std::nullopt, 120,
                                                   false));
    device.SetOnline(true);
    account.reset();
    device.Quit();
    device.Database()->Erase("AccessTokenRecord", 0);
    EXPECT_FALSE(device.Restart());
    EXPECT_TRUE(device.Database()->IsEmpty());

    device.SeedAndLogIn({.email = "next@example.org"});
    EXPECT_EQ(device.Get<IProfileFacade>().Profiles().Count(), 1);
    EXPECT_NE(device.Get<IProfile>().ID(), seeded.profileIds[0]);
    device.Get<IAccountFacade>().Logout();

    device.LogIn(seeded.id);
    EXPECT_EQ(device.Get<IProfileFacade>().Profiles().Count(), 1);
    EXPECT_EQ(device.Get<IProfile>().Name().Value(), "Maya");
    Await(device.Get<IProfileFacade>().Synchronize());
    EXPECT_THAT(service.AccountData(seeded.id), testing::HasSubstr("Maya"));
    EXPECT_THAT(KeptFiles(), testing::SizeIs(1)) << "only the other account's";
}

TEST_F(AccountTest, AScreenIsGivenTheValuesOfItsMoment) {
    // Resolves anew at each call, with -1 for no value: 120 at first, 180 once the profile
    // changes, -1 after the logout.
    const auto duration = [&] { return device.Container().ResolveOr(Webservices::InjectionID::kBrushingDuration, -1); };
    EXPECT_EQ(duration(), 120);
    device.Get<IProfile>().BrushingDuration().Set(180);
    EXPECT_EQ(duration(), 180);
    account->Logout();
    EXPECT_EQ(duration(), -1);
}

TEST_F(AccountTest, TheSmallRequestsReachTheirEndpoints) {
    account = device.SignUp("next@example.org");
    Await(account->RequestParentalConsentEmail());
    EXPECT_EQ(service.Outbox().back().kind, "consent");
    Await(account->RequestUserData());
    EXPECT_EQ(service.Outbox().back().kind, "data");
    EXPECT_FALSE(Await(account->PrivateAccessToken()).isEmpty());
    EXPECT_LT(Await(account->LatestConnection()).secsTo(clock.Now()), 5);
}

TEST_F(AccountTest, APictureIsFetchedFromTheHostOfItsFormOnly) {
    // The loader takes the domain in its constructor, so the override must come before the loader
    // is made.
    device.Host().settings.Override("pictures.domain", "cdn.example");
    const QUrl backend(QString::fromStdString(service.Url()));
    const QString privatePath = "/v2/accounts/picture/42/x/y/z.jpg";
    auto& child = device.Get<IProfile>();
    // A public address passes on cdn.example or a subdomain, whatever the case of its letters;
    // evilcdn.example merely ends in the same letters. A private path passes on the backend's own
    // scheme, host and port alone, so the next port or https is refused.
    for (const auto& [address, fetched] :
         {std::pair{QString("https://eu.cdn.example/profile_pictures/42/a.jpg"), true},
          {"https://cdn.example/profile_pictures/42/a.jpg", true},
          {"https://EU.CDN.Example/profile_pictures/42/a.jpg", true},
          {"https://pictures.vantrel.example/profile_pictures/42/a.jpg", false},
          {"https://cdn.example.evil.org/profile_pictures/42/a.jpg", false},
          {"https://evilcdn.example/profile_pictures/42/a.jpg", false},
          {backend.toString() + privatePath, true},
          {"http://evil.net" + privatePath, false},
          {"http://cdn.example" + privatePath, false},
          {QString("http://%1:%2").arg(backend.host()).arg(backend.port() + 1) + privatePath, false},
          {QString("https://%1:%2").arg(backend.host()).arg(backend.port()) + privatePath, false}}) {
        child.PictureURI().Set(BackendPictureURI(QUrl(address)));
        EXPECT_EQ(device.Get<IProfilePictureLoader>().LoadPicture(child).has_value(), fetched) << address.toStdString();
    }
}

TEST_F(AccountTest, APictureIsDownloadedOnceUnlessItsFileIsSpoilt) {
    auto& loader = device.Get<IProfilePictureLoader>();
    // The seeded child has no picture, which gives nullopt and not an error.
    EXPECT_FALSE(loader.LoadPicture(device.Get<IProfile>()));

    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    device.SeedAndLogIn({.email = "next@example.org", .profiles = {{.picture = EncodeJpeg(picture).toStdString()}}});
    const auto load = [&] { return Await(loader.LoadPicture(device.Get<IProfile>()).value()).size(); };
    // The status is fine but the body is not, so Decode throws and nothing is saved; the next load
    // has to download.
    service.FailNext({.status = 200, .body = "not a picture"});
    EXPECT_THROW(load(), std::runtime_error);

    service.ClearRequests();
    EXPECT_EQ(load(), picture.size());
    // Comes from the file that the load before saved, so the service has seen one request.
    EXPECT_EQ(load(), picture.size());
    EXPECT_EQ(service.Requests().size(), 1u);

    const auto files = QDir(device.DataFolder() + "/AvatarCache").entryInfoList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    // Three bytes do not decode: the next load removes the file and downloads again, the one after
    // reads the new file, and the total goes from 1 to 2.
    QFile::resize(files[0].filePath(), 3);
    EXPECT_EQ(load(), picture.size());
    EXPECT_EQ(load(), picture.size());
    EXPECT_EQ(service.Requests().size(), 2u);
}

} // namespace
} // namespace Vantrel
