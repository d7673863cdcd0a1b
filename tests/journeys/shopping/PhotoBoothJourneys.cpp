/*
 * Buys, wears and photographs masks in the photo booth, then checks the saved files, the events
 * and the progress. A Shopper is opened straight in the booth with the progress and preferences a
 * test asks for. Photos are read back from the player's data folder and judged by format, size and
 * pixels, as the masks and logos have to be in the picture itself. Later tests cover which mask
 * the booth opens on and how the marks on new masks go away.
 */
#include "Shopper.h"
#include "core/items/ItemSelectors.h"

#include <QDir>
#include <QImageReader>

namespace Zorbel::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
constexpr auto kBooth = ZorbelNavigationScenes::ShopPhotobooth;

// Asks the open scene's selector, so this is the mask being shown, which need not be the one
// stored as equipped.
QString WornMask(Player& player) {
    return player.SceneScope().Resolve<IMaskSelector>().SelectedMask().Value()->Identifier();
}

// A folder that does not exist gives an empty list, so this can be asked before the first photo is
// saved.
QFileInfoList FilesIn(Player& player, const QString& folder) {
    return QDir(player.DataFolder() + '/' + folder).entryInfoList(QDir::Files);
}

/// The share of `area`, in fractions of the pictures, in which they differ clearly.
double Difference(const QImage& one, const QImage& other, const QRectF& area) {
    // Scales the fractions to pixels and clips them to the picture: in one of 1000 x 2000, {0.6,
    // 0.9, 0.35, 0.07} becomes 350 x 140 pixels from (600, 1800). Both pictures must have the same
    // size, as the same coordinates are read in each, and the area must overlap them, as its pixel
    // count is the divisor below.
    const QRect pixels = QTransform::fromScale(one.width(), one.height()).mapRect(area).toRect() & one.rect();
    int different = 0;
    // QRect's bottom() and right() are the last pixels inside, hence <=. Grey values run from 0 to
    // 255, and a difference of up to 24 counts as equal.
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            different += std::abs(qGray(one.pixel(x, y)) - qGray(other.pixel(x, y))) > 24;
    }
    return double(different) / (pixels.width() * pixels.height());
}

TEST(PhotoBooth, AMaskIsBoughtPhotographedAndKept) {
    // The picture mission follows this one.
    Shopper player(kBooth, {.diamonds = 300, .completedMissions = {{"BuyThreeMasks", {}}}});
    // 300 diamonds are too few for this mask and exactly enough for Shop_Panda, which leaves 0.
    PickBoothMask(player, "Shop", "Shop_Superhero");
    EXPECT_FALSE(player.Sees("Shutter"));
    // Clears the events so far, so that the exact list below starts with the refused purchase.
    player.TakeEvents();
    player.Tap("Buy");
    player.WaitToSee("SaveUp");

    PickBoothMask(player, "Shop", "Shop_Panda");
    player.Tap("Buy");
    player.WaitToSee("Shutter");
    EXPECT_EQ(player.TextOf("DiamondHUD"), "0");
    EXPECT_FALSE(player.Sees("Buyable_Shop_Panda"));

    TakePhoto(player);
    player.Tap("Retake");
    player.Wait(1);
    EXPECT_THAT(FilesIn(player, "Halvenco Zorbel"), IsEmpty());
    TakeAndSavePhoto(player);
    // Shop_Panda stands there once for each shot, before and after the retake.
    EXPECT_THAT(player.TakeEvents(), ElementsAre("Shop_Superhero_BuyMask_Fail", "Shop_Panda_BuyMask", "Shop_Panda",
                                                 "RetakePicture", "Shop_Panda", "SavePicture_Shop_Panda"));
    // The discarded shot left no file, so each folder holds just the saved one. The assertion on
    // the size also guards files[0].
    for (const QString folder : {"Halvenco Zorbel", "gallery/Halvenco Zorbel"}) {
        const QFileInfoList files = FilesIn(player, folder);
        ASSERT_EQ(files.size(), 1);
        EXPECT_EQ(QImageReader::imageFormat(files[0].filePath()), "jpeg");
    }
    EXPECT_THAT(player.Progress().ToGameProgress().picturedMasks, ElementsAre("Shop_Panda"));

    player.Wait(4);
    EXPECT_FALSE(player.Sees("Thumbnail"));
    player.Tap("Back");
    player.WaitFor("WorldMap");
    player.ExpectKeptEverywhere();
}

