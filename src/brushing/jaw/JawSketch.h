#pragma once

#include "platform/engine/nodes/Property.h"

#include <QMatrix4x4>
#include <QVector3D>

Q_MOC_INCLUDE("brushing/jaw/ArchGeometry.h")

namespace Zorbel::Brushing {

class ArchGeometry;

/// The default jaw as a sketch of each half (see `ArchGeometry.sketch`), in its resting pose and with a camera that
/// frames it: the jaw's ways of drawing, for a drawing of them that no presenter takes part in.
class JawSketch : public QObject {
    Q_OBJECT
    ZORBEL_PROPERTY(Zorbel::Brushing::ArchGeometry*, upper)
    ZORBEL_PROPERTY(Zorbel::Brushing::ArchGeometry*, lower)
    ZORBEL_PROPERTY(QVector3D, cameraPosition)
    ZORBEL_PROPERTY(QMatrix4x4, cameraProjection)

public:
    JawSketch();
};

} // namespace Zorbel::Brushing
