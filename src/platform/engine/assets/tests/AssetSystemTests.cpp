/*
 * Tests the path of an asset from download through cache and mount to use, and the mixing of a
 * decoded clip. The fixture runs the asset system on a stepped clock with a fake host, so a test
 * decides when time passes and what the host answers. Restarting replaces the store and the system
 * but keeps the cache folder and the host's request log, which is how the tests tell a cached
 * bundle from a fetched one.
 */
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/tests/TestAssets.h"
#include "platform/engine/audio/ClipDecoder.h"
#include "platform/engine/audio/Mixer.h"
#include "platform/engine/time/Clock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class AssetSystemTest : public testing::Test {
protected:
    // Empty for an unknown asset, 0 once nothing is left to download, otherwise above 0.
    std::optional<qint64> SizeOf(const AssetAddress& address) {
        return assets.Await(assets.system->DownloadSize(address));
    }
    QStringList Cached() const { return QDir(assets.cache.path()).entryList(QDir::Files); }

    // The order matters: the loop refers to the clock and the assets to the loop, so they must be
    // built in this order.
    Clock clock{QDateTime({2026, 3, 2}, {10, 0})};
    FrameLoop frames{clock};
    TestAssets assets{frames};
    const SpriteReference island{"worlds/bathroom/island.svg"};
};

TEST_F(AssetSystemTest, DownloadsABundleOnceAndKeepsItAcrossRestarts) {
    EXPECT_GT(SizeOf(island), 0);
    EXPECT_FALSE(QFile::exists(MountedPath(island)));

    const SpriteReference icon("worlds/bathroom/icon.svg");
    // Both sprites are in one bundle and are asked for together. The single request expected at
    // the end shows that they share a download.
    const auto sprites = assets.Await(rx::WhenAll(assets.system->Load(island), assets.system->Load(icon)));
    ASSERT_TRUE(sprites[0] && sprites[1]);
    EXPECT_EQ(sprites[0]->url, QUrl("qrc:/content/worlds/bathroom/island.svg"));
    // Compares pointers: a second load gives the same object.
    EXPECT_EQ(assets.Load(island), sprites[0]);

    assets.Restart();
    EXPECT_EQ(SizeOf(island), 0);
    EXPECT_TRUE(assets.Load(island));
    EXPECT_EQ(assets.host.requested, QStringList{"world-bathroom.rcc"});
}

TEST_F(AssetSystemTest, ABadDownloadFailsLeavesNothingAndCanBeRetried) {
    // The first fault changes the size and the second only the content, so that one is left to the
    // hash. The third leaves the body intact, so only the status can make it fail.
    const std::function<void(WebResponse&)> faults[] = {
        [](WebResponse& response) { response.body.chop(1); },
        [](WebResponse& response) { ++response.body[response.body.size() / 2]; },
        [](WebResponse& response) { response.status = 503; },
    };
    for (const auto& fault : faults) {
        assets.host.tamper = fault;
        EXPECT_FALSE(assets.Load(island));
        EXPECT_FALSE(QFile::exists(MountedPath(island)));
        EXPECT_TRUE(Cached().isEmpty());
    }
    assets.host.tamper = {};
    EXPECT_TRUE(assets.Load(island));
}

TEST_F(AssetSystemTest, ADamagedCacheIsFetchedAgainAndOtherVersionsAreDeleted) {
    assets.Load(island);
    const QStringList sound = Cached();
    // Destroying the old store unmounts the bundle before its file is changed. The stray copy is
    // made afterwards, so that it is the next restart that has to delete it.
    assets.Restart();
    QFile file(assets.cache.filePath(sound.first()));
    file.copy(assets.cache.filePath("0123.rcc"));
    // Overwrites six bytes in place. The flush is needed because the file stays open while the new
    // store reads it.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek(100) && file.write("damage") && file.flush());

    assets.Restart();
    EXPECT_GT(SizeOf(island), 0);
    EXPECT_TRUE(assets.Load(island));
    EXPECT_EQ(Cached(), sound);
}

TEST_F(AssetSystemTest, NothingCompletesInsideTheCallAndUnknownAssetsFail) {
    // With the island loaded beforehand, the loop also covers an asset that is ready at once.
    assets.Load(island);
    for (const SpriteReference& reference : {island, SpriteReference("nowhere.svg"), SpriteReference()}) {
        EXPECT_TRUE(assets.system->Load(reference).Subscribe().IsActive());
        EXPECT_EQ(assets.Load(reference) != nullptr, reference == island);
        EXPECT_EQ(SizeOf(reference).has_value(), reference == island);
    }
}

TEST_F(AssetSystemTest, TheMixerEndsAOneShotWrapsALoopAndStopsWithItsSource) {
    const AudioClip& clip = assets.system->BuiltIn(AudioClipReference("sounds/pop.ogg"));
    // Seconds times samples per second: a clip of 0.5 s would give 16000 samples. Each block below
    // is thus exactly one pass through the clip.
    const auto length = static_cast<std::size_t>(std::lround(clip.Length() * kSampleRate));
    ASSERT_GT(length, 0u);
    Mixer mixer;
    const auto mix = [&] {
        // Starts from ones, so that silence has to be written and cannot be left over.
        std::vector<std::int16_t> samples(length, 1);
        mixer.Mix(samples);
        return samples;
    };
    const std::vector<std::int16_t> silence(length);

    auto source = mixer.Play(clip, false);
    const auto once = mix();
    EXPECT_NE(once, silence);
    EXPECT_EQ(mix(), silence);

    // The new source is made before the old one is released, but the old one has reached its end
    // and adds nothing.
    source = mixer.Play(clip, true);
    EXPECT_EQ(mix(), once);
    EXPECT_EQ(mix(), once);
    source.reset();
    EXPECT_EQ(mix(), silence);
}

} // namespace
} // namespace engine
