/*
 * Draws a random brushing and checks that the scenes after it use exactly what was drawn. The
 * helper that opens the randomizer returns the drawing from the scene's own controller, and the
 * tests compare it with the selectors of the brushing scene, or with what a child without
 * possessions may be given. The lever comes before the Next button, which leads on to the
 * toothpaste and the brushing.
 */
#include "brushing/randomizer/BrushingRandomizerController.h"
#include "core/assets/GameContent.h"
#include "core/items/ItemSelectors.h"
#include "core/items/MaskUnlockedComputer.h"
#include "platform/engine/nodes/Node.h"
#include "support/TestPlayer.h"
#include "support/roads/Brushing.h"
#include "support/roads/Rewards.h"
#include "support/roads/WorldMap.h"

#include <set>

namespace Zorbel::Testing {
namespace {

using BrushingRandomizer::Drawing;

class Randomizer : public testing::Test {
protected:
    Randomizer() { StartAtHome(player); }

    // Opens the scene anew and returns a copy of its drawing, which stays usable after the scene
    // has gone.
    Drawing Visit() {
        player.JumpTo(ZorbelNavigationScenes::BrushingRandomizer);
        player.WaitFor("BrushingRandomizer");
        // The parent of the Back button is taken for the scene's root. It must be an engine node,
        // since the cast to a reference below throws if it is not.
        QQuickItem* scene = player.WaitToSee("Back").parentItem();
        std::optional<Drawing> drawn;
        // The drawing may come at once or later, hence the optional and the wait. The subscription
        // is held in a local declared after the value it writes to, so it ends first.
        const auto watching = dynamic_cast<engine::Node&>(*scene)
                                  .Scope()
                                  .Resolve<BrushingRandomizer::IBrushingRandomizerController>()
                                  .RandomizedItems()
                                  .Subscribe([&](const Drawing& drawing) { drawn = drawing; });
        player.WaitUntil("the drawing", [&] { return drawn.has_value(); });
        return *drawn;
    }

    // The preferences are set as the player is built, before the fixture's constructor body starts
    // the game.
    TestPlayer player{{.preferences = {"QuickBrushingEnabled=1", "DailyRewardEnabled=0"}}};
};

TEST_F(Randomizer, TheBrushingIsPlayedWithWhatWasDrawnAndRewardedInTheLastWorld) {
    // The child gets one mask, the second of the first world, so the drawn mask is known
    // beforehand while the rest stays random.
    const IMaskDescriptor& onlyMask = *player.Resolve<GameContent>().FirstWorld().MaskDescriptors().at(1);
    player.Resolve<IMaskUnlockedComputer>().UnlockMask(player.Resolve<ReactiveGameProgress>(), onlyMask);
    const Drawing drawn = Visit();
    EXPECT_EQ(drawn.mask->Identifier(), onlyMask.Identifier());

    // The two waits fence in the moment the button appears: not within 3.5 seconds of the pull,
    // but at most about 1.2 seconds later.
    player.Drag("Lever", {0, 500});
    player.Wait(3.5);
    EXPECT_FALSE(player.Sees("Next"));
    player.WaitToSee("Next", 1.2);
    player.Tap("Next");
    StartBrushing(player);
    // Taken after the brushing has started, because the scope belongs to the current scene. The
    // check after the brushing asks for it again for the same reason.
    di::Container& scene = player.SceneScope();
    EXPECT_EQ(scene.Resolve<BrushingSceneAssetsReference>().id, drawn.assetsWorld->BrushingSceneAssets().id);
    EXPECT_EQ(scene.Resolve<BrushingSceneMonstersReference>().id, drawn.monstersWorld->BrushingSceneMonsters().id);
    EXPECT_EQ(scene.Resolve<IMaskSelector>().SelectedMask().Value(), drawn.mask);
    EXPECT_EQ(scene.Resolve<IJawSelector>().SelectedJaw().Value(), drawn.jaw);
    EXPECT_EQ(scene.Resolve<IBeamSelector>().SelectedBeam().Value(), drawn.beam);

    BrushToTheEnd(player);
    // The reward counts for the last world, whichever two worlds lent their assets and monsters.
    EXPECT_EQ(player.SceneScope().Resolve<IWorldDescriptor>().Id(), "LastWorld");
    PassRewards(player);
}

TEST_F(Randomizer, EscapeOnTheToothpasteLeadsBackToANewDrawing) {
    Visit();
    player.Drag("Lever", {0, 500});
    player.WaitToSee("Next", 5);
    player.Tap("Next");
    player.WaitFor("Brushing/ToothpasteApplication");
    player.Wait(1);
    player.Press(Qt::Key_Escape);
    player.WaitFor("BrushingRandomizer");
    EXPECT_TRUE(player.Sees("Lever"));
}

TEST_F(Randomizer, AChildWhoOwnsNothingGetsAnyWorldWithLevelsAndNothingPriced) {
    std::set<QString> worlds;
    // One drawing names at most two worlds, so more than two over the six visits proves that the
    // drawings differ.
    for (int visit = 0; visit < 6; ++visit) {
        const Drawing drawn = Visit();
        for (const IWorldDescriptor* world : {drawn.assetsWorld, drawn.monstersWorld}) {
            EXPECT_GT(world->LevelCount(), 0);
            worlds.insert(world->Id());
        }
        // An empty identifier is the mask of a child who has unlocked none.
        EXPECT_EQ(drawn.mask->Identifier(), "");
        EXPECT_EQ(drawn.jaw->Price() + drawn.beam->Price(), 0);
        player.Tap("Back");
        player.WaitFor("WorldMap");
    }
    EXPECT_GT(worlds.size(), 2u);

    Visit();
    player.WaitToSee("Next", 10); // The lever goes by itself.
    player.Tap("Next");
    StartBrushing(player);
}

} // namespace
} // namespace Zorbel::Testing
