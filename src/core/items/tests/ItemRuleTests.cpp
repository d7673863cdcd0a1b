/*
 * Tests the rules for earning, marking, buying and drawing masks, and then the loading of masks
 * and gear. The rule tests run on two small worlds built in memory and mostly compare the whole
 * progress, so that an unwanted change to another field shows up too. The loading tests use the
 * app's content through `ContentFixture` and step frames until the reactive properties have their
 * values.
 */
#include "core/assets/tests/ContentFixture.h"
#include "core/items/BrushingMaskLoader.h"
#include "core/items/BrushingSelectors.h"
#include "core/items/MaskGiftComputer.h"
#include "core/items/MaskUnlockedComputer.h"
#include "core/items/ShopItemUnlockedComputer.h"
#include "core/progress/ProgressComputer.h"
#include "core/progress/ProgressInstallers.h"
#include "platform/engine/time/Random.h"

#include <set>

namespace Zorbel {
namespace {

// Sets only what the rules look at; the sprite and blueprint references keep their defaults.
template <class Descriptor>
Descriptor Item(const char* identifier, int price = 0) {
    Descriptor item;
    item.identifier = identifier;
    item.price = price;
    return item;
}

class ItemRules : public testing::Test {
protected:
    ItemRules() {
        using enum BrushingGiftType;
        world.levelsCount = 4;
        // Levels 1 and 3 give masks, which makes "cat" and "dog" gifts. "king" is third with no
        // mask level left for it, so it can only be bought.
        world.giftsPerLevel = {Diamonds, Mask, Diamonds, Mask};
        world.maskDescriptors = {Item<MaskDescriptor>("cat"), Item<MaskDescriptor>("dog"),
                                 Item<MaskDescriptor>("king", 40)};
        // Without levels, this world gives no mask as a level gift; it shows whether a rule keeps
        // worlds apart.
        other.levelsCount = 0;
        other.maskDescriptors = {Item<MaskDescriptor>("owl")};
    }
    const MaskDescriptor& Mask(int index) const { return world.maskDescriptors[index]; }

