/*
 * Plays the game through its screens while its storage is full, blocked or damaged, and checks
 * both what the family is told and what survives. The full-disk tests put the data folder on a
 * SmallDisk, bring the game to the step in question, and fill the disk just before the action that
 * has to save. Many then free the disk and repeat the action or restart, because a restart shows
 * what was really kept rather than what memory still held. The damage tests instead close the
 * game, alter AppDatabase.db while nothing else has it open, and start again. Order matters
 * throughout: filling too early would make the setup fail instead of the step under test.
 */
#include "backend/session/IAccountConnectionService.h"
#include "backend/transport/database/PersistentTomebase.h"
#include "core/assets/GameContent.h"
#include "core/brushing/BrushingPayloads.h"
#include "core/brushing/BrushingReward.h"
#include "core/progress/ReactiveGameProgress.h"
#include "core/progress/ReactiveGameProgressRepository.h"
#include "foundation/localization/Language.h"
#include "foundation/preferences/Toggles.h"
#include "platform/data/Json.h"
#include "platform/host/PrivateFile.h"
#include "playerdata/brushings/IBrushingFacade.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "playerdata/recording/VantrelGames.h"
#include "shopping/Shopper.h"
#include "support/SmallDisk.h"
#include "support/roads/Brushing.h"
#include "support/roads/Dashboard.h"
#include "support/roads/Onboarding.h"
#include "support/roads/Startup.h"
#include "support/roads/WorldMap.h"
#include "ui/forms/Fields.h"

#include <QDir>
#include <sqlite3.h>

