/*
 * Buys and equips masks, jaws and beams in the shop and follows them into the progress, the next
 * brushing and a second device. What is shown, what is owned and what is equipped are separate
 * states here: picking an item shows it, Buy makes it owned, and Equip puts it on. The tests check
 * the screen against the stored progress and, where the order matters, against the events. The
 * two-device tests add a local service through which a phone and a tablet merge their progress.
 */
#include "Shopper.h"
#include "core/items/ItemSelectors.h"
#include "core/progress/ProgressInstallers.h"
#include "core/progress/ReactiveGameProgressRepository.h"
#include "core/sync/SyncService.h"
#include "support/Device.h"
#include "support/roads/Brushing.h"

namespace Zorbel::Testing {
namespace {

using testing::ElementsAre;
constexpr auto kShop = ZorbelNavigationScenes::Shop;

TEST(Shop, OneDiamondShortIsRefusedAndTheExactPriceIsEnough) {
    // Shop_Kitten costs 200, so 199 leaves "Only 1 to go!" and must not be touched by the refusal.
    Shopper player(kShop, {.diamonds = 199});
    player.TakeEvents();
    PickGear(player, "Mask", "Shop_Kitten");
    player.Tap("Buy");
    player.Wait(1);
    EXPECT_TRUE(player.Reads("Only 1 to go!"));
    EXPECT_EQ(player.Progress().diamonds.Value(), 199);
    EXPECT_FALSE(player.Sees("Equip"));

    // Tops up the progress while the shop is open. Paying the exact price has to be accepted and
    // leaves 0.
    player.Progress().diamonds.Set(200);
    player.Tap("Buy");
    player.Wait(1);
    EXPECT_EQ(player.TextOf("DiamondHUD"), "0");
    EXPECT_FALSE(player.Sees("Buy"));
    EXPECT_FALSE(player.Sees("Price_Shop_Kitten"));
    // Buying does not put the mask on; that takes the tap on Equip below.
    EXPECT_FALSE(player.Sees("Equipped_Shop_Kitten"));

    player.Tap("Equip");
    player.Wait(1);
    EXPECT_TRUE(player.Sees("Equipped_Shop_Kitten"));
    EXPECT_FALSE(player.Sees("Equipped_NoMask"));
    EXPECT_FALSE(player.Sees("Equip"));
    // BuyItem is logged for each attempt, ahead of its outcome, so it comes once before the
    // failure and once before the success.
    EXPECT_THAT(player.TakeEvents(),
                ElementsAre("SelectTab_Mask", "SelectItem_Mask_Shop_Kitten", "BuyItem_Mask_Shop_Kitten",
                            "BuyItemFailed_Mask_Shop_Kitten", "BuyItem_Mask_Shop_Kitten",
                            "BuyItemSuccess_Mask_Shop_Kitten", "EquipItem_Mask_Shop_Kitten"));
}

TEST(Shop, BoughtGearIsWornInTheNextBrushingAndKept) {
    Shopper player(kShop, {.diamonds = 5000});
    BuyAndEquip(player, "Mask", "Shop_Unicorn");
    BuyAndEquip(player, "Jaw", "Jaw_Dino");
    BuyAndEquip(player, "Beam", "Beam_Rainbow");
    player.Tap("Back");
    player.WaitFor("WorldMap");

    OpenIsland(player, "Bathroom");
    StartLevel(player, 1);
    StartBrushing(player);
    // Fetched after the brushing has started, so the selectors are those of the brushing and not
    // of the shop. It is used up before QuitBrushing leaves that scene.
    di::Container& brushing = player.SceneScope();
    EXPECT_EQ(brushing.Resolve<IMaskSelector>().SelectedMask().Value()->Identifier(), "Shop_Unicorn");
    EXPECT_EQ(brushing.Resolve<IJawSelector>().SelectedJaw().Value()->Identifier(), "Jaw_Dino");
    EXPECT_EQ(brushing.Resolve<IBeamSelector>().SelectedBeam().Value()->Identifier(), "Beam_Rainbow");
    QuitBrushing(player);
    player.ExpectKeptEverywhere();
}

/// The child's phone in the shop, and the family's tablet, which has only the SDK and the game's progress.
class TwoDevices : public testing::Test {
protected:
    // The phone has to be logged in before its startup is passed. The tablet's first sync then
    // brings it the seeded 600 diamonds, so both devices start from the same progress.
    TwoDevices() {
        LogInQuietly(phone, account.magicLink);
        PassStartup(phone);
        phone.JumpTo(kShop);
        phone.WaitUntil("the shelves", [&] { return phone.Look().Named("Item_NoMask", true); });
        tablet.LogIn(account.id);
        SyncTablet();
    }

    void SyncTablet() { lab.AwaitAll(tablet.Get<ISyncService>().SyncAll()); }

    // The phone is a running app, so its own waiting has to drive the synchronisation to its end;
    // the tablet has no screens and is awaited through the lab.
    void Sync(Player& device) {
        const auto sync = device.Resolve<ISyncService>().SyncAll().Subscribe();
        device.WaitUntil("the synchronisation", [&] { return !sync.IsActive(); });
    }
    ReactiveGameProgress& OnTheTablet() { return tablet.Get<IReactiveGameProgressRepository>().Fetch(); }

