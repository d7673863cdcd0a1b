/*
 * Walks from the content lists to every descriptor, picture, text and sound they lead to, and
 * checks the rules that the game relies on but the data format cannot enforce. The helpers do the
 * walking: `Require` turns a reference into an asset or ends the test, and the `Expect` helpers
 * check what hangs on that asset. World and gear descriptors are compared by address, which works
 * because an asset loaded twice is the same object. The last test downloads everything, as
 * start-up does.
 */
#include "core/assets/tests/ContentFixture.h"
#include "core/sound/SoundLibrary.h"
#include "core/worlds/WorldListLoader.h"
#include "platform/data/Json.h"

#include <QImageReader>

// Loads everything under content/ as the game does, and fails on what would break it for a child.

namespace Zorbel {
namespace {

using namespace std::chrono_literals;

class ContentTest : public ContentFixture {
protected:
    // Keeps the order of the list, which the test of the star thresholds depends on.
    std::vector<const WorldDescriptor*> Loaded(const WorldDescriptorAssetList& list) {
        std::vector<const WorldDescriptor*> worlds;
        for (const WorldReference& reference : list)
            worlds.push_back(&Require(reference));
        return worlds;
    }

    template <class T>
    const T& Require(const engine::AssetReference<T>& reference) {
        // A null asset throws, which fails the running test at once with the name of the
        // reference; callers can then use the result without a check.
        const T* asset = assets.Load(reference);
        return asset ? *asset : throw std::runtime_error("Dangling reference '" + reference.id.toStdString() + "'");
    }

    // The leading ":" makes the path one of Qt's compiled-in resources. A missing or unreadable
    // picture has an invalid size.
    static void ExpectPicture(const QUrl& url) {
        EXPECT_TRUE(QImageReader(":" + url.path()).size().isValid()) << "No picture at " << qPrintable(url.path());
    }

    /// A worn mask is drawn for a face with its eyes at (325, 480) and (475, 480) and its mouth at (400, 640).
    static void ExpectFaceFree(const QUrl& url) {
        QImageReader reader(":" + url.path());
        // The face's coordinates belong to an 800 by 800 picture, so the mask is scaled to that
        // size before its pixels are read.
        reader.setScaledSize({800, 800});
        const QImage picture = reader.read();
        ASSERT_FALSE(picture.isNull()) << qPrintable(url.path());
        // Besides the eyes and the middle of the mouth, two points 50 to either side of the mouth
        // are tested. An alpha below 0.3 counts as uncovered, so a faint tint is allowed.
        for (const QPoint point :
             {QPoint(325, 480), QPoint(475, 480), QPoint(400, 640), QPoint(350, 630), QPoint(450, 630)})
            EXPECT_LT(picture.pixelColor(point).alphaF(), 0.3)
                << qPrintable(url.path()) << " covers the face at " << point.x() << ", " << point.y();
    }

    // Descends through nested lists and maps; a plain value yields neither, which ends the
    // recursion. Only values typed as URLs are checked, so a path kept as a string needs a check
    // of its own.
    static void ExpectPictures(const QVariant& value) {
        if (value.typeId() == QMetaType::QUrl)
            ExpectPicture(value.toUrl());
        for (const QVariant& inner : value.toList() + value.toMap().values())
            ExpectPictures(inner);
    }

    void ExpectSound(const SoundIdentifier& sound) {
        // The Halloween bank does not count here, since a sound found only there would be missing
        // for the rest of the year.
        const SoundLibrary& library = Content().Sounds();
        EXPECT_TRUE(library.builtIn.contains(sound) || library.downloaded.contains(sound) ||
                    library.normal.contains(sound))
            << "No sound " << qPrintable(sound.id);
    }