namespace Zorbel::Testing {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// GTEST_SKIP returns from the function it stands in, so this has to be used directly in a test
// body or in SetUp, before the steps that need the disk. The caller's semicolon ends the
// statement.
#define SKIP_WITHOUT(disk)                                                                                             \
    if (!(disk).IsReady())                                                                                             \
    GTEST_SKIP() << "This process may not mount a file system"

// Counts requests that reached the backend, so it serves both to wait for a first upload and to
// prove that there was no second.
std::vector<Service::ReceivedRequest> Uploads(Player& player) {
    return player.Backend().Requests("POST", "/brushings/");
}

TEST(FullDisk, AFinishedBrushingIsStillUploadedAndTheFamilyIsToldOnce) {
    SmallDisk disk;
    SKIP_WITHOUT(disk);
    TestPlayer player({.dataFolder = disk.DataFolder(), .preferences = {"QuickBrushingEnabled=1"}});
    StartLoggedIn(player);
    player.JumpTo(ZorbelNavigationScenes::Brushing);
    StartBrushing(player);
    // The disk fills only once the brushing is running, so starting it is not what fails; the
    // saves at its end are.
    disk.Fill();
    BrushToTheEnd(player);
    player.WaitUntil("the upload", [&] { return !Uploads(player).empty(); });
    player.WaitToSee("StorageFullPopup");
    EXPECT_TRUE(player.Reads("The phone’s storage is full"));
    player.Tap("PopupOk");
    // Leaves time for the later saves to fail, so that a second popup would be up by the next
    // check.
    player.Wait(5);
    EXPECT_FALSE(player.Sees("StorageFullPopup")) << "the rewards' saves fail as well, but it has been said";
    // A record that could not be stored must not make the game send the same brushing twice.
    EXPECT_THAT(Uploads(player), SizeIs(1));
}

TEST(FullDisk, ARewardThatCannotBeKeptIsNeitherCountedNorOpened) {
    SmallDisk disk;
    SKIP_WITHOUT(disk);
    TestPlayer player({.dataFolder = disk.DataFolder()});
    StartLoggedIn(player, {.profiles = {ChildWith({.diamonds = 350})}});
    const GameContent& content = player.Resolve<GameContent>();
    // Any mask the child does not own yet would do; the first of the first world is taken, and its
    // identifier is looked for again at the end.
    const IMaskDescriptor* mask = content.FirstWorld().MaskDescriptors().front();
    // Has to come before the jump, since entering the reward scene is what tries to keep the
    // reward.
    disk.Fill();
    player.JumpTo(
        ZorbelNavigationScenes::Reward,
        RewardPayload(std::make_shared<BrushingReward>(BrushingReward{.collectedDiamonds = 16, .maskGift = mask}),
                      content.FirstWorld(), content.DefaultJaw(), 1));
    player.WaitFor("Reward/Score");
    player.WaitToSee("StorageFullPopup");
    player.Tap("PopupOk");
    QStringList screens;
    player.WaitUntil(
        "the end of the rewards",
        [&] {
            // The condition also records: each poll notes the current screen until the last one is
            // reached, and the list is then searched for screens that should have been passed
            // over.
            screens.append(player.Screen());
            return player.Screen() == "ShareYourSmile";
        },
        60);
    EXPECT_THAT(screens, Not(Contains("Reward"))) << "no +16 into the purse";
    EXPECT_THAT(screens, Not(Contains("Gift"))) << "no gift to pick";
    const auto& progress = player.Resolve<IReactiveGameProgressRepository>().Fetch();
    // Had the 16 diamonds been counted, this would be 350 + 16 = 366.
    EXPECT_EQ(progress.diamonds.Value(), 350);
    EXPECT_FALSE(progress.unlockedMasks.Contains(mask->Identifier()));
}

TEST(FullDisk, APurchaseThatCannotBeKeptIsNotMadeNorBlamedOnTheDiamondsAndWhatWasKeptStays) {
    SmallDisk disk;
    SKIP_WITHOUT(disk);
    Shopper player(ZorbelNavigationScenes::Shop, {.diamonds = 1000}, {.dataFolder = disk.DataFolder()});
    PickGear(player, "Mask", "Shop_Kitten");
    disk.Fill();
    player.Tap("Buy");
    player.WaitToSee("StorageFullPopup");
    EXPECT_EQ(player.Progress().diamonds.Value(), 1000);
    EXPECT_TRUE(player.Sees("Price_Shop_Kitten"));
    EXPECT_FALSE(player.Sees("Equip"));
    // Gives a wrongly triggered "save up" message time to appear. Its number would be the price
    // less the purse, which turns negative when the child could in fact afford the item.
    player.Wait(1);
    EXPECT_FALSE(player.Sees("SaveUp")) << "no \"Only -700 to go!\"";
    player.Tap("PopupOk");

    disk.Free();
    // Drops what the game holds in memory, so the checks below read what the disk kept: the full
    // purse and no mask from the shop.
    player.Restart();
    PassStartup(player);
    EXPECT_EQ(player.Progress().diamonds.Value(), 1000);
    EXPECT_THAT(player.Progress().ToGameProgress().shopUnlockedMasks, IsEmpty());
}

TEST(FullDisk, AProfileSaveEndsWithThePopupAndTheOldNameStays) {
    SmallDisk disk;
    SKIP_WITHOUT(disk);
    TestPlayer player({.dataFolder = disk.DataFolder(), .preferences = {"AppFlavour=Zorbel"}});
    StartLoggedIn(player);
    OpenDashboard(player);
    player.Tap("Details");
    player.Type("Name", "Maya");
    disk.Fill();
    player.Tap("Save");
    player.WaitToSee("StorageFullPopup");
    player.Tap("PopupOk");
    // The failed save leaves the parent on the form, so leaving it takes a separate tap on Back.
    EXPECT_EQ(player.Screen(), "ProfileEdition");
    player.Tap("Back");
    player.WaitFor("ParentalDashboard/DetailedProfileList");
    // Asks the profile itself rather than the form, whose field held the typed "Maya" although
    // nothing was saved.
    EXPECT_EQ(player.Resolve<Vantrel::IProfileFacade>().CurrentProfile().Value()->Name().Value(), "Mia");

    disk.Free();
    player.Tap("Details");
    // The form was left without saving, so the name is typed anew; the same steps now succeed
    // because there is room.
    player.Type("Name", "Maya");
    player.Tap("Save");
    player.WaitFor("ParentalDashboard/DetailedProfileList");
    EXPECT_EQ(player.Resolve<Vantrel::IProfileFacade>().CurrentProfile().Value()->Name().Value(), "Maya");
}

TEST(FullDisk, APhotoThatCannotBeKeptIsSaidToBeLost) {
    SmallDisk disk;
    SKIP_WITHOUT(disk);
    Shopper player(ZorbelNavigationScenes::ShopPhotobooth, {.unlockedMasks = {"Jungle_Tiger"}},
                   {.dataFolder = disk.DataFolder()});
    TakePhoto(player);
    // The photo is taken while there is still room, so that only keeping it can fail.
    disk.Fill();
    player.Tap("Save");
    player.WaitToSee("StorageFullPopup");
    EXPECT_FALSE(player.Sees("Thumbnail"));
    player.Tap("PopupOk");

    disk.Free();
    // The earlier failure must not leave the photo booth stuck: a new photo can be taken and saved
    // in the same session.
    TakeAndSavePhoto(player);
}

/// A parent in the settings of the dashboard, on a disk that fills up.
class FullDiskSettings : public testing::Test {
protected:
    // When the disk is not ready this returns before any tap, and a skip in SetUp also keeps the
    // test body from running.
    void SetUp() override {
        SKIP_WITHOUT(disk);
        StartLoggedIn(player);
        OpenDashboard(player);
        Go("SettingsTab", "Settings");
    }
    // Waits for the screen to arrive before returning, so the next tap is made on the new screen
    // and not on the one being left.
    void Go(const QString& control, const QString& screen) {
        player.Tap(control);
        player.WaitFor("ParentalDashboard/" + screen);
    }
    /// Whether the switch that the control of that name belongs to shows on.
    bool IsOn(const QString& control) {
        // The named control may lie deep inside the switch, so the search climbs from it through
        // its parents to the nearest RadioButton. Without one among them the answer is false.
        for (const QQuickItem* item = &player.WaitToSee(control); item; item = item->parentItem()) {
            if (const auto* radio = qobject_cast<const RadioButton*>(item))
                return radio->checked();
        }
        return false;
    }
    // Reads what the host has scheduled, not what the screen shows, so a test can tell a reminder
    // that only looks set from one that will fire. Notifications that do not repeat daily are left
    // out.
    std::vector<QDateTime> DailyReminders() {
        std::vector<QDateTime> times;
        for (const auto& [id, notification] : player.App().Host().notifications.Scheduled()) {
            if (notification.repeatsDaily)
                times.push_back(notification.fireTime);
        }
        return times;
    }
    // Closes the popup as well, so that a following call can only succeed on a new one.
    void ExpectTold() {
        player.WaitToSee("StorageFullPopup");
        player.Tap("PopupOk");
    }

