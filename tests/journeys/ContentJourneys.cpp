/*
 * Loads worlds through the asset loader and plays them. One test loads a world, stops the backend,
 * restarts and expects the world to load again from what the device has kept. The other goes
 * through the worlds listed in the game content, records stars for three levels, checks the island
 * screen and then compares the scenery of a brushing with the world's own.
 */
#include "brushing/scene/Scenery.h"
#include "core/assets/AssetLoader.h"
#include "core/assets/GameContent.h"
#include "core/progress/ReactiveGameProgress.h"
#include "core/worlds/WorldDescriptor.h"
#include "core/worlds/WorldProgressComputer.h"
#include "foundation/localization/Language.h"
#include "support/TestPlayer.h"
#include "support/roads/Brushing.h"
#include "support/roads/WorldMap.h"

namespace Zorbel::Testing {
namespace {

// Turns the loader's subscription into a blocking call. The optional tells "no answer yet" from
// "answered with null": a null answer ends the wait and is returned, so callers must check the
// pointer before they use it.
template <class T>
const T* Load(Player& player, const engine::AssetReference<T>& reference) {
    std::optional<const T*> loaded;
    const auto loading =
        player.Resolve<IAssetLoaderT<T>>().LoadAsset(reference).Subscribe([&](const T* asset) { loaded = asset; });
    player.WaitUntil(reference.id + " to load", [&] { return loaded.has_value(); });
    return *loaded;
}

TEST(Content, AWorldComesFromTheServiceOnceAndThenPlaysWithoutIt) {
    TestPlayer player;
    ASSERT_TRUE(Load(player, WorldInFolder("jungle")));
    EXPECT_NE(player.Resolve<Vantrel::ICurrentLanguageProvider>().GetTranslation("WorldName_Jungle"), "INVALID_ID");

    player.Backend().Stop();
    player.Restart();
    EXPECT_TRUE(Load(player, WorldInFolder("jungle")));
}

// With an album, it also pictures every island screen and every brushing, for a look at all worlds in the game.
TEST(Content, EveryWorldShowsItsIslandAndIsBrushedInItsOwnScenery) {
    TestPlayer player({.preferences = {"DailyRewardEnabled=0"}});
    StartAtHome(player);
    const QString album = qEnvironmentVariable("ZORBEL_ALBUM");
    for (const WorldReference& reference : player.Resolve<GameContent>().Worlds()) {
        const WorldDescriptor* world = Load(player, reference);
        ASSERT_TRUE(world);
        SCOPED_TRACE(qPrintable(world->id));
        const auto inWorld = [world](di::Container& scene) { scene.BindInstance<const IWorldDescriptor>(*world); };

        // Three levels done, with eight stars.
        for (int level = 0; const int stars : {3, 2, 3})
            player.Resolve<IWorldProgressComputer>().UpdateLevelStars(player.Resolve<ReactiveGameProgress>(), *world,
                                                                      level++, stars);
        player.JumpTo(ZorbelNavigationScenes::DetailedWorldmap, inWorld);
        player.WaitFor("DetailedWorldmap/DetailedIslands");
        player.Wait(1);
        // The levels 0, 1 and 2 hold 3 + 2 + 3 = 8 stars, out of three for each level: a world of
        // 10 levels would read "8/30".
        EXPECT_EQ(player.TextOf("IslandStars"), QString("8/%1").arg(3 * world->levelsCount));
        EXPECT_EQ(player.TextOf("IslandName"),
                  player.Resolve<Vantrel::ICurrentLanguageProvider>().GetTranslation("WorldName_" + world->id));
        for (int starfish = 1; starfish <= 5; ++starfish)
            EXPECT_TRUE(player.Look().Named(QString("Starfish_%1").arg(starfish), true)) << starfish;
        // Looking for the last level alone is enough to notice an island that shows fewer levels
        // than its world has.
        EXPECT_TRUE(player.Look().Named(QString("Level_%1").arg(world->levelsCount), true));
        if (!album.isEmpty())
            player.Shot(album + "/Content-" + world->id + "-Island.png");

        player.JumpTo(ZorbelNavigationScenes::Brushing, inWorld);
        StartBrushing(player);
        const BrushingSceneAssets* shown = nullptr;
        const auto showing = player.SceneScope().Resolve<Brushing::Scenery>().Loaded().Subscribe(
            [&](const BrushingSceneAssets* scenery) { shown = scenery; });
        player.WaitUntil("the scenery", [&] { return shown; });
        // Addresses are compared, not contents. This relies on the loader giving the same object
        // each time it is asked for the same reference.
        EXPECT_EQ(shown, Load(player, world->BrushingSceneAssets())) << "not the first world's stand-in";
        if (!album.isEmpty())
            player.Shot(album + "/Content-" + world->id + "-Brushing.png");
    }
}

} // namespace
} // namespace Zorbel::Testing
