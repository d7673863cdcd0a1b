/*
 * Plays a guided scene through a test player and checks when its button can be pressed as the veil
 * comes and goes. The tests switch `show` themselves, in place of the binding that a scene makes.
 */
#include "support/TestPlayer.h"
#include "ui/tooltips/Tooltips.h"

namespace Zorbel {

class GuidedScene : public engine::Node {
    Q_OBJECT

    void Install(di::Container& container) override { TooltipInstaller(container, *this); }
};

ZORBEL_QML_TYPE(GuidedScene);

namespace {

class Tooltips : public testing::Test {
protected:
    bool CanPressButton() { return player.Look().Controls().contains("Button"); }
    TooltipPresenter& Second() { return *scene.findChild<TooltipPresenter*>("Second"); }

    // Declared before `player`, so it is destroyed after it: the scene's controller keeps a
    // reference to it.
    rx::ReactiveProperty<bool> show{false};
    Testing::TestPlayer player;
    engine::Node& scene = player.Show("ui/tooltips/tests/Guided.qml", [this](di::Container& container) {
        container.BindInstance<rx::ReadOnlyReactiveProperty<bool>>(show).WithId(kShowTooltips);
    });
};

TEST_F(Tooltips, ComeOneAfterAnotherAndLeaveTheSceneFree) {
    Second().Initialize();
    player.Wait(3);
    EXPECT_TRUE(CanPressButton());

    show.Set(true);
    player.Wait(1.9);
    EXPECT_FALSE(CanPressButton());
    EXPECT_FALSE(player.Sees("Tooltip"));
    player.Tap("TooltipSpot");
    EXPECT_EQ(scene.property("presses"), 0) << "a tap on a tooltip only hides it";
    EXPECT_TRUE(Second().shown());

    player.Tap("Tooltip");
    EXPECT_FALSE(player.Sees("TooltipOverlay"));
    player.Tap("Button");
    EXPECT_EQ(scene.property("presses"), 1);
}

TEST_F(Tooltips, TheVeilNeverWaitsForATooltipThatIsNotThere) {
    show.Set(true);
    player.Tap("Tooltip");
    // The number has moved on, but `Second` is not initialized yet and holds no veil.
    EXPECT_TRUE(CanPressButton());

    Second().Initialize();
    player.WaitToSee("Tooltip");
    // Destroyed in the middle of its turn, it must let go of the veil through `OnDestroy`.
    Second().Destroy();
    player.Wait(0.1);
    EXPECT_TRUE(CanPressButton());
}

} // namespace
} // namespace Zorbel

#include "TooltipTests.moc"