    // Declared before the player because the player's data folder comes from it. Members are
    // destroyed in reverse order, so the player is also gone before its disk is.
    SmallDisk disk;
    TestPlayer player{{.dataFolder = disk.DataFolder(), .preferences = {"AppFlavour=Zorbel"}}};
};

TEST_F(FullDiskSettings, ASwitchOrALanguageThatCannotBeKeptGoesBackAndSaysSo) {
    disk.Fill();
    player.Tap("MusicRow");
    ExpectTold();
    // Music starts on and cellular downloads start off, so the two taps cover a switch falling
    // back in either direction. The control and the stored toggle are checked separately, since
    // one could go back without the other.
    EXPECT_TRUE(IsOn("Music"));
    EXPECT_TRUE(player.Resolve<Vantrel::MusicToggle>().Enabled());
    player.Tap("CellularRow");
    ExpectTold();
    EXPECT_FALSE(IsOn("Cellular"));
    EXPECT_FALSE(player.Resolve<Vantrel::DownloadOnCellularToggle>().Enabled());
    player.Tap("Language");
    player.Tap("Language_global/languages/RU");
    player.Tap("PopupPrimary");
    ExpectTold();
    // The label still reads in English, so the refused change to Russian did not reach the screen
    // either.
    EXPECT_TRUE(player.Reads("Language"));

    disk.Free();
    // Only this change is made with room on the disk. After the restart music must therefore be
    // off, while the cellular switch and the language must show no late trace of the attempts that
    // failed.
    player.Tap("MusicRow");
    EXPECT_FALSE(player.Sees("StorageFullPopup"));
    player.Restart();
    EXPECT_FALSE(player.Resolve<Vantrel::MusicToggle>().Enabled());
    EXPECT_FALSE(player.Resolve<Vantrel::DownloadOnCellularToggle>().Enabled());
    EXPECT_EQ(player.Resolve<Vantrel::ICurrentLanguageProvider>().CurrentLanguage().Value(), Vantrel::Language::ENG);
}

TEST_F(FullDiskSettings, EveryReminderIsListedButOneThatCannotBeKeptIsNotShownAsSet) {
    // Filled before the reminders are opened, because opening them already saves something: the
    // popup is expected before any switch is touched.
    disk.Fill();
    Go("Reminders", "Reminders");
    ExpectTold();
    player.Tap("EveningSwitch");
    ExpectTold();
    EXPECT_FALSE(IsOn("EveningSwitch"));
    // A switch that went back must not leave a notification behind in the host.
    EXPECT_THAT(DailyReminders(), IsEmpty());
    // The time of a reminder that is off is its record alone, which the database may still find room for.
    player.Tap("EveningTime");
    player.Tap("hour_8");
    player.Tap("PopupPrimary");
    // Either outcome is accepted here, so the popup is closed only if it came.
    if (player.Sees("StorageFullPopup"))
        player.Tap("PopupOk");
    // Whichever time is on show now, the new one or the old one, is what must still be there after
    // the restart. That holds the game to what it displayed without fixing which save succeeded.
    const QString shown = player.TextOf("EveningTime");

    disk.Free();
    player.Tap("EveningSwitch");
    EXPECT_TRUE(IsOn("EveningSwitch"));
    EXPECT_THAT(DailyReminders(), SizeIs(1));
    player.Restart();
    PassStartup(player);
    OpenDashboard(player);
    Go("SettingsTab", "Settings");
    Go("Reminders", "Reminders");
    EXPECT_EQ(player.TextOf("EveningTime"), shown);
    EXPECT_TRUE(IsOn("EveningSwitch"));
}

TEST(FullDisk, AWorldThatCannotBeKeptIsNotBlamedOnTheConnection) {
    SmallDisk disk;
    SKIP_WITHOUT(disk);
    TestPlayer player({.dataFolder = disk.DataFolder()});
    player.WaitToSee("TermsPopup");
    // Accepting the terms leads on to the download of the worlds, so the disk is filled while the
    // terms are still up.
    disk.Fill();
    player.Tap("PopupPrimary");
    player.Tap("WarningOk");
    player.WaitToSee("NecessaryDownloadFailedPopup", 200);
    EXPECT_TRUE(player.Reads("the phone’s storage is full"));
    // Both failures use the same popup, so its text is what tells a full disk from a lost
    // connection.
    EXPECT_FALSE(player.Reads("connection"));

    disk.Free();
    // The popup's main button tries the download again, and with room made it goes through to the
    // onboarding.
    player.Tap("PopupPrimary");
    player.WaitFor("Onboarding");
}

TEST(FullDisk, AFirstStartThatKeepsOnlySomeWorldsSaysTheStorageIsFullAndFinishesOnceThereIsRoom) {
    SmallDisk disk;
    SKIP_WITHOUT(disk);
    TestPlayer player({.dataFolder = disk.DataFolder()});
    player.WaitToSee("TermsPopup");
    // 3 << 20 is 3 * 1048576 = 3145728. Unlike the bare Fill() elsewhere, this leaves the download
    // able to keep some of the worlds before it fails.
    disk.Fill(3 << 20);
    player.Tap("PopupPrimary");
    player.Tap("WarningOk");
    // Either failure popup ends the wait, so the test does not depend on which worlds found room;
    // what it checks is the reason given.
    player.WaitUntil(
        "the download's end",
        [&] { return player.Sees("NecessaryDownloadFailedPopup") || player.Sees("DownloadFailedPopup"); }, 200);
    EXPECT_TRUE(player.Reads("storage is full"));
    EXPECT_FALSE(player.Reads("connection"));

    // Tries again with the disk still full: what the first attempt kept must not change the reason
    // given the second time.
    player.Tap("PopupPrimary");
    player.WaitUntil(
        "the download's end again",
        [&] { return player.Sees("NecessaryDownloadFailedPopup") || player.Sees("DownloadFailedPopup"); }, 200);
    EXPECT_TRUE(player.Reads("storage is full")) << "and again";

    disk.Free();
    player.Tap("PopupPrimary");
    player.WaitFor("Onboarding", 200);
}

TEST(UnwritableDisk, AWorldThatCannotBeKeptIsNotBlamedOnTheConnection) {
    TestPlayer player;
    player.WaitToSee("TermsPopup");
    // A plain file holds the path where the game needs a folder, so the worlds cannot be stored
    // although there is room. This needs no mounted disk, hence no skip, and it calls for a
    // different message from the full one.
    const QString inTheWay = player.DataFolder() + "/bundles";
    host::WritePrivateFile(inTheWay, "not a folder");
    player.Tap("PopupPrimary");
    player.Tap("WarningOk");
    player.WaitToSee("NecessaryDownloadFailedPopup", 200);
    EXPECT_TRUE(player.Reads("the phone would not keep them"));
    EXPECT_FALSE(player.Reads("connection"));

    // With the file gone the folder can be made, so the same button now succeeds without a
    // restart.
    QFile::remove(inTheWay);
    player.Tap("PopupPrimary");
    player.WaitFor("Onboarding", 200);
}

/// Logs in, closes the game, lets `away` pass, and starts it again on a disk with no room left.
void StartOnAFullDisk(Player& player, SmallDisk& disk, std::chrono::seconds away = {}) {
    StartLoggedIn(player);
    PassStartup(player);
    // The first run ends before the clock moves and the disk fills, so its own saves succeed and
    // only the second start meets the full disk and the passed time.
    player.Close();
    player.Clock().Advance(away);
    disk.Fill();
    player.Open();
    PassStartup(player);
}

TEST(FullDisk, ALogoutThatCannotTakeTheLoginAwaySaysSoAndOneThatCanKeepsNoTokens) {
    SmallDisk disk;
    SKIP_WITHOUT(disk);
    TestPlayer player({.dataFolder = disk.DataFolder()});
    StartLoggedIn(player);
    OpenDashboard(player);
    player.Tap("SettingsTab");
    player.WaitFor("ParentalDashboard/Settings");
    const auto loggedIn = [&] {
        return player.Resolve<Vantrel::IAccountConnectionService>().CurrentAccount().Value() != nullptr;
    };
    // Looks in the folder anew at each call, for copies of the database that a logout has finished
    // or is still making.
    const auto kept = [&] {
        return QDir(player.DataFolder()).entryList({"AppDatabase.db.kept-*", "AppDatabase.db.leaving*"});
    };

    disk.Fill();
    player.Tap("Logout");
    player.WaitToSee("StorageFullPopup");
    // The logout must fail as a whole: the account stays, the screen stays, and no partly made
    // copy is left on the disk.
    EXPECT_TRUE(loggedIn());
    EXPECT_EQ(player.Screen(), "Settings");
    EXPECT_THAT(kept(), IsEmpty());
    player.Tap("PopupOk");
    disk.Free();
    player.Restart();
    PassStartup(player);
    EXPECT_TRUE(loggedIn()) << "as the family was told";

    OpenDashboard(player);
    player.Tap("SettingsTab");
    player.WaitFor("ParentalDashboard/Settings");
    player.Tap("Logout");
    player.WaitFor("Onboarding");
    // Must be an assertion that stops the test, because front() below needs an entry to exist.
    ASSERT_THAT(kept(), SizeIs(1));
    const Vantrel::PersistentTomebase copy(player.DataFolder() + "/" + kept().front());
    // Shows that the copy holds records at all; otherwise the missing tokens below would prove
    // nothing.
    EXPECT_FALSE(copy.IsEmpty());
    EXPECT_EQ(copy.Count("AccessTokenRecord"), 0u) << "a kept copy never holds the tokens";
    // The logout has to outlast a restart, just as the refused one before it left the login in
    // place.
    player.Restart();
    PassStartup(player);
    EXPECT_FALSE(loggedIn());
}

TEST(FullDisk, TheGameStartsOnItWithWhatWasKeptAndKeepsTheLoginThroughARefreshThatItCannotStore) {
    SmallDisk disk;
    SKIP_WITHOUT(disk);
    TestPlayer player({.dataFolder = disk.DataFolder()});
    // Every request then asks for a new pair, which the backend gives and the device cannot keep.
    StartOnAFullDisk(player, disk, 2h);
    EXPECT_EQ(player.Scene(), "Home");
    player.WaitToSee("StorageFullPopup");
    player.Tap("PopupOk");
    // Gives the game time to ask for a new pair, so that the empty list below means it held back
    // rather than that it was checked too soon.
    player.Wait(5);
    EXPECT_THAT(player.Backend().Requests("GET", "refresh_token/"), IsEmpty())
        << "the stored pair is not spent while the next one could not be kept";

    player.Close();
    // Long past the few seconds in which the backend forgives a refresh token that it has answered already.
    player.Clock().Advance(10min);
    // Room is made while the game is closed, so this start is the first that can both ask for new
    // tokens and store them. It works only if the old refresh token was never used up.
    disk.Free();
    player.Open();
    PassStartup(player);
    player.Wait(3);
    EXPECT_EQ(player.Scene(), "Home");
    EXPECT_FALSE(player.Sees("SignedOutPopup"));
    EXPECT_NE(player.Resolve<Vantrel::IAccountConnectionService>().CurrentAccount().Value(), nullptr);
}

TEST(FullDisk, AGameStartedOnItKeepsWhatIsMadeOnceThereIsRoom) {
    SmallDisk disk;
    SKIP_WITHOUT(disk);
    TestPlayer player({.dataFolder = disk.DataFolder()});
    // No time passes while the game is closed, unlike in the refresh test, so here only the saving
    // is in question.
    StartOnAFullDisk(player, disk);
    player.WaitToSee("StorageFullPopup");
    player.Tap("PopupOk");

    disk.Free();
    PlayToTheMap(player);
    // The 20 diamonds are the day's reward, collected on the way to the map. They are checked
    // before and after the restart to tell being shown from being kept.
    EXPECT_EQ(player.Resolve<IReactiveGameProgressRepository>().Fetch().diamonds.Value(), 20);
    player.Restart();
    PassStartup(player);
    EXPECT_EQ(player.Resolve<IReactiveGameProgressRepository>().Fetch().diamonds.Value(), 20)
        << "the day's reward shown after the room was made is kept";
}

TEST(SpoiltRecords, OneCostsOnlyWhatCannotDoWithoutItAndALostLoginKeepsTheBrushingForTheNextOne) {
    TestPlayer player({.preferences = {"QuickBrushingEnabled=1", "AppFlavour=Zorbel"}});
    StartLoggedIn(player);
    const auto spoil = [&](const QString& collection) {
        player.Close();
        // Puts a JSON array under key 0 of the collection. The game is closed first, and this
        // database object is a temporary that is gone at the end of the statement, so the two
        // never have the file open together.
        Vantrel::PersistentTomebase(player.DataFolder() + "/AppDatabase.db")
            .Put(collection, 0, data::Json::array({"spoilt"}));
        player.Open();
        PassStartup(player);
    };
    // The chosen profile can be worked out again, so losing it costs nothing visible and the game
    // still starts at home.
    spoil("CurrentProfileID");
    EXPECT_EQ(player.Scene(), "Home");

    // Without a network the brushing stays on the device, which makes it the thing at risk when
    // the login is lost.
    player.SetDevice("network", "none");
    player.JumpTo(ZorbelNavigationScenes::Brushing);
    StartBrushing(player);
    BrushToTheEnd(player);
    // Without its tokens the game cannot stay logged in, so it falls back to the onboarding, with
    // the brushing still unsent.
    spoil("AccessTokenRecord");
    EXPECT_EQ(player.Scene(), "Onboarding");
    EXPECT_THAT(Uploads(player), IsEmpty());
    EXPECT_FALSE(QDir(player.DataFolder()).entryList({"AppDatabase.db.*"}).isEmpty()) << "a copy is kept";

    player.SetDevice("network", "wifi");
    ReachWelcome(player);
    player.WaitToSee("SignedOutPopup");
    player.Tap("PopupSecondary");
    LogInByMagicLink(player);
    // The brushing was made under the lost login and has to go out after the new one, with no
    // further brushing done.
    player.WaitUntil("the brushing of before", [&] { return !Uploads(player).empty(); });
}

using Spoil = std::function<std::string(const std::string&)>;

/// Rewrites in the file, as a damaged disk would leave them, the documents of the collections whose names begin with
/// `collection`: the database's own reads never give them as they are.
void SpoilDocuments(Player& player, const std::string& collection, const Spoil& spoil) {
    sqlite3* file = nullptr;
    ASSERT_EQ(sqlite3_open((player.DataFolder() + "/AppDatabase.db").toUtf8().constData(), &file), SQLITE_OK);
    // Closes the file on every way out, including the early return of a failed assertion.
    // Statements are finalized before that, since sqlite3_close refuses while one is still open.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closer(file, &sqlite3_close);
    std::vector<std::pair<sqlite3_int64, std::string>> spoilt;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(file, "SELECT rowid, body FROM documents WHERE collection LIKE ?", -1, &statement, nullptr);
    // The trailing % makes this a search by prefix: "UnsentBrushing" also finds collections whose
    // names go on after it.
    const std::string pattern = collection + "%";
    sqlite3_bind_text(statement, 1, pattern.c_str(), -1, SQLITE_TRANSIENT);
    // The rows are collected first and written only after the query is finalized, so the table
    // does not change while it is being walked. The text is turned into a string at once because
    // SQLite's pointer lasts only until the next step.
    while (sqlite3_step(statement) == SQLITE_ROW) {
        spoilt.emplace_back(sqlite3_column_int64(statement, 0),
                            spoil(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1))));
    }
    sqlite3_finalize(statement);
    // Fails when nothing matched, so a renamed collection cannot let a test pass with no damage
    // done.
    ASSERT_FALSE(spoilt.empty()) << collection;
    for (const auto& [row, body] : spoilt) {
        sqlite3_prepare_v2(file, "UPDATE documents SET body = ? WHERE rowid = ?", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, body.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(statement, 2, row);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
        sqlite3_finalize(statement);
    }
}