    WorldDescriptor world;
    WorldDescriptor other;
    const std::unique_ptr<IMaskUnlockedComputer> masks = MakeMaskUnlockedComputer();
    const ShopItemUnlockedComputer shop;
    ReactiveGameProgress progress;
};

TEST_F(ItemRules, TheNthMaskLevelGivesTheNthMask) {
    using namespace MaskGiftComputer;
    // Level 0 gives diamonds and no mask level comes before it.
    EXPECT_THROW(SelectMaskGift(world, 0), std::out_of_range);
    EXPECT_EQ(&SelectMaskGift(world, 1), &Mask(0));
    EXPECT_EQ(&SelectMaskGift(world, 3), &Mask(1));
    // The search passes over `other`, which has no levels, and finds "dog" at level 3 of the world
    // at index 1.
    EXPECT_EQ(GetMaskProgressionPosition({&other, &world}, Mask(1)), (ProgressionPosition{1, 3}));
    // "king" belongs to the world, yet no level gives it, and that is enough to throw.
    EXPECT_THROW(GetMaskProgressionPosition({&world}, Mask(2)), std::invalid_argument);
}

TEST_F(ItemRules, ANewMaskIsMarkedInShopAndMapUntilSeenInEach) {
    // The same world twice: "owl" must still be added once.
    masks->UnlockAllMasks(progress, {&other, &other});
    masks->UnlockMask(progress, Mask(0));
    masks->SeeMaskShop(progress, Mask(0));
    // "owl" is still marked in the shop at this point, but it belongs to the other world and must
    // not count here.
    EXPECT_FALSE(masks->HasNotSeenAtLeastOneMaskOfWorldInShop(progress, world));
    EXPECT_TRUE(masks->HasNotSeenAtLeastOneMaskOfWorldInWorldMap(progress, world));

    masks->SeeAllMasksWorldMap(progress, world);
    // Both flags of "cat" are cleared by now, and its remaining entry must keep this call from
    // marking it as new again.
    masks->AddUnseenMask(progress, Mask(0));
    masks->SeeAllMasksShop(progress);
    // "owl" keeps its map flag because only the map of `world` was seen, whereas its shop flag
    // went with `SeeAllMasksShop`.
    EXPECT_EQ(progress.ToGameProgress(),
              (GameProgress{.unlockedMasks = {"owl", "cat"},
                            .unseenMasks = {{"owl", {false, true}}, {"cat", {false, false}}}}));

    masks->LockMask(progress, Mask(0));
    // "owl" is still unlocked, but not a mask of this world.
    EXPECT_FALSE(masks->HasUnlockedMasks(progress, world));
    EXPECT_TRUE(masks->IsUnlocked(progress, Item<MaskDescriptor>("")));
}

TEST_F(ItemRules, AMaskIsPaidForOnceAndOnlyInFull) {
    // One diamond short of the price of 40.
    progress.diamonds.Set(39);
    masks->BuyMask(progress, Mask(2));
    EXPECT_TRUE(masks->HasBuyableMasks(progress, world));
    // Enough for two purchases, so the 40 left at the end prove that the second call took nothing.
    progress.diamonds.Set(80);
    masks->BuyMask(progress, Mask(2));
    masks->BuyMask(progress, Mask(2));
    EXPECT_FALSE(masks->HasBuyableMasks(progress, world));
    EXPECT_EQ(progress.ToGameProgress(),
              (GameProgress{.diamonds = 40, .shopUnlockedMasks = {"king"}, .purchasedItems = {{"king", 40}}}));
}

TEST_F(ItemRules, TheShopSellsOnlyWhatIsNotOwned) {
    progress.UpdateFrom({.diamonds = 100, .unlockedMasks = {"king"}});
    const auto beam = Item<BeamDescriptor>("ray", 100);
    // An item without a price counts as owned, so there is nothing to buy.
    EXPECT_FALSE(shop.BuyItem(progress, Item<JawDescriptor>("free")));
    // Owned as a gift, although the set of bought masks is empty.
    EXPECT_FALSE(shop.BuyItem(progress, Mask(2)));
    // Costs all 100 diamonds, which is why the expected progress below names none.
    EXPECT_TRUE(shop.BuyItem(progress, beam));
    EXPECT_TRUE(shop.IsUnlocked(progress, beam));
    ProgressComputer().SetEquippedItem(progress, beam);
    EXPECT_EQ(progress.ToGameProgress(), (GameProgress{.equippedBeamId = "ray",
                                                       .unlockedMasks = {"king"},
                                                       .shopUnlockedBeams = {"ray"},
                                                       .purchasedItems = {{"ray", 100}}}));
}

TEST_F(ItemRules, ARandomMaskIsOneThatTheChildOwnsInThatWorld) {
    // A fixed seed makes the draws the same in every run.
    engine::Random random(1);
    // A selector draws once, in its constructor, so each round makes a new one. The pointer
    // outlives it because the mask belongs to the fixture's world.
    const auto draw = [&] { return RandomMaskSelector(world, progress, *masks, random).SelectedMask().Value(); };
    EXPECT_EQ(draw(), nullptr);
    // One mask of the other world, one gift and one purchase: the first must never be drawn, the
    // other two must both be possible.
    progress.UpdateFrom({.unlockedMasks = {"owl", "dog"}, .shopUnlockedMasks = {"king"}});
    std::set<const IMaskDescriptor*> drawn;
    // Enough rounds for both masks to turn up.
    for (int round = 0; round < 30; ++round)
        drawn.insert(draw());
    EXPECT_EQ(drawn, (std::set<const IMaskDescriptor*>{&Mask(1), &Mask(2)}));
}

using ItemLoading = ContentFixture;

TEST_F(ItemLoading, TheMaskListStartsWithNoMaskAndFollowsTheWorlds) {
    MaskLoaderInstaller(app);
    auto& loader = app.Resolve<IBrushingMaskLoader>();
    loader.LoadMasks();
    // The list is published after the dictionary, so once it is there both can be read.
    ASSERT_TRUE(frames.StepUntil([&] { return loader.LoadedMaskList().Value().has_value(); }));

    const MaskList& list = *loader.LoadedMaskList().Value();
    EXPECT_TRUE(list.at(0)->Identifier().isEmpty());
    // Entry 0 of the dictionary stands for wearing none, so entry 1 is the first real world, and
    // its first mask follows directly in the list.
    EXPECT_EQ(list.at(1), loader.LoadedMaskDictionary().Value()->at(1).masks.at(0));
    EXPECT_EQ(loader.LoadedMaskDictionary().Value()->size(), Content().MaskWorlds().size() + 1);
}

TEST_F(ItemLoading, GearIsWhatIsEquippedOrElseTheDefault) {
    // The jaw exists in the content, while no beam is called "gone", so one selector has to find
    // its item and the other has to fall back.
    ReactiveGameProgress progress({.equippedJawId = Content().DefaultJaw().Identifier(), .equippedBeamId = "gone"});
    // Differs from the equipped jaw, so that falling back by mistake would be noticed.
    const auto fallbackJaw = Item<JawDescriptor>("fallback");
    di::Container scene(&app);
    scene.BindInstance(progress);
    scene.BindInstance<const IJawDescriptor>(fallbackJaw).WithId("Items.DefaultJaw");
    scene.Bind<ProgressComputer>().As<IProgressComputer>();
    GearListInstaller(scene);
    EquippedGearInstaller(scene);
    const auto& jaw = scene.Resolve<IJawSelector>().SelectedJaw();
    const auto& beam = scene.Resolve<IBeamSelector>().SelectedBeam();

    // Jaw and beam come from separate loads, so the wait is for both. The assertion ends the test
    // before a null could be dereferenced.
    ASSERT_TRUE(frames.StepUntil([&] { return jaw.Value() && beam.Value(); }));
    EXPECT_EQ(jaw.Value()->Identifier(), progress.equippedJawId.Value());
    EXPECT_EQ(beam.Value(), &Content().DefaultBeam());
}

} // namespace
} // namespace Zorbel