TEST(PhotoBooth, ThePhotoShowsTheMaskAndTheFlavoursLogo) {
    // Each call plays a separate player and loads the picture before that player is destroyed. A
    // missing file gives a null image, which is left to the assertions outside, since GoogleTest's
    // ASSERT macros need a function returning void.
    const auto photo = [](const QString& flavour, const QString& mask, const QString& album) {
        Shopper player(kBooth, {.unlockedMasks = {mask}}, {.preferences = {"AppFlavour=" + flavour}});
        TakeAndSavePhoto(player);
        EXPECT_FALSE(player.Sees("BrandLogo"));
        EXPECT_THAT(player.Progress().ToGameProgress().picturedMasks, IsEmpty()) << "No picture mission is running";
        return QImage(FilesIn(player, album).value(0).filePath());
    };
    const QImage china = photo("ZorbelChina", "Jungle_Tiger", "Halvenco Zorbel");
    const QImage pipso = photo("PipsoKids", "Bathroom_Diver", "pipso kids by Halvenco");
    const QImage zorbel = photo("Zorbel", "Jungle_Tiger", "Halvenco Zorbel");
    ASSERT_FALSE(china.isNull());
    // A null image has the size 0 x 0, so comparing with china, known not to be null, rules out
    // the other two being null as well.
    ASSERT_EQ(china.size(), pipso.size());
    ASSERT_EQ(china.size(), zorbel.size());
    EXPECT_GT(Difference(china, pipso, {0.3, 0.25, 0.4, 0.25}), 0.2) << "The face";
    EXPECT_GT(Difference(china, pipso, {0.6, 0.9, 0.35, 0.07}), 0.2) << "The logo's corner";
    EXPECT_LT(Difference(china, pipso, {0.0, 0.9, 0.35, 0.07}), 0.1) << "The other corner";
    // These two wear the same mask, so the corner differs by the logo.
    EXPECT_GT(Difference(china, zorbel, {0.6, 0.9, 0.35, 0.07}), 0.2) << "Zorbel's logo";
    EXPECT_GT(Difference(pipso, zorbel, {0.6, 0.9, 0.35, 0.07}), 0.2) << "Each flavour its own logo";
}

TEST(PhotoBooth, SavesThePhotoAsFinelyAsTheCameraSeesCutAsTheViewfinderShowsIt) {
    Shopper player(kBooth, {.unlockedMasks = {"Jungle_Tiger"}});
    const QQuickItem& viewfinder = player.WaitToSee("Mirror");
    TakeAndSavePhoto(player);
    const QImage saved(FilesIn(player, "Halvenco Zorbel").value(0).filePath());
    ASSERT_FALSE(saved.isNull());
    EXPECT_NEAR(double(saved.width()) / saved.height(), viewfinder.width() / viewfinder.height(), 0.01);
    // The camera's 1280 x 720 pixels, whichever way the picture is turned, each have one of the photo's.
    EXPECT_GE(std::min(saved.width(), saved.height()), 720);
    EXPECT_GE(std::max(saved.width(), saved.height()), 1280);
}

TEST(PhotoBooth, OpensOnTheSeasonOrTheLastGiftOrElseTheFirstMask) {
    // The last gift in the list counts. Where it is Withdrawn_Mask, the booth falls back to
    // Shop_Kitten and not to the gift before it. In late October the season's mask wins over a
    // gift.
    const struct {
        QString date;
        Identifiers gifts;
        QString expected;
    } cases[] = {{"2027-03-01", {}, "Shop_Kitten"},
                 {"2027-03-01", {"Bathroom_Duck", "Jungle_Parrot"}, "Jungle_Parrot"},
                 {"2027-03-01", {"Bathroom_Duck", "Withdrawn_Mask"}, "Shop_Kitten"},
                 {"2027-10-28", {"Bathroom_Duck"}, "Halloween_Witch"}};
    for (const auto& [date, gifts, expected] : cases) {
        Shopper player(kBooth, {.unlockedMasks = gifts}, {.device = {"date=" + date + "T10:00:00"}});
        EXPECT_EQ(WornMask(player), expected);
        EXPECT_NEAR(Sight::CentreOf(player.WaitToSee("Mask_" + expected)).x(), 216, 2);
    }
}

TEST(PhotoBooth, AnUnearnedGiftIsNotForSaleAndNewsIsSeen) {
    Shopper player(kBooth,
                   {.unlockedMasks = {"Jungle_Tiger", "Bathroom_Diver", "Bathroom_Foam"},
                    .unseenMasks = {{"Jungle_Tiger", {true, true}},
                                    {"Bathroom_Diver", {true, true}},
                                    {"Bathroom_Foam", {true, true}}}},
                   {.preferences = {"WorldmapMenuEnabled=0"}});
    EXPECT_FALSE(player.Look().Named("World_Space", true));
    // The booth opens on the last gift, Bathroom_Foam, which counts as seeing it. The mark on
    // Bathroom stays because of Bathroom_Diver and goes once that is picked too.
    EXPECT_FALSE(player.Sees("Unseen_Bathroom_Foam"));
    EXPECT_TRUE(player.Sees("Unseen_Bathroom"));
    PickBoothMask(player, "Bathroom", "Bathroom_Diver");
    EXPECT_FALSE(player.Sees("Unseen_Bathroom_Diver"));
    EXPECT_FALSE(player.Sees("Unseen_Bathroom"));

    // This mask is not among the unlocked ones: a lock panel takes the place of both buying and
    // photographing.
    PickBoothMask(player, "Bathroom", "Bathroom_Duck");
    EXPECT_TRUE(player.Sees("LockPanel"));
    EXPECT_FALSE(player.Sees("Buy"));
    EXPECT_FALSE(player.Sees("Shutter"));

    player.Tap("Home");
    player.WaitFor("Home");
    // Jungle_Tiger was not picked during the visit: its first flag is cleared all the same, while
    // the second stays set.
    EXPECT_EQ(*player.Progress().unseenMasks.Find("Jungle_Tiger"), (UnseenMask{false, true}));
}

} // namespace
} // namespace Zorbel::Testing
