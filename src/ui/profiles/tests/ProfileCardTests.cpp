/*
 * Checks what profile cards show for a family of two, with Mia playing at first. The fixture logs
 * in, fetches both profiles and opens a scene. Tests add cards to it through
 * `ProfilePresenter::Create`, change a profile or its progress directly, and compare the screen or
 * the card's properties. The last test paints the picture item into an image and examines its
 * pixels.
 */
#include "core/progress/ReactiveGameProgressRepository.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "support/TestPlayer.h"
#include "support/roads/Startup.h"
#include "ui/profiles/ProfilePresenter.h"

#include <QPainter>
#include <QQuickPaintedItem>

namespace Zorbel {
namespace {

using Vantrel::ProfilePtr;

class ProfileCards : public testing::Test {
protected:
    ProfileCards() {
        StartLoggedIn(player, {.profiles = {{.name = "Mia"}, {.name = "Leo"}}});
        mia = Profiles().Profiles().Items()[0];
        leo = Profiles().Profiles().Items()[1];
        // Chosen before the scene opens, so its counters find Mia as the current profile.
        Profiles().CurrentProfile().Set(mia);
        scene = &player.Show("ui/profiles/tests/Family.qml");
    }

    Vantrel::IProfileFacade& Profiles() { return player.Resolve<Vantrel::IProfileFacade>(); }
    ReactiveGameProgress& ProgressOf(const ProfilePtr& child) {
        return player.Resolve<IReactiveGameProgressRepository>().Fetch(*child);
    }
    ProfilePresenter& Add(const QString& kind, const ProfilePtr& child) {
        return ProfilePresenter::Create(*scene, "ui/profiles/" + kind + ".qml", &player.WaitToSee("Cards"), child);
    }

    Testing::TestPlayer player;
    ProfilePtr mia, leo;
    engine::Node* scene = nullptr;
};

TEST_F(ProfileCards, CardsAndCountersFollowTheirChildAndNoOther) {
    ProfilePresenter& card = Add("ProfileCard", mia);
    ProgressOf(mia).diamonds.Set(42);
    // The first record adds the world and the second replaces it, which tries both events that
    // `TotalStars` merges. The total must end at 3 + 2 = 5, with nothing left of the first record.
    ProgressOf(mia).progression.Set("Bathroom", WorldProgress{{{1}}});
    ProgressOf(mia).progression.Set("Bathroom", WorldProgress{{{3}, {2}}});
    EXPECT_EQ(player.TextOf("Profile_Mia"), "Mia 42 5");
    EXPECT_EQ(player.TextOf("DiamondHUD"), "42");
    EXPECT_EQ(player.TextOf("StarHUD"), "5");
    EXPECT_FALSE(card.picture().isNull());

    // From here Mia's changes must not reach the card. A leftover subscription to her name would
    // rename it "Profile_Mila", and the lookup of "Profile_Leo" would fail.
    card.Present(leo);
    ProgressOf(leo).diamonds.Set(7);
    ProgressOf(mia).diamonds.Set(43);
    mia->Name().Set("Mila");
    EXPECT_EQ(player.TextOf("Profile_Leo"), "Leo 7 0");
    EXPECT_TRUE(card.IsDisplaying(*leo));

    ProfilePtr tapped;
    const auto listening = card.OnProfileClicked().Subscribe([&](const ProfilePtr& child) { tapped = child; });
    player.Tap("Profile_Leo");
    EXPECT_EQ(tapped, leo);
}

TEST_F(ProfileCards, ATileTicksWhoIsPlayingAndMarksAnOldBrushOnce) {
    leo->LastBrushReplacement().Set(player.Clock().Now().addMonths(-4));
    // The row comes before the tile on purpose: it does not show the brush's state, so it must not
    // use up the mark that the tile shows next.
    EXPECT_FALSE(Add("ProfileRow", leo).oldBrush());
    ProfilePresenter& first = Add("ProfileTile", mia);
    ProfilePresenter& second = Add("ProfileTile", leo);
    EXPECT_TRUE(first.selected() && !second.selected());
    EXPECT_TRUE(second.oldBrush() && !first.oldBrush());

    // Both tiles must change their ticks without being presented again.
    Profiles().CurrentProfile().Set(leo);
    EXPECT_TRUE(second.selected() && !first.selected());
    // The earlier tile has already marked the old brush as seen.
    EXPECT_FALSE(Add("ProfileTile", leo).oldBrush());
}

/// A red picture whose largest square about its middle is green.
QImage Banded(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // For 300 x 100 the side is 100 and the green begins at x = 100, with a red band 100 wide on
    // either side.
    const int side = std::min(width, height);
    // The painter is a temporary that ends with this statement, before the picture is returned.
    QPainter(&picture).fillRect(QRect((width - side) / 2, (height - side) / 2, side, side), Qt::green);
    return picture;
}

TEST_F(ProfileCards, AnyPictureIsCutToASquareAboutItsMiddleThatFillsTheCircle) {
    ProfilePresenter& card = Add("ProfileTile", mia);
    auto* face = card.findChild<QQuickPaintedItem*>();
    ASSERT_TRUE(face);
    for (const QSize size : {QSize(300, 100), QSize(100, 300), QSize(30, 20), QSize(12, 12), QSize(2000, 1500)}) {
        mia->ProfilePicture().Set(Banded(size.width(), size.height()));
        QImage painted(face->size().toSize(), QImage::Format_ARGB32_Premultiplied);
        // Pixels that `paint` leaves alone keep an alpha of 0, which the corner check relies on.
        painted.fill(Qt::transparent);
        QPainter painter(&painted);
        face->paint(&painter);
        painter.end();

        const QRect frame = painted.rect();
        // The four outer points lie just inside the circle's edge, so a wrong crop or an unfilled
        // circle shows there. On a face 120 wide and high the inset is 10: the point (10, 10) is
        // about 71 from the centre, beyond the radius of 60.
        const int inset = frame.width() / 12;
        for (const QPoint point :
             {frame.center(), QPoint(inset, frame.center().y()), QPoint(frame.right() - inset, frame.center().y()),
              QPoint(frame.center().x(), inset), QPoint(frame.center().x(), frame.bottom() - inset)})
            EXPECT_EQ(painted.pixelColor(point), QColor(Qt::green))
                << size.width() << "x" << size.height() << " at " << point.x() << "," << point.y();
        EXPECT_EQ(painted.pixelColor(inset, inset).alpha(), 0) << "outside the circle";
    }
}

} // namespace
} // namespace Zorbel
