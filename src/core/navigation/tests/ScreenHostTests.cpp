/*
 * Shows screens in a real `NavigationRoot` and steps the frames to stop in the middle of a change
 * or after it. The tests look at which frames still exist, which one is current and which changes
 * were announced as finished.
 */
#include "core/assets/tests/ContentFixture.h"
#include "core/navigation/NavigationRoot.h"

namespace Zorbel {
namespace {

using namespace std::chrono_literals;

constexpr char kRoom[] = "core/navigation/tests/Room.qml";

class ScreenHost : public ContentFixture {
protected:
    ScreenHost() {
        root.TransitionToNextScreenFinished().Subscribe(life, [this] { finished << root.screen(); });
    }

    /// The frames of the screens that are still there, whether shown or on their way.
    std::vector<QPointer<engine::Node>> Frames() const {
        std::vector<QPointer<engine::Node>> frames;
        for (QQuickItem* child : root.childItems()) {
            // Leaves out child items that are not nodes.
            if (auto* frame = qobject_cast<engine::Node*>(child))
                frames.emplace_back(frame);
        }
        return frames;
    }

    NavigationRoot& root = *Show("core/navigation/tests/Hallway.qml").findChild<NavigationRoot*>("Screens");
    QStringList finished;
    rx::Lifetime life;
};

TEST_F(ScreenHost, AChangeThatAnotherOvertakesTakesOnlyItsOwnScreenAway) {
    root.Show("Hall", kRoom, {}, {});
    // Long enough for the change to end, while the 100 ms steps below stop in the middle of one.
    frames.Step(1s);
    const QPointer hall = root.CurrentScreenObject();
    ASSERT_TRUE(hall);

    root.Show("Cellar", kRoom, {}, {});
    frames.Step(100ms);
    ASSERT_EQ(Frames().size(), 2u);
    // The newest frame is the last child, as the default animation does not restack the two.
    const QPointer cellar = Frames().back();
    EXPECT_FALSE(hall->isEnabled()) << "a screen that is leaving takes no more input";

    // Destroys the cellar, which was still landing, but not the hall, which stays current until
    // `SetNewScreen`.
    root.Show("Garden", kRoom, {}, {});
    frames.Step(100ms);
    EXPECT_FALSE(cellar);
    EXPECT_TRUE(hall) << "the screen on view stays until the one that replaces it is in";
    EXPECT_EQ(root.CurrentScreenObject(), hall);

    frames.Step(1s);
    EXPECT_FALSE(hall);
    ASSERT_EQ(Frames().size(), 1u);
    EXPECT_EQ(root.CurrentScreenObject(), Frames().front());
    // The cellar is missing because its routine was stopped before it could announce anything.
    EXPECT_EQ(finished, QStringList({"Hall", "Garden"}));
    EXPECT_FALSE(root.IsChanging());
}

TEST_F(ScreenHost, AScreenThatCannotBeMadeLeavesTheOldOneOnView) {
    root.Show("Hall", kRoom, {}, {});
    frames.Step(1s);
    const QPointer hall = root.CurrentScreenObject();
    // The blueprint fails before `Show` replaces `landing_` or disables the current frame, so the
    // hall still takes input and no change begins. The frame made for the cellar is destroyed,
    // which leaves one.
    EXPECT_ANY_THROW(root.Show("Cellar", "core/navigation/tests/Missing.qml", {}, {}));
    frames.Step(1s);
    EXPECT_EQ(root.CurrentScreenObject(), hall);
    EXPECT_TRUE(hall->isEnabled());
    EXPECT_EQ(Frames().size(), 1u);
    EXPECT_FALSE(root.IsChanging());
}

} // namespace
} // namespace Zorbel