    void ExpectItem(const IItemDescriptor& item, const engine::BlueprintReference& look) {
        SCOPED_TRACE(qPrintable(item.Identifier()));
        EXPECT_FALSE(item.Identifier().isEmpty());
        // `itemIds` lasts for one test, so identifiers must differ among all items that the test
        // passes in, across worlds or between jaws and beams.
        EXPECT_TRUE(itemIds.insert(item.Identifier()).second) << "Duplicate identifier";
        EXPECT_GE(item.Price(), 0);
        ExpectPicture(Require(item.ShopIcon()).url);
        ExpectPicture(Require(item.ShopImage()).url);
        ExpectPictures(Require(look).fields);
    }

    void ExpectBrushable(const IWorldDescriptor& world) {
        const BrushingSceneAssets& scenery = Require(world.BrushingSceneAssets());
        // The file name is appended directly, so "folder" has to end with a slash.
        for (const char* layer : {"far.svg", "middle.svg", "near.svg"})
            ExpectPicture(scenery.background.fields["folder"].toString() + layer);
        EXPECT_EQ(scenery.background.fields["sky"].toList().size(), 2);
        ExpectPicture(scenery.hudBackground.url);
        ExpectSound(scenery.worldMusic);
        ExpectPicture(Require(world.MonstersIconSprite()).url);
        for (const engine::BlueprintData& monster : Require(world.BrushingSceneMonsters()).monsters)
            ExpectPicture(monster.fields["image"].toUrl());
    }

