/*
 * Turns a pose into a rotation for each arch and fits a camera round points that have already been
 * turned. Framing settles the position first, because the off-centre frustum is measured from
 * there. Project needs both, and takes points in the same turned space.
 */
#include "brushing/jaw/model/JawRig.h"

#include <cmath>

namespace Zorbel::Brushing {
namespace {

constexpr float kWidestOpening = 100;
constexpr float kFurthestTurn = 75;
constexpr float kFurthestTilt = 75;
constexpr float kCameraDistance = 9;
constexpr float kMargin = 1.09f;

} // namespace

QQuaternion RotationOf(Arch arch, JawAnimationParameters pose) {
    // An opening of 1 turns each arch by the full 50 degrees, 0 by about 22 (50 * 0.5^1.2) and -1
    // by none. The clamp keeps pow from a negative base, which would give NaN.
    const float half = kWidestOpening / 2 * std::pow(std::max(0.0f, pose.opening + 1) / 2, 1.2f);
    return QQuaternion::fromAxisAndAngle(1, 0, 0, -kFurthestTilt * pose.tilt) *
           QQuaternion::fromAxisAndAngle(0, 1, 0, kFurthestTurn * pose.orientation) *
           QQuaternion::fromAxisAndAngle(1, 0, 0, arch == Arch::Upper ? -half : half);
}

JawCamera JawCamera::Framing(std::span<const QVector3D> points) {
    if (points.empty())
        return {};
    QVector3D middle;
    for (const QVector3D& point : points)
        middle += point;
    JawCamera camera{middle / static_cast<float>(points.size()) + QVector3D(0, 0, kCameraDistance)};

    // The edges of the picture, one unit in front of the camera.
    float left = 0, right = 0, bottom = 0, top = 0;
    for (const QVector3D& point : points) {
        const QVector3D seen = (point - camera.position) / (camera.position.z() - point.z());
        left = std::min(left, seen.x());
        right = std::max(right, seen.x());
        bottom = std::min(bottom, seen.y());
        top = std::max(top, seen.y());
    }
    const float half = kMargin * std::max(right - left, top - bottom) / 2;
    const float x = (left + right) / 2, y = (bottom + top) / 2;
    camera.projection.frustum(x - half, x + half, y - half, y + half, 1, 2 * kCameraDistance);
    return camera;
}

QPointF JawCamera::Project(QVector3D point) const {
    // The map divides by depth and gives -1 to 1; y is flipped because picture fractions count
    // downwards.
    const QVector3D seen = projection.map(point - position);
    return {(1 + seen.x()) / 2, (1 - seen.y()) / 2};
}

} // namespace Zorbel::Brushing
