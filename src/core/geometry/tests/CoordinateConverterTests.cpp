/*
 * Sends points of a picture inside a half-scale stage to the viewport and back to the stage.
 */
#include "core/geometry/CoordinateConverters.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace Zorbel {
namespace {

TEST(CoordinateConverters, APointOfThePictureLandsOnTheSameSpotOfAScaledOverlay) {
    QQuickItem window;
    window.setSize({1000, 500});
    QQuickItem stage(&window);
    stage.setTransformOrigin(QQuickItem::TopLeft);
    stage.setScale(0.5);
    QQuickItem picture(&stage);
    picture.setPosition({900, 200});
    picture.setSize({200, 200});

    const NormalizedRectToViewportConverter toViewport(&picture);
    // The bottom left is (900, 400) on the stage and (450, 200) in the window, hence 450 / 1000
    // and 1 - 200 / 500.
    EXPECT_EQ(toViewport.Convert({0, 0}), QPointF(0.45, 0.6));
    // Held to (1, 1), the picture's top right.
    EXPECT_EQ(toViewport.Convert({2, 7}), QPointF(0.55, 0.8));
    EXPECT_EQ(ViewportToWorldSpaceConverter(&stage).Convert(toViewport.Convert({0.25, 0})), QPointF(950, 400));
}

} // namespace
} // namespace Zorbel
