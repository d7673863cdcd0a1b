/*
 * Runs the desktop host against real files in a temporary folder. Restart destroys the device and
 * builds another on the same folder, so what a test reads afterwards has come from disk. A frame
 * step ends the turn and lets gathered writes go out, and a folder put where a file belongs makes
 * those writes fail. The clock starts at 10:15:42 on 2 March 2026, and the expected fire times are
 * counted from there.
 */
#include "platform/data/Json.h"
#include "platform/engine/storage/Storage.h"
#include "platform/host/PrivateFile.h"
#include "platform/host/desktop/FilePreferences.h"
#include "platform/host/tests/HostFixture.h"

#include <QDir>
#include <QFile>
#include <gmock/gmock.h>

namespace host {
namespace {

using namespace std::chrono_literals;
using DesktopHostTest = HostFixture;

TEST_F(DesktopHostTest, PreferencesKeepTheirKindAcrossARestartAndStayPrivate) {
    SeedPreference(device->preferences, "count=-7");
    // Only the first equals sign separates key from value, so the value here is "a=b".
    SeedPreference(device->preferences, "formula=a=b");
    // Text made of digits must come back as text, unlike the seeded -7, which comes back as an
    // integer.
    device->preferences.Set("digits", "12");
    device->preferences.Set("gone", 1);
    device->preferences.Set("gone", std::nullopt);
    device->preferences.Set("soon", "synced by a thread", Sync::Soon);
    device->preferences.Set("unsynced", 3, Sync::Unsynced);
    // An empty key is refused.
    EXPECT_THROW(SeedPreference(device->preferences, "=1"), std::invalid_argument);
    Restart();

    EXPECT_EQ(device->preferences.Get("count"), Preference(-7));
    EXPECT_EQ(device->preferences.Get("formula"), Preference("a=b"));
    EXPECT_EQ(device->preferences.Get("digits"), Preference("12"));
    EXPECT_FALSE(device->preferences.Get("gone"));
    EXPECT_EQ(device->preferences.Get("soon"), Preference("synced by a thread"));
    EXPECT_EQ(device->preferences.Get("unsynced"), Preference(3));
    for (const QString& path : {dataFolder, dataFolder + "/preferences.json"})
        EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
    // The trailing star would also match a .corrupt copy or a leftover whose name starts the same
    // way.
    EXPECT_THAT(QDir(dataFolder).entryList({"preferences.json*"}, QDir::Files | QDir::Hidden),
                testing::ElementsAre("preferences.json"));
}

TEST_F(DesktopHostTest, CorruptPreferencesAreSetAside) {
    // Cut-off JSON, valid JSON that is not an object, and an object with a value of an unsupported
    // kind. In the last, "a" is readable but must not survive alone: Read fills a local map, so an
    // exception leaves values_ empty.
    for (const char* content : {"{\"a\": 1, ", "[1]", "{\"a\": 1, \"b\": []}"}) {
        WritePrivateFile(dataFolder + "/preferences.json", content);
        Restart();
        EXPECT_FALSE(device->preferences.Get("a")) << content;
        // Removing succeeds only if the file was set aside, and it clears the way for the next
        // round.
        EXPECT_TRUE(QFile::remove(dataFolder + "/preferences.json.corrupt")) << content;
    }
}

TEST_F(DesktopHostTest, WhatCannotBeWrittenIsNotHeldEither) {
    device->preferences.Set("kept", 1);
    device->notifications.Schedule({.id = 1});
    // Ends the turn, so that notification 1 is on disk and is the state that a later failure falls
    // back to.
    frames.Step();
    // A folder where each file should be: no write can succeed.
    for (const char* file : {"/preferences.json", "/notifications.json"}) {
        QFile::remove(dataFolder + file);
        // Creates a folder under the file's own name, with another inside it.
        ASSERT_TRUE(QDir().mkpath(dataFolder + file + "/in-the-way"));
    }
    device->preferences.Set("kept", 2);
    device->preferences.Set("new", 1);
    device->notifications.Schedule({.id = 2});
    device->notifications.Cancel(1);
    // The scheduling of 2 and the cancelling of 1 share this turn's write, so its failure must
    // undo both and leave just 1.
    frames.Step();

    EXPECT_EQ(device->preferences.Get("kept"), Preference(1));
    EXPECT_FALSE(device->preferences.Get("new"));
    EXPECT_THAT(device->notifications.Scheduled(), testing::ElementsAre(testing::Key(1)));
}

/// Whatever changes them, the notifications of one turn are one write at its end, or as soon as the storage is asked
/// whether they were kept; and a write that fails undoes every change that it held.
TEST_F(DesktopHostTest, NotificationsChangedInOneTurnAreOneWrite) {
    engine::Storage storage;
    const QString path = dataFolder + "/reminders.json";
    device->Set("notifications", "granted");
    DesktopNotifications notifications(path, device->device, Mode::Headless, &storage);
    // Reads the ids from disk rather than from the object, and so needs the file to exist.
    const auto written = [&] {
        std::vector<int> ids;
        for (const auto& stored : data::ReadJsonFile(path))
            ids.push_back(stored.at("id").get<int>());
        return ids;
    };
    // Run in order, these leave only 2: the first is cancelled, the third is due and does not
    // repeat, and the second is due but moves on to its next day.
    const std::function<void()> changes[] = {
        [&] { notifications.Schedule({.id = 1, .fireTime = clock.Now().addDays(1)}); },
        [&] { notifications.Schedule({.id = 2, .fireTime = clock.Now().addSecs(-1), .repeatsDaily = true}); },
        [&] { notifications.Schedule({.id = 3, .fireTime = clock.Now().addSecs(-1)}); },
        [&] { notifications.Cancel(1); },
        [&] { notifications.DeliverDue(clock.Now()); },
    };
    for (const auto& change : changes) {
        // The file must still be absent after each change, delivery included, because the turn has
        // not ended.
        change();
        EXPECT_FALSE(QFile::exists(path)) << "written within the turn";
    }
    frames.Step();
    EXPECT_EQ(written(), std::vector{2});
    EXPECT_THAT(QDir(dataFolder).entryList({"reminders.json*"}, QDir::Files | QDir::Hidden),
                testing::ElementsAre("reminders.json"));

    // No frame is stepped before the file is read, so the write must have happened inside Keeps.
    EXPECT_TRUE(storage.Keeps([&] { notifications.Schedule({.id = 4, .fireTime = clock.Now().addDays(2)}); }));
    EXPECT_EQ(written(), (std::vector{2, 4})) << "written before the storage judged";

    QFile::remove(path);
    ASSERT_TRUE(QDir().mkpath(path + "/in-the-way"));
    // Keeps is expected to return true even though the file cannot be written; the failure shows
    // only in this count, which must rise by one for all five changes together.
    const int failures = storage.Failures();
    EXPECT_TRUE(storage.Keeps([&] {
        for (const auto& change : changes)
            change();
    }));
    EXPECT_EQ(storage.Failures(), failures + 1) << "one write";
    EXPECT_THAT(notifications.Scheduled(), testing::ElementsAre(testing::Key(2), testing::Key(4)));
    // The changes set 2 to one second ago and then delivered it. After the undo its time must
    // still lie ahead, or it would be due a second time.
    EXPECT_GT(notifications.Scheduled().at(2).fireTime, clock.Now()) << "shown is shown, though not written";
}

/// Gathered preferences are one write at the end of the turn, or sooner when the storage asks or another write goes
/// out; a gathered write that fails undoes all that it held, and one that is not gathered keeps them gathered.
TEST_F(DesktopHostTest, GatheredPreferencesAreOneWriteAtTheEndOfTheTurn) {
    engine::Storage storage;
    const QString path = dataFolder + "/values.json";
    // An optional lets the test destroy the object and open the same file again.
    std::optional<FilePreferences> preferences(std::in_place, path, &storage);
    // Counts the keys on disk, with a missing file counting as none.
    const auto written = [&] { return QFile::exists(path) ? data::ReadJsonFile(path).size() : 0; };
    preferences->Set("a", 1, Sync::Gathered);
    preferences->Set("b", 2, Sync::Gathered);
    EXPECT_EQ(written(), 0);
    EXPECT_EQ(preferences->Get("b"), Preference(2));
    frames.Step();
    EXPECT_EQ(written(), 2);

    EXPECT_TRUE(storage.Keeps([&] { preferences->Set("c", 3, Sync::Gathered); }));
    EXPECT_EQ(written(), 3);
    preferences->Set("d", 4, Sync::Gathered);
    // This write carries "d" along, so five keys are on disk without a frame step.
    preferences->Set("e", 5, Sync::Unsynced);
    EXPECT_EQ(written(), 5) << "went with the other";
    preferences->Set("f", 6, Sync::Gathered);
    // No frame has run since "f" was gathered, so the destructor has to write it.
    preferences.reset();
    EXPECT_EQ(written(), 6) << "written as it closed";

    // Loads the six values again, which makes a = 1 the state that a failed gathered write returns
    // to.
    preferences.emplace(path, &storage);
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkpath(path + "/in-the-way"));
    preferences->Set("a", 7, Sync::Gathered);
    // This write fails with "a" = 7 still gathered. Only "g" is undone; the gathered write then
    // fails at the end of the turn and puts "a" back to 1.
    preferences->Set("g", 8, Sync::Now);
    EXPECT_FALSE(preferences->Get("g"));
    EXPECT_EQ(preferences->Get("a"), Preference(7)) << "still gathered";
    frames.Step();
    EXPECT_EQ(preferences->Get("a"), Preference(1));
}

TEST_F(DesktopHostTest, SettingsFallBackAndCanBeRedirected) {
    WritePrivateFile(dataFolder + "/settings.json", R"({"backend.url.china": "https://cn.example"})");
    Restart();
    Settings& settings = device->settings;
    EXPECT_EQ(settings.Get("backend.url.china"), "https://cn.example");
    // Not in the file, so this is the built-in fallback.
    EXPECT_EQ(settings.Get("backend.url.staging"), "http://127.0.0.1:9222");
    // A missing value without a fallback throws instead of reading as empty.
    EXPECT_THROW(settings.Get("backend.clientSecret"), std::runtime_error);

    // The redirect wins over the file's value, and its trailing slash is dropped before paths are
    // appended.
    settings.RedirectService("http://127.0.0.1:1/");
    EXPECT_EQ(settings.Get("backend.url.china"), "http://127.0.0.1:1");
    EXPECT_EQ(settings.Get("assets.url"), "http://127.0.0.1:1/bundles/");

    WritePrivateFile(dataFolder + "/settings.json", "{");
    // Unlike corrupt preferences, a corrupt settings file stops the start. The optional is left
    // empty by the exception, so the device must not be used after this.
    EXPECT_THROW(Restart(), std::runtime_error);
}

TEST_F(DesktopHostTest, APermissionIsGrantedWhenAskedUnlessDenied) {
    EXPECT_TRUE(device->device.IsGranted(Permission::Notifications));
    EXPECT_FALSE(device->device.IsGranted(Permission::Camera));
    // A denial made before the request must outlast both the request and the restart, while the
    // camera's grant is remembered.
    device->Set("gallery", "denied");
    device->device.Request(Permission::Camera);
    device->device.Request(Permission::Gallery);
    Restart();
    EXPECT_TRUE(device->device.IsGranted(Permission::Camera));
    EXPECT_FALSE(device->device.IsGranted(Permission::Gallery));

    // The override beats the grant already stored, and asking again does not change that.
    device->settings.Override("device.camera", "denied");
    device->device.Request(Permission::Camera);
    EXPECT_FALSE(device->device.IsGranted(Permission::Camera));
}

TEST_F(DesktopHostTest, TheOwnersSwitchesReachTheGame) {
    std::vector<bool> pauses;
    // The subscription ends when this handle is destroyed, which happens before pauses goes, as it
    // is declared later.
    const auto subscription = device->application.Paused().Subscribe([&](bool paused) { pauses.push_back(paused); });
    for (const char* value : {"false", "true", "true", "false"})
        device->Set("background", value);
    // Only changes are reported: the first "false" matches the starting state and the second
    // "true" repeats the one before it.
    EXPECT_THAT(pauses, testing::ElementsAre(true, false));

    device->Set("network", "cellular");
    device->Set("locale", "fr_CA");
    device->Set("link", "zorbel://login/abc");
    EXPECT_EQ(device->device.InternetReachability(), Reachability::Cellular);
    EXPECT_EQ(device->device.RegionCode(), "CA");
    EXPECT_EQ(device->incomingLinks.TakePendingLink(), "zorbel://login/abc");
    // Taking the link clears it, so a second call gets an empty string.
    EXPECT_EQ(device->incomingLinks.TakePendingLink(), "");

    // Each of these keys checks its value and throws on one that it cannot read.
    for (const char* key : {"network", "camera", "background", "date", "locale", "volume"})
        EXPECT_THROW(device->Set(key, "banana"), std::invalid_argument) << key;
}

TEST_F(DesktopHostTest, NotificationsSurviveARestartAndMissedDaysShowOnce) {
    device->notifications.Schedule({.id = 1, .title = "once", .fireTime = clock.Now().addSecs(5)});
    device->notifications.Schedule({.id = 2, .fireTime = clock.Now().addSecs(60), .repeatsDaily = true});
    device->notifications.Schedule({.id = 3, .fireTime = clock.Now().addSecs(5)});
    device->notifications.Cancel(3);
    Restart();
    // Moves the clock to 10:15:49. The first was due at 10:15:47, the daily one is not due until
    // 10:16:42, and the third was cancelled.
    frames.Step(7s);
    ASSERT_EQ(device->notifications.Shown().size(), 1);
    EXPECT_EQ(device->notifications.Shown()[0].title, "once");

    // The daily one has now missed 10:16:42 on the 2nd, 3rd, 4th and 5th. It is shown once for all
    // four, which makes two shown in total, and is next due on the 6th.
    device->Set("date", "2026-03-05T12:00");
    frames.Step(3s);
    EXPECT_EQ(device->notifications.Shown().size(), 2);
    ASSERT_EQ(device->notifications.Scheduled().size(), 1);
    EXPECT_EQ(device->notifications.Scheduled().at(2).fireTime, QDateTime({2026, 3, 6}, {10, 16, 42}));
}

TEST_F(DesktopHostTest, ANotificationDueOnADiskThatTakesNoWriteIsShownOnce) {
    device->notifications.Schedule({.id = 1, .fireTime = clock.Now().addSecs(5), .repeatsDaily = true});
    device->notifications.Schedule({.id = 2, .fireTime = clock.Now().addSecs(5)});
    // Puts both on disk before the file is blocked.
    frames.Step();
    QFile::remove(dataFolder + "/notifications.json");
    ASSERT_TRUE(QDir().mkpath(dataFolder + "/notifications.json/in-the-way"));
    // Both fall due about five seconds in. The remaining frames would show them again if the
    // failed write also undid their delivery.
    for (int second = 0; second < 30; ++second)
        frames.Step(1s);
    EXPECT_EQ(device->notifications.Shown().size(), 2);
}

TEST_F(DesktopHostTest, NothingLeavesTheGalleryOrOpensALocalFile) {
    const auto saves = [&](const QString& album) {
        // Stays false if the callback reports an error or has not run by the time SaveImage
        // returns.
        bool saved = false;
        device->gallery.SaveImage("bytes", album, "a.jpg", [&](const auto& error) { saved = !error; });
        return saved;
    };
    EXPECT_FALSE(saves("Album"));
    device->Set("gallery", "granted");
    // With permission granted, the album name alone is the reason for refusal: it would lead out
    // of the gallery folder.
    EXPECT_FALSE(saves("../Album"));
    EXPECT_TRUE(saves("Album"));
    EXPECT_TRUE(QFile::exists(dataFolder + "/gallery/Album/a.jpg"));

    // Ignored without an exception, and absent from the opened list below, whereas a bad app name
    // throws.
    device->launcher.OpenUrl("file:///bin/sh");
    device->launcher.OpenUrl("https://example.org/help");
    EXPECT_THROW(device->launcher.LaunchApp("../../evil"), std::runtime_error);
    EXPECT_EQ(device->launcher.Opened(), QStringList{"https://example.org/help"});
}

} // namespace
} // namespace host