/// A child of one who plays offline: a brushing and 777 diamonds that the backend has not had.
class OfflineChild {
public:
    // The network goes off before the brushing and the diamonds are made, so both exist on the
    // device alone. The wait leaves time for them to be saved, and the game is closed at the end
    // so that SpoilDocuments can work on the file.
    explicit OfflineChild(Player& player) : player_(player) {
        account_ = StartLoggedIn(player);
        PassStartup(player);
        player.SetDevice("network", "none");
        const QDateTime now = player.Clock().Now();
        const Vantrel::ProcessedBrushing brushing{.id = now.toSecsSinceEpoch(), .duration = 120, .timestamp = now};
        (void)player.Resolve<Vantrel::IBrushingFacade>().SendBrushing(brushing, player.Resolve<Vantrel::IProfile>(),
                                                                      AsFlag(Vantrel::VantrelGames::Zorbel));
        player.Resolve<ReactiveGameProgress>().diamonds.Set(777);
        player.Wait(6);
        player.Close();
    }

    /// Starts again online, and waits for what the backend should have.
    void ExpectItAllOnTheBackend() {
        player_.Open();
        player_.SetDevice("network", "wifi");
        PassStartup(player_);
        player_.WaitUntil(
            "the brushing", [&] { return !Uploads(player_).empty(); }, 30);
        player_.WaitUntil(
            "the diamonds", [&] { return BackendDiamonds() == 777; }, 30);
    }