    std::set<QString> itemIds;
};

TEST_F(ContentTest, EveryWorldHasItsOwnKeysItsNameAndItsMasks) {
    auto worlds = Loaded(Content().MaskWorlds());
    const auto map = Loaded(Content().Worlds());
    // Map worlds have to be among the mask worlds too, because `GameContent::FindWorld` searches
    // only that list and the last world.
    for (const WorldDescriptor* world : map)
        EXPECT_TRUE(std::ranges::count(worlds, world)) << qPrintable(world->id) << " is missing from maskWorlds";
    // A world outside the map may exist for its masks alone, but then it must have no levels, as
    // no child could reach them.
    for (const WorldDescriptor* world : worlds)
        EXPECT_TRUE(world->levelsCount == 0 || std::ranges::count(map, world))
            << qPrintable(world->id) << " is off the map";
    for (const auto season : data::EnumValues<Vantrel::AppSeason>())
        EXPECT_TRUE(std::ranges::count(worlds, &Content().SeasonWorld(season)));
    // Added only now, so that the rule about levels and the map is not applied to the last world,
    // while its id, texts and masks are checked with the others.
    worlds.push_back(&Content().LastWorld());

    std::set<QString> ids;
    std::set<WorldEnum> keys;
    for (const WorldDescriptor* world : worlds) {
        SCOPED_TRACE(qPrintable(world->id));
        EXPECT_TRUE(ids.insert(world->id).second && keys.insert(world->world).second) << "Duplicate id or key";
        ExpectPicture(Require(world->ShopIslandSprite()).url);
        // The texts lie beside the world's own asset. A language that is absent reads as an empty
        // string and fails like an empty name.
        const auto texts = engine::ReadJsonAsset({engine::ResolveAssetName(world->worldAsset, "texts.json")});
        for (const char* language : {"en", "fr", "es", "zh", "ru"})
            EXPECT_NE(texts.at("WorldName_" + world->id.toStdString()).value(language, ""), "") << language;

        // Gifts take the masks from the front; any other mask can only be bought.
        const auto gifts = std::ranges::count(world->giftsPerLevel, BrushingGiftType::Mask);
        EXPECT_LE(gifts, std::ssize(world->maskDescriptors)) << "More mask gifts than masks";
        for (int index = 0; const MaskDescriptor& mask : world->maskDescriptors) {
            ExpectItem(mask, mask.maskBlueprint);
            if (mask.maskBlueprint.IsSet())
                ExpectFaceFree(Require(mask.ShopImage()).url);
            // With two mask gifts, the masks at 0 and 1 may have a price of 0, but the one at 2
            // must cost something. The increment is on the left of `||` so that it runs for every
            // mask.
            EXPECT_TRUE(index++ < gifts || mask.price > 0) << qPrintable(mask.identifier) << " cannot be had";
        }
    }
}

TEST_F(ContentTest, EveryWorldOfTheMapIsPlayableAndOpensAtTwoStarsALevel) {
    // Counts the stars a child can have on reaching each world. If the first world has 10 levels
    // and saves its stars, the second may ask for at most 20.
    int stars = 0;
    for (const WorldDescriptor* world : Loaded(Content().Worlds())) {
        SCOPED_TRACE(qPrintable(world->id));
        // Compared before this world's stars are added, since they cannot help to open it. The
        // first world must therefore ask for none.
        EXPECT_LE(world->starsToUnlock, stars) << "Unreachable";
        stars += world->saveStarsInProgress ? 2 * world->levelsCount : 0;

        ExpectBrushable(*world);
        const QVariantMap& island = Require(world->DetailedWorldAsset()).fields;
        ExpectPicture(island["folder"].toString() + "trail.svg");
        // The island needs one place for each level; a different number would leave levels without
        // a place or places without a level.
        EXPECT_EQ(island["levels"].toList().size(), world->levelsCount);
        EXPECT_EQ(island["starfishes"].toList().size(), 5);
    }
}

TEST_F(ContentTest, TwoStarsABrushingBuySomethingWithinThreeDays) {
    // Two brushings a day from the first level on, each just past its second star and given the smallest gift.
    // Missions pay more besides; the season's masks are left out, since they are for sale only part of the year.
    const WorldDescriptor& first = Require(Content().Worlds().front());
    int diamonds = 0;
    for (int level = 0; level < 6; ++level) {
        // With a first threshold of 100, each brushing earns 161 and the six together 966, before
        // any gifts. The first world must have at least six entries in `giftsPerLevel`.
        diamonds += first.firstStarThreshold + 60 + 1;
        diamonds += first.giftsPerLevel.at(level) == BrushingGiftType::Diamonds ? first.diamondsGift.Min() : 0;
    }

    std::vector<int> prices;
    for (const WorldDescriptor* world : Loaded(Content().MaskWorlds())) {
        for (const MaskDescriptor& mask : world->maskDescriptors)
            if (world != &Content().SeasonWorld(Vantrel::AppSeason::Halloween))
                prices.push_back(mask.price);
    }
    // Free masks are no purchase, and a single 0 would make the minimum below pass whatever the
    // other prices were.
    std::erase(prices, 0);
    // Checked before the gear is added, so it counts masks alone. As an assertion it also keeps
    // `std::ranges::min` from an empty range.
    ASSERT_GE(prices.size(), 3u) << "Too few masks for sale";
    for (const auto& jaw : Content().Jaws())
        prices.push_back(Require(jaw).Price());
    for (const auto& beam : Content().Beams())
        prices.push_back(Require(beam).Price());
    // Done again for the gear, whose defaults are free.
    std::erase(prices, 0);
    EXPECT_LE(std::ranges::min(prices), diamonds) << "Nothing to buy after six brushings of " << diamonds;
}

TEST_F(ContentTest, TheSpecialWorldsAreWholeAndNoFolderIsForgotten) {
    ExpectPicture(Content().TimerIsland().url);
    const IMaskDescriptor& bare = *app.Resolve<IWorldDescriptor>(Worlds::InjectionID::NoMask).MaskDescriptors().at(0);
    EXPECT_TRUE(bare.Identifier().isEmpty() && !bare.MaskBlueprint().IsSet());
    ExpectPicture(Require(bare.ShopIcon()).url);
    // This has to stay ahead of the brushing scenery below, which may have to be downloaded; up to
    // here nothing may have reached the host.
    EXPECT_TRUE(assets.host.requested.isEmpty()) << "These are built in";
    ExpectBrushable(Content().TimedBrushingWorld());

    // The folder is searched for with its quotation marks, so that one name inside a longer one is
    // not taken for a match.
    const QByteArray lists = data::Dump(engine::ReadJsonAsset({"worlds/worlds.json"}));
    for (const QString& folder : QDir(":/content/worlds").entryList(QDir::Dirs))
        EXPECT_TRUE(lists.contains('"' + folder.toUtf8() + '"')) << qPrintable(folder) << " is in no list";
}

TEST_F(ContentTest, AllGearLoadsAndTheDefaultsAreFree) {
    // The fixture binds only the app's content; the list loaders belong to a scene.
    GearListInstaller(app);
    const auto& jaws = app.Resolve<IJawListLoader>().LoadedJawList();
    const auto& beams = app.Resolve<IBeamListLoader>().LoadedBeamList();
    // Both lists are asked for before time moves, so that they load together within this second.
    frames.Step(1s);
    // Equal sizes show that no entry of `gear.json` was lost in loading, which the loops below
    // could not notice.
    ASSERT_EQ(jaws.Value().value().size(), Content().Jaws().size());
    ASSERT_EQ(beams.Value().value().size(), Content().Beams().size());
    for (const IJawDescriptor* jaw : *jaws.Value())
        ExpectItem(*jaw, jaw->JawBlueprint());
    for (const IBeamDescriptor* beam : *beams.Value()) {
        ExpectItem(*beam, beam->BeamBlueprint());
        ExpectPictures(Require(beam->DeathFxBlueprint()).fields);
    }

    const auto& jaw = app.Resolve<IJawDescriptor>("Items.DefaultJaw");
    const auto& beam = app.Resolve<IBeamDescriptor>("Items.DefaultBeam");
    // The default must be the very object in the loaded list, not merely an equal one, and free,
    // so that every child has it.
    EXPECT_TRUE(jaw.Price() == 0 && std::ranges::count(*jaws.Value(), &jaw));
    EXPECT_TRUE(beam.Price() == 0 && std::ranges::count(*beams.Value(), &beam));
}

TEST_F(ContentTest, EverySoundDecodesAndEveryVoiceSpeaksFiveLanguages) {
    const SoundLibrary& library = Content().Sounds();
    // Voices are left to the last loop, because each of them holds five clips rather than one.
    for (const SoundMap& bank : {library.builtIn, library.downloaded, library.normal, library.halloween}) {
        for (const auto& [sound, clip] : bank)
            EXPECT_GT(Require(clip).Length(), 0) << qPrintable(sound.id);
    }
    for (const auto& [sound, clips] : library.halloween)
        EXPECT_TRUE(library.normal.contains(sound)) << qPrintable(sound.id) << " exists only at Halloween";
    for (const auto& [sound, clips] : library.voices) {
        // `IsSet` comes first, so that a missing language is reported under its sound and the loop
        // goes on, where `Require` would throw.
        for (const engine::AudioClipReference& clip : {clips.EN, clips.FR, clips.ES, clips.CN, clips.RU})
            EXPECT_TRUE(clip.IsSet() && Require(clip).Length() > 0) << qPrintable(sound.id);
    }
}

TEST_F(ContentTest, StartUpFetchesEveryBundleAndTheyFitTheBudget) {
    DownloadableAssetsInstaller(app);
    auto& controller = app.Resolve<IAssetDownloadController>();
    controller.DownloadAll();
    // The stream gives a result for each asset, and a single false fails the test, even for an
    // optional asset.
    EXPECT_FALSE(std::ranges::count(assets.Await(controller.AllDownloadSuccess().ToVector()), false));

    qint64 size = 0;
    for (const QFileInfo& bundle :
         QDir(QCoreApplication::applicationDirPath() + "/../bundles").entryInfoList(QDir::Files)) {
        // A count of 0 means a bundle that no list leads to, and 2 or more means one fetched again
        // although several assets share it.
        EXPECT_EQ(assets.host.requested.count(bundle.fileName()), 1) << qPrintable(bundle.fileName());
        size += bundle.size();
    }
    // The budget is in bytes and covers mandatory and optional bundles together.
    EXPECT_LE(size, 60'000'000);
}

} // namespace
} // namespace Zorbel
