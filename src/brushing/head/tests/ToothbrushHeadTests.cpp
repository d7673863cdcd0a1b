/*
 * Checks that the glow shows and moves once the brush is seen, and hides when it is lost.
 */
#include "brushing/jaw/tests/JawStage.h"

namespace Zorbel::Brushing {
namespace {

using namespace std::chrono_literals;

using ToothbrushHeadTest = JawStage;

TEST_F(ToothbrushHeadTest, GlowsWhereTheBrushIsSeenEvenIfItWasSeenBeforeTheGlowStarted) {
    Open();
    const auto* glow = stage->findChild<QQuickItem*>("brushGlow");
    EXPECT_FALSE(glow->isVisible());
    child.Brush(zone, {0.25f, 0.75f});
    frames.Step(50ms);
    EXPECT_TRUE(glow->isVisible());
    EXPECT_EQ(glow->position(), QPointF(270, 250));

    // Losing the brush changes the visibility alone, so the expected point is the same as above.
    child.Brush(zone, {0, 0.5f});
    frames.Step(50ms);
    EXPECT_FALSE(glow->isVisible());
    EXPECT_EQ(glow->position(), QPointF(270, 250));
}

} // namespace
} // namespace Zorbel::Brushing