    // Reads the first profile's progress out of the backend's own data. It gives 0 until some
    // progress has arrived, so it can be polled: {"data": {"externalAppData": {"Diamonds": 777}}}
    // gives 777.
    int BackendDiamonds() const {
        const auto progress = data::Json::parse(player_.Backend().AccountData(account_.id))["profiles"][0]["progress"];
        return progress.contains("data") ? progress["data"]["externalAppData"].value("Diamonds", 0) : 0;
    }

    const Service::SeededAccount& Account() const { return account_; }

private:
    Player& player_;
    Service::SeededAccount account_;
};

TEST(SpoiltRecords, AChildWhoseRecordCannotBeReadIsDownloadedAgainAndKeepsWhatHeDidOffline) {
    // Three kinds of damage that fail at different points: text that breaks off, text that parses
    // but nests too far, and sound JSON that is not an object.
    const std::pair<const char*, Spoil> spoils[] = {
        {"cut", [](const std::string& body) { return body.substr(0, body.size() / 2); }},
        {"too deeply nested",
         [](const std::string& body) {
             // Drops the closing brace, adds one more member and closes the object again, so
             // {"a":1} becomes {"a":1,"Notes":[[...]]} with 200 arrays inside one another. The
             // body has to end in its brace for this to work.
             return body.substr(0, body.size() - 1) + R"(,"Notes":)" + std::string(200, '[') + std::string(200, ']') +
                    "}";
         }},
        {"of the wrong shape", [](const std::string&) { return std::string(R"(["spoilt"])"); }},
    };
    for (const auto& [name, spoil] : spoils) {
        SCOPED_TRACE(name);
        TestPlayer player;
        OfflineChild child(player);
        SpoilDocuments(player, "ProfileRecord", spoil);
        child.ExpectItAllOnTheBackend();
        EXPECT_EQ(player.Scene(), "Home");
        // The child must come back as the same profile, not as a new one with the same name.
        EXPECT_EQ(player.Resolve<Vantrel::IProfile>().ID(), child.Account().profileIds[0]);
        EXPECT_TRUE(player.Sees("Profile_" + player.Resolve<Vantrel::IProfile>().Name().Value()));
        EXPECT_EQ(player.Resolve<ReactiveGameProgress>().diamonds.Value(), 777);
        // The unreadable record is set aside in a file of its own, exactly once, rather than
        // thrown away.
        EXPECT_EQ(QDir(player.DataFolder()).entryList({"AppDatabase.db.ProfileRecord-*.corrupt"}).size(), 1u);
        player.Restart();
        PassStartup(player);
        EXPECT_EQ(player.Resolve<Vantrel::IProfile>().ID(), child.Account().profileIds[0]) << "after a restart";
    }
}