    // Members are built in this order and destroyed in reverse. The account, the phone and the
    // tablet all use the lab, so it has to stay first.
    Lab lab;
    const Service::SeededAccount account = lab.service.Seed({.profiles = {ChildWith({.diamonds = 600})}});
    // The folder and its settings file must exist before the player is built, hence the function
    // called in the initialiser.
    TestPlayer phone{[this] {
        const QString folder = lab.folder.filePath("phone");
        std::filesystem::create_directories(folder.toStdString());
        lab.service.WriteSettings(folder.toStdString() + "/settings.json");
        return PlayerOptions{.dataFolder = folder, .serviceUrl = QString::fromStdString(lab.service.Url())};
    }()};
    Device tablet{lab, GameProgressInstaller};
};

TEST_F(TwoDevices, TheShopShowsWhatTheChildOwnsOnceAMergeHasTakenAPurchaseBack) {
    // Offline, the phone wears the braces it has bought; meanwhile the tablet spends the same diamonds on the bunny.
    phone.SetDevice("network", "none");
    BuyAndEquip(phone, "Jaw", "Jaw_Braces");
    EXPECT_TRUE(phone.Sees("Equipped"));
    // Writes by hand what a purchase changes: 600 - 500 leaves 100 diamonds, the jaw is unlocked,
    // its price is recorded and it is equipped. The assertion makes sure that the tablet starts
    // from the seeded amount and knows nothing of the phone's purchase.
    ReactiveGameProgress& tablets = OnTheTablet();
    ASSERT_EQ(tablets.diamonds.Value(), 600);
    tablets.diamonds.Set(100);
    tablets.shopUnlockedJaws.Add("Jaw_Bunny");
    tablets.purchasedItems.Set("Jaw_Bunny", 500);
    tablets.equippedJawId.Set("Jaw_Bunny");
    // The tablet syncs while the phone is still offline, so its purchase is already with the
    // service when the phone's arrives.
    SyncTablet();

    // Both cannot have been paid for: the merge keeps the tablet's purchase and gives the braces' price back.
    phone.SetDevice("network", "wifi");
    Sync(phone);
    phone.Wait(1);
    // The shop has stayed open on the braces throughout, so they have to turn from equipped back
    // into something to buy, without a tap.
    EXPECT_EQ(phone.Resolve<ReactiveGameProgress>().equippedJawId.Value(), "Jaw_Bunny");
    EXPECT_EQ(phone.TextOf("DiamondHUD"), "100");
    EXPECT_FALSE(phone.Sees("Equipped"));
    EXPECT_TRUE(phone.Sees("Buy"));
    EXPECT_TRUE(phone.Sees("Price_Jaw_Braces"));
    EXPECT_FALSE(phone.Sees("Equipped_Jaw_Braces"));
    EXPECT_TRUE(phone.Sees("Equipped_Jaw_Bunny"));
}

TEST(Shop, ATabEquipsItsFreeItemAndLookingEquipsNothing) {
    // Beam_Withdrawn is stored as equipped, but opening the beam tab at the end replaces it with
    // Beam_Bubbles.
    Shopper player(kShop, {.equippedBeamId = "Beam_Withdrawn"});
    EXPECT_TRUE(player.Sees("Mirror"));
    EXPECT_FALSE(player.Sees("ItemImage"));

    PickGear(player, "Jaw", "Jaw_Royal");
    EXPECT_FALSE(player.Sees("Mirror"));
    EXPECT_TRUE(player.Sees("ItemImage"));
    // Looking at Jaw_Royal changes the scene's selector, while the stored id stays at Jaw_Pearl.
    EXPECT_EQ(player.SceneScope().Resolve<IJawSelector>().SelectedJaw().Value()->Identifier(), "Jaw_Royal");
    EXPECT_EQ(player.Progress().equippedJawId.Value(), "Jaw_Pearl");

    player.Tap("BeamTab");
    player.WaitToSee("Equipped_Beam_Bubbles");
    EXPECT_EQ(player.Progress().equippedBeamId.Value(), "Beam_Bubbles");
}

TEST(Shop, KeepsAnEarnedMaskOnAndGivesNoUnearnedOneAwayEvenWithoutACamera) {
    Shopper player(kShop, {.equippedMaskId = "Jungle_Tiger", .unlockedMasks = {"Jungle_Tiger"}},
                   {.device = {"camera=denied"}});
    player.WaitToSee("Equipped_Jungle_Tiger");
    EXPECT_FALSE(player.Sees("Mirror"));
    // An unearned Jungle_Parrot is left off the shelf altogether, whereas Halloween_Witch is
    // listed without being owned.
    EXPECT_FALSE(player.Look().Named("Item_Jungle_Parrot", true));
    EXPECT_TRUE(player.Look().Named("Item_Halloween_Witch", true));
}

} // namespace
} // namespace Zorbel::Testing
