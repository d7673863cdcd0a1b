/*
 * Drives one carousel through drags, a tap, the wheel, a removal and a jump, checking after each
 * that the expected panel is centred. The steps build on each other, and `changes` gathers the
 * announced targets for a final check.
 */
#include "support/TestPlayer.h"
#include "ui/carousel/CarouselPresenter.h"

namespace Zorbel {
namespace {

TEST(Carousel, SnapsToAPanelAfterSwipesTapsTheWheelAndARemoval) {
    Testing::TestPlayer player;
    auto& carousel = *player.Show("ui/carousel/tests/Animals.qml").Find<CarouselPresenter>();
    std::vector<int> changes;
    QObject::connect(&carousel, &CarouselPresenter::panelChanged, [&](int index) { changes.push_back(index); });
    const auto expectCentred = [&](const QString& name) {
        player.Wait(1);
        const QQuickItem& panel = player.WaitToSee(name);
        EXPECT_EQ(panel.x() + panel.width() / 2, 540) << name.toStdString();
    };

    player.Drag("Carousel", {400, 0});
    expectCentred("Yellow");
    // 60 is below the swipe length of 120, so the row falls back; the 150 of the next drag turns
    // the page.
    player.Drag("Carousel", {-60, 0}, 1);
    expectCentred("Yellow");
    player.Drag("Carousel", {-150, 0});
    expectCentred("Green");
    player.Tap("Cyan");
    expectCentred("Cyan");
    // Five steps lead beyond the end, so the target is the last panel.
    player.Wheel("Carousel", -5);
    expectCentred("Last");

    const QQuickItem& handle = player.WaitToSee("PaginationHandle");
    EXPECT_EQ(handle.x(), 300);
    EXPECT_EQ(handle.width(), 100);

    carousel.findChild<engine::Node*>("Last")->Destroy();
    expectCentred("Cyan");
    carousel.JumpToPanel(0);
    expectCentred("Yellow");
    // Green, Cyan, Last, then Cyan again after the removal. The drags that stayed on Yellow and
    // the jump announce nothing.
    EXPECT_THAT(changes, testing::ElementsAre(1, 2, 3, 2));
}

} // namespace
} // namespace Zorbel