TEST(SpoiltRecords, AProgressWithMoreLevelsThanItsIslandHasIsNotTaken) {
    // The two counts lie on either side of the island's limit: 15 levels are taken and 20 are not.
    for (const int levels : {15, 20}) {
        TestPlayer player;
        StartLoggedIn(player, {.profiles = {ChildWith({.progression = {{"Bathroom", Levels(levels, 3)}}})}});
        const auto taken = player.Resolve<IReactiveGameProgressRepository>().Fetch().ToGameProgress().progression;
        // Finding the island must agree with the count being 15, so one line covers both the
        // accepted and the refused case.
        EXPECT_EQ(taken.Find("Bathroom") != nullptr, levels == 15) << levels;
    }
}

TEST(SpoiltRecords, ACutIndexOfUnsentBrushingsLeavesNoBrushingUnsent) {
    TestPlayer player;
    OfflineChild child(player);
    SpoilDocuments(player, "UnsentBrushing", [](const std::string& body) { return body.substr(0, body.size() / 2); });
    child.ExpectItAllOnTheBackend();
    // Exactly one: the brushing is neither lost with its index nor sent again once the index is
    // rebuilt.
    EXPECT_THAT(Uploads(player), SizeIs(1));
}

} // namespace
} // namespace Zorbel::Testing
