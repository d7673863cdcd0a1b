/*
 * Drives the generator with a hand-operated loader and frame loop, so a test decides when a load
 * succeeds, fails or stays open. The order of requests and the order of the resulting column are
 * checked separately. `Map` holds the whole setup, and its islands share a single presenter
 * because no test looks at the views.
 */
#include "core/worlds/WorldDescriptor.h"
#include "platform/engine/time/Clock.h"
#include "platform/engine/time/FrameLoop.h"
#include "platform/rx/Subject.h"
#include "worldmap/map/IslandPresenters.h"
#include "worldmap/map/WorldMapGenerator.h"

#include <gmock/gmock.h>

namespace Zorbel::WorldMap {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// Answers each load when the test says so. An island's address is its world's index.
class Islands : public IAssetLoaderT<engine::BlueprintData> {
public:
    rx::Observable<const engine::BlueprintData*> LoadAsset(const engine::BlueprintReference& reference) override {
        // `Take(1)` ends a request with its first answer, so a retry has to be answered by another
        // `Deliver` or `Fail`.
        return loads_[requests.emplace_back(reference.id.toInt())].Take(1);
    }
    rx::Observable<qint64> GetDownloadSize(const engine::AssetAddress&) override { return {}; }
    rx::Observable<bool> DownloadAsset(const engine::AssetAddress&) override { return {}; }

    void Deliver(int index) { loads_[index].OnNext(&data_); }
    void Fail(int index) { loads_[index].OnNext(nullptr); }

    std::vector<int> requests;

private:
    std::map<int, rx::Subject<const engine::BlueprintData*>> loads_;
    engine::BlueprintData data_;
};

struct Map {
    // `worlds` points into `descriptors`, which therefore gets its full size first and must not
    // grow afterwards.
    explicit Map(int worldCount) : descriptors(worldCount) {
        for (WorldDescriptor& world : descriptors) {
            world.worldAsset.id = QString::number(worlds.size());
            worlds.push_back(&world);
        }
    }

    std::vector<int> Column() const {
        std::vector<int> indices;
        for (const auto& item : generator.LoadedWorlds())
            indices.push_back(item->index);
        return indices;
    }

    std::vector<WorldDescriptor> descriptors;
    WorldList worlds;
    engine::Clock clock{QDateTime({2026, 3, 2}, {10, 0})};
    engine::FrameLoop loop{clock};
    Islands islands;
    WorldPresenter island;
    WorldMapGenerator generator{[this](const auto&, const auto&) { return &island; }, islands, loop};
};

TEST(WorldMapGenerator, StartsWithTheIslandsAroundTheCurrentOneAndSaysHowManyToWaitFor) {
    const struct {
        int worlds, current;
        std::vector<int> window;
    } cases[]{{8, 0, {0, 1, 2}}, {8, 4, {3, 4, 5}}, {8, 7, {5, 6, 7}}, {2, 1, {0, 1}}, {1, 0, {0}}};
    for (const auto& [worlds, current, window] : cases) {
        Map map(worlds);
        EXPECT_EQ(map.generator.GenerateStartingWorlds(map.worlds, 3, current), std::ssize(window));
        EXPECT_EQ(map.islands.requests, window);
    }
}

TEST(WorldMapGenerator, AsksForEveryIslandOnceAndOrdersThemHoweverTheyArrive) {
    Map map(6);
    map.generator.GenerateStartingWorlds(map.worlds, 3, 3);
    map.islands.Deliver(4);
    map.generator.GenerateRemainingWorlds(3);
    map.loop.Step(1s);
    // The window gives 2, 3 and 4. Both directions spend their first frame on 2 and 4, which are
    // already requested, then add 1 and 5, and the last frame adds 0.
    EXPECT_THAT(map.islands.requests, ElementsAre(2, 3, 4, 1, 5, 0));

    for (const int index : {2, 5, 0, 3})
        map.islands.Deliver(index);
    // World 1 was requested but never answered, so it leaves a gap here and has no item below.
    EXPECT_THAT(map.Column(), ElementsAre(0, 2, 3, 4, 5));
    EXPECT_EQ(map.generator.GetItem(3)->descriptor, map.worlds[3]);
    EXPECT_FALSE(map.generator.GetItem(1));
}

TEST(WorldMapGenerator, TriesAnIslandFourTimes) {
    Map map(2);
    map.generator.GenerateStartingWorlds(map.worlds, 3, 0);
    // Three failures use up the retries. The fourth request of world 0 succeeds, while that of
    // world 1 fails too, and the later pass must not ask for it a fifth time.
    for (int attempt = 0; attempt < 3; ++attempt) {
        map.islands.Fail(0);
        map.islands.Fail(1);
    }
    map.islands.Deliver(0);
    map.islands.Fail(1);
    map.generator.GenerateRemainingWorlds(0);
    map.loop.Step(1s);

    EXPECT_THAT(map.Column(), ElementsAre(0));
    EXPECT_EQ(std::ranges::count(map.islands.requests, 1), 4);
}

} // namespace
} // namespace Zorbel::WorldMap
