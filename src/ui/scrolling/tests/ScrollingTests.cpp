/*
 * Checks scrolling on two levels. `RowLayout` feeds bare boxes to a `ScrollViewController` and
 * compares their centres with sums done by hand. `Scrolling` plays a scene with simulated mouse,
 * wheel and touch input, then reads where the islands are and which taps they noted.
 */
#include "platform/engine/stage/Stage.h"
#include "support/TestPlayer.h"
#include "ui/scrolling/ScrollExtension.h"
#include "ui/scrolling/ScrollView.h"

#include <QQuickWindow>
#include <QtTest/qtesttouch.h>

namespace Zorbel {
namespace {

using testing::ElementsAre;

class RowLayout : public testing::Test {
protected:
    // Each box starts centred on 0, so a later one gets its place from the controller alone.
    void Add(qreal width, int index) { row.AddElement({-width / 2, -1, width, 2}, index); }
    std::vector<qreal> Centres() const {
        std::vector<qreal> centres;
        for (const QRectF& box : row.Elements())
            centres.push_back(box.center().x());
        return centres;
    }

    ScrollViewController row;
};

TEST_F(RowLayout, AnInsertionPushesItsOwnSideAwayFromTheCentre) {
    row.Configure({.gapBetweenElements = 1, .scrollOrientation = Qt::Horizontal});
    Add(2, 0);
    Add(4, 1);
    Add(2, 2);
    // With a gap of 1 the boxes span -1 to 1, 2 to 6 and 7 to 9.
    EXPECT_THAT(Centres(), ElementsAre(0, 4, 8));
    row.ScrollTo(1);
    // The box that stood at 2 has its centre at 4, so it gives way to the right, to 7.
    Add(2, 2);
    EXPECT_THAT(Centres(), ElementsAre(-4, 0, 4, 7));
    // The box that stood at 1 is centred on 0, which counts as the lower side: it stays, and the
    // new one goes to its left.
    Add(2, 1);
    Add(2, 0);
    EXPECT_THAT(Centres(), ElementsAre(-10, -7, -4, 0, 4, 7));
}

TEST_F(RowLayout, TheOuterElementsNeverReachTheCentre) {
    row.Configure({.gapOnIndex = 1, .leeway = {0.5, 9}, .scrollOrientation = Qt::Horizontal});
    // With no boxes yet, this must not touch any.
    row.ScrollTo(0);
    Add(2, 0);
    Add(2, 1);
    row.ScrollTo(1);
    EXPECT_THAT(Centres(), ElementsAre(0, 2)) << "too few to centre any";
    for (int index = 2; index < 5; ++index)
        Add(2, index);
    // Index 4 is clamped to 3, the last one that may be centred, as index 0 below is to 1.
    row.ScrollTo(4);
    EXPECT_EQ(Centres()[3], 0);
    row.ScrollTo(0);
    EXPECT_EQ(Centres()[1], 0);
    // The centres are now -2, 0, 2, 4 and 6. Those from 0 to 4 with a leeway of 0.5 give bounds of
    // -0.5 to 4.5, so 100 shrinks to 0.5. The way back is then the whole 5.
    EXPECT_EQ(row.ScrollBy({100, 5}), QPointF(0.5, 0));
    EXPECT_EQ(row.ScrollBy({-100, 0}), QPointF(-5, 0));
}

class Scrolling : public testing::Test {
protected:
    Scrolling() { view.ScrollTo(0); }

    QQuickItem& Item(const QString& name) { return *player.Look().Named(name, true); }
    /// How far below the view's centre an island is.
    qreal Offset(int island) { return Item("Island" + QString::number(island)).y() + 250 - view.height() / 2; }
    QString Taps() { return scene.property("taps").toString(); }

