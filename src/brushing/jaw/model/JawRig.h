#pragma once

#include "brushing/jaw/JawController.h"
#include "brushing/jaw/model/Arch.h"

#include <QQuaternion>
#include <span>

namespace Zorbel::Brushing {

/// How far an arch is turned about the hinge in a pose.
QQuaternion RotationOf(Arch arch, JawAnimationParameters pose);

/// A camera that looks down -z, with a square picture.
struct JawCamera {
    QVector3D position;
    QMatrix4x4 projection;

    /// The camera whose picture the points fill.
    static JawCamera Framing(std::span<const QVector3D> points);
    /// In fractions of the picture from its top left.
    QPointF Project(QVector3D point) const;
};

} // namespace Zorbel::Brushing
