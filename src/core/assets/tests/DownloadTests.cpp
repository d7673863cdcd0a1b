/*
 * Exercises the download path with real bundles and a host that can be told to lack some: the
 * controller's totals and results, the cellular guard, and the world list's fallback. Nothing
 * arrives until the frames are stepped, so each test can look at the state both before and after.
 */
#include "core/assets/tests/ContentFixture.h"
#include "core/worlds/WorldListLoader.h"

#include <gmock/gmock.h>

namespace Zorbel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class DownloadTest : public ContentFixture {
protected:
    // The outer optional stays empty until the stream completes, which tells "not finished" from
    // "finished without values". The callback shares ownership of it, so it may run after the
    // caller has let go.
    template <class T>
    std::shared_ptr<std::optional<std::vector<T>>> Collect(const rx::Observable<T>& stream) {
        auto values = std::make_shared<std::optional<std::vector<T>>>();
        stream.ToVector().Subscribe(lifetime, [values](const std::vector<T>& all) { *values = all; });
        return values;
    }

    rx::Lifetime lifetime;
};

TEST_F(DownloadTest, AFailedOptionalAssetDoesNotSpoilTheNecessaryOnes) {
    assets.host.missing = {"world-jungle.rcc"};
    // One necessary asset, an empty necessary list and two optional assets make the total of 3.
    // The empty list must neither add a result nor hold up completion.
    const DownloadableLists lists{
        {true, {WorldInFolder("bathroom")}}, {true, {}}, {false, {WorldInFolder("jungle"), {"gear/gear.json"}}}};
    AssetDownloadController controller(lists, app.Resolve<IAssetLoader>());
    frames.Step();
    EXPECT_EQ(controller.TotalAssetNumber(), 3);
    EXPECT_GT(controller.NecessaryDownloadSize().Value(), 0);
    EXPECT_GT(controller.AllDownloadSize().Value(), controller.NecessaryDownloadSize().Value());

    const auto necessary = Collect(controller.NecessaryDownloadSuccess());
    const auto all = Collect(controller.AllDownloadSuccess());
    controller.DownloadAll();
    frames.Step(1s);
    EXPECT_THAT(necessary->value(), ElementsAre(true));
    // The jungle gives the one false. The order is left open, as downloads may finish in any
    // order.
    EXPECT_THAT(all->value(), UnorderedElementsAre(true, true, false));
    EXPECT_THAT(assets.Await(controller.CheckNecessaryDownloadSize().ToVector()), ElementsAre(0));
    EXPECT_EQ(assets.Await(app.Resolve<IAssetLoader>().GetDownloadSize({"unknown"})), 42);
}

TEST_F(DownloadTest, TheCellularGuardOutlivesStartUpAndYieldsToTheParentOrALocalNetwork) {
    {
        // The scene's container, and the guard object with it, is gone at the end of this block;
        // only the hook in the asset system remains.
        di::Container startup(&app);
        DownloadableAssetsInstaller(startup);
        startup.Start();
        // Lets the necessary size arrive, since the hook is installed only then.
        frames.Step();
    }
    device.Set("network", "cellular");
    EXPECT_FALSE(assets.Load(WorldInFolder("bathroom")));
    EXPECT_TRUE(assets.host.requested.isEmpty());

    auto& allowed = app.Resolve<Vantrel::DownloadOnCellularToggle>();
    allowed.ForceAs(Vantrel::ForcedState::On);
    EXPECT_TRUE(assets.Load(WorldInFolder("bathroom")));

    allowed.ForceAs(Vantrel::ForcedState::Off);
    device.Set("network", "wifi");
    // A different world from the one above, whose bundle is already on the device and would load
    // without a request.
    EXPECT_TRUE(assets.Load(WorldInFolder("jungle")));
}

TEST_F(DownloadTest, WithoutItsListTheWorldsFollowTheFallbackInOrderLessThoseThatFail) {
    assets.Load(WorldInFolder("bathroom")); // It will arrive before the world listed ahead of it.
    const WorldDescriptorAssetList fallback{
        {WorldInFolder("jungle"), WorldInFolder("gone"), WorldInFolder("bathroom")}};
    // The list itself does not exist, so the loader has to turn to `fallback`.
    const auto assetLoader = app.Make<WorldAssetListLoader>(GameContent::WorldListReference("gone.json"), fallback);
    WorldListLoader loader(*assetLoader);
    EXPECT_FALSE(loader.LoadedWorldList().Value());

    QStringList ids;
    loader.LoadingSuccess().SubscribeCompleted(lifetime, [&] {
        for (const IWorldDescriptor* world : loader.LoadedWorldList().Value().value())
            ids.append(world->Id());
    });
    frames.Step(1s);
    // The jungle stays first although the bathroom was loaded before it, and "gone" is dropped
    // without failing the rest.
    EXPECT_EQ(ids, (QStringList{"Jungle", "Bathroom"}));
}

} // namespace
} // namespace Zorbel