    // The order of these members matters: `scene` is made by `player`, and `view` is found in
    // `scene`.
    Testing::TestPlayer player;
    engine::Node& scene = player.Show("ui/scrolling/tests/Islands.qml");
    ScrollView& view = *scene.Find<ScrollView>();
};

TEST_F(Scrolling, TapsReachIslandsAndTheirButtonsButNoDragDoes) {
    player.Tap("Island0");
    player.Tap("Island1");
    player.Tap("Level0");
    // A slip of 12 is under the surface's slack of 30, and its square of 144 is under the tap's
    // limit of 400, so this is a fourth tap.
    player.Drag("Island0", {12, 0});
    EXPECT_EQ(Taps(), "+0-1L+0");
    EXPECT_EQ(Offset(0), 0);

    // Too short for the surface to take over, but 25² = 625 in a single frame is too much for a
    // tap.
    player.Drag("Island0", {25, 0}, 0.01);
    // So slow that the squares stay small: 180 equal steps add up to about 56. Here the tap is
    // lost because the surface grabs the pointer.
    player.Drag("Island0", {0, 100}, 3);
    player.Drag("Level0", {0, 60});
    EXPECT_EQ(Taps(), "+0-1L+0");
    EXPECT_GT(Offset(0), 150);
}

TEST_F(Scrolling, AFlingGlidesOnAlongItsAxisAndStopsAtTheLastIsland) {
    player.Drag("Map", {200, 300});
    const qreal released = Offset(0);
    EXPECT_NEAR(released, 300, 50);
    player.Wait(3);
    const qreal rested = Offset(0);
    EXPECT_GT(rested, released + 150);
    player.Wait(1);
    EXPECT_EQ(Offset(0), rested);
    // The sideways part of the drag is dropped, as the view scrolls vertically.
    EXPECT_EQ(Item("Island0").x(), 200);

    // This asks for 24000 pixels a second, which the default limit cuts to 160 per 20 ms, or 8000
    // a second.
    player.Wheel("Map", 30);
    player.Wait(3);
    EXPECT_NEAR(Offset(5), 0, 0.01);
    view.ScrollToItem(&Item("Level2"));
    // It is the button that is centred, so its island comes to rest below the centre.
    EXPECT_NEAR(Offset(2), 150, 0.01);
}

TEST_F(Scrolling, AFingerTapsAndDragsAsTheMouseDoes) {
    QQuickWindow& window = player.Resolve<engine::Stage>().Window();
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    const QPoint start = Testing::Sight::CentreOf(Item("Island0")).toPoint();
    // The first pass holds still and taps; the second moves on by 10 at each step and must add no
    // tap.
    for (const int distance : {0, 100}) {
        QTest::touchEvent(&window, screen.get()).press(0, start);
        for (int step = 1; step <= 10; ++step) {
            player.Wait(0.02);
            QTest::touchEvent(&window, screen.get()).move(0, start + QPoint(0, distance * step / 10));
        }
        QTest::touchEvent(&window, screen.get()).release(0, start + QPoint(0, distance));
        player.Wait(0.6);
    }
    EXPECT_EQ(Taps(), "+0");
    EXPECT_GT(Offset(0), 250);
}

TEST_F(Scrolling, AListScrollsAnItemAsNearToItsCentreAsItCan) {
    QQuickItem& shelf = Item("Shelf");
    const auto scrollTo = [&](const QString& cell) {
        bool done = false;
        const auto scrolling =
            ScrollExtension::ScrollTo(scene.Loop(), shelf, Item(cell), Qt::Horizontal, 1).Subscribe([&] {
                done = true;
            });
        player.WaitUntil(
            "the scroll's end", [&] { return done; }, 1.2);
        return shelf.property("contentX").toReal();
    };
    EXPECT_EQ(scrollTo("Cell5"), 1650 - 540);
    EXPECT_EQ(scrollTo("Cell9"), 3000 - 1080);
    EXPECT_EQ(scrollTo("Cell0"), 0);
    // The content is now no wider than the view, so there is no range to scroll in, yet the
    // observable must still emit.
    shelf.setProperty("contentWidth", 1080);
    EXPECT_EQ(scrollTo("Cell2"), 0);
}

} // namespace
} // namespace Zorbel
