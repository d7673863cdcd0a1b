#include "backend/session/IAccountConnectionService.h"
#include "backend/transport/database/PersistentTomebase.h"
#include "platform/data/Json.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "shopping/Shopper.h"
#include "support/SmallDisk.h"
#include "support/roads/Brushing.h"
#include "support/roads/Dashboard.h"
#include "support/roads/Onboarding.h"

namespace Zorbel::Testing {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;
using testing::SizeIs;

#define SKIP_WITHOUT(disk)                                                                                             \
    if (!(disk).IsReady())                                                                                             \
    GTEST_SKIP() << "This process may not mount a file system"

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
    disk.Fill();
    BrushToTheEnd(player);
    player.WaitUntil("the upload", [&] { return !Uploads(player).empty(); });
    player.WaitToSee("StorageFullPopup");
    EXPECT_TRUE(player.Reads("The phone’s storage is full"));
    player.Tap("PopupOk");
    player.Wait(5);
    EXPECT_FALSE(player.Sees("StorageFullPopup")) << "the rewards' saves fail as well, but it has been said";
    EXPECT_THAT(Uploads(player), SizeIs(1));
}

TEST(FullDisk, APurchaseThatCannotBeKeptIsNotMadeAndWhatWasKeptStays) {
    SmallDisk disk;
    SKIP_WITHOUT(disk);
    Shopper player(ZorbelNavigationScenes::Shop, {.diamonds = 300}, {.dataFolder = disk.DataFolder()});
    PickGear(player, "Mask", "Shop_Kitten");
    disk.Fill();
    player.Tap("Buy");
    player.WaitToSee("StorageFullPopup");
    EXPECT_EQ(player.Progress().diamonds.Value(), 300);
    EXPECT_TRUE(player.Sees("Price_Shop_Kitten"));
    EXPECT_FALSE(player.Sees("Equip"));
    player.Tap("PopupOk");

    disk.Free();
    player.Restart();
    PassStartup(player);
    EXPECT_EQ(player.Progress().diamonds.Value(), 300);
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
    EXPECT_EQ(player.Screen(), "ProfileEdition");
    player.Tap("Back");
    player.WaitFor("ParentalDashboard/DetailedProfileList");
    EXPECT_EQ(player.Resolve<Vantrel::IProfileFacade>().CurrentProfile().Value()->Name().Value(), "Mia");

    disk.Free();
    player.Tap("Details");
    player.Type("Name", "Maya");
    player.Tap("Save");
    player.WaitFor("ParentalDashboard/DetailedProfileList");
    EXPECT_EQ(player.Resolve<Vantrel::IProfileFacade>().CurrentProfile().Value()->Name().Value(), "Maya");
}

TEST(FullDisk, AWorldThatCannotBeKeptIsNotBlamedOnTheConnection) {
    SmallDisk disk;
    SKIP_WITHOUT(disk);
    TestPlayer player({.dataFolder = disk.DataFolder()});
    player.WaitToSee("TermsPopup");
    disk.Fill();
    player.Tap("PopupPrimary");
    player.Tap("WarningOk");
    player.WaitToSee("NecessaryDownloadFailedPopup", 200);
    EXPECT_TRUE(player.Reads("the phone’s storage is full"));
    EXPECT_FALSE(player.Reads("connection"));

    disk.Free();
    player.Tap("PopupPrimary");
    player.WaitFor("Onboarding");
}

TEST(FullDisk, TheGameStartsOnItWithWhatWasKeptAndKeepsTheLoginThroughARefreshThatItCannotStore) {
    SmallDisk disk;
    SKIP_WITHOUT(disk);
    TestPlayer player({.dataFolder = disk.DataFolder()});
    StartLoggedIn(player);
    PassStartup(player);
    player.Close();
    // Every request now asks for a new pair, which the backend gives and the device cannot keep.
    player.Clock().Advance(2h);
    disk.Fill();
    player.Open();
    PassStartup(player);
    EXPECT_EQ(player.Scene(), "Home");
    player.WaitToSee("StorageFullPopup");
    player.Tap("PopupOk");
    player.Wait(5);
    EXPECT_THAT(player.Backend().Requests("GET", "refresh_token/"), IsEmpty())
        << "the stored pair is not spent while the next one could not be kept";

    player.Close();
    // Long past the few seconds in which the backend forgives a refresh token that it has answered already.
    player.Clock().Advance(10min);
    disk.Free();
    player.Open();
    PassStartup(player);
    player.Wait(3);
    EXPECT_EQ(player.Scene(), "Home");
    EXPECT_FALSE(player.Sees("SignedOutPopup"));
    EXPECT_NE(player.Resolve<Vantrel::IAccountConnectionService>().CurrentAccount().Value(), nullptr);
}

TEST(SpoiltRecords, OneCostsOnlyWhatCannotDoWithoutItAndALostLoginKeepsTheBrushingForTheNextOne) {
    TestPlayer player({.preferences = {"QuickBrushingEnabled=1", "AppFlavour=Zorbel"}});
    StartLoggedIn(player);
    const auto spoil = [&](const QString& collection) {
        player.Close();
        Vantrel::PersistentTomebase(player.DataFolder() + "/AppDatabase.db")
            .Put(collection, 0, data::Json::array({"spoilt"}));
        player.Open();
        PassStartup(player);
    };
    spoil("CurrentProfileID");
    EXPECT_EQ(player.Scene(), "Home");

    player.SetDevice("network", "none");
    player.JumpTo(ZorbelNavigationScenes::Brushing);
    StartBrushing(player);
    BrushToTheEnd(player);
    spoil("AccessTokenRecord");
    EXPECT_EQ(player.Scene(), "Onboarding");
    EXPECT_THAT(Uploads(player), IsEmpty());
    EXPECT_FALSE(QDir(player.DataFolder()).entryList({"AppDatabase.db.*"}).isEmpty()) << "a copy is kept";

    player.SetDevice("network", "wifi");
    ReachWelcome(player);
    player.WaitToSee("SignedOutPopup");
    player.Tap("PopupSecondary");
    LogInByMagicLink(player);
    player.WaitUntil("the brushing of before", [&] { return !Uploads(player).empty(); });
}

} // namespace
} // namespace Zorbel::Testing
