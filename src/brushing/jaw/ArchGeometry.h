#pragma once

#include "brushing/jaw/Cleanliness.h"
#include "brushing/jaw/model/Arch.h"
#include "platform/engine/nodes/Property.h"

#include <QQuaternion>
#include <QQuick3DGeometry>

namespace Zorbel::Brushing {

class Mesh;
struct JawAnimationParameters;
struct JawCamera;

/// One half of the jaw as JawArch.qml draws it: its shape, how it is turned, and the paint on its zones.
class ArchGeometry : public QQuick3DGeometry {
    Q_OBJECT
    ZORBEL_PROPERTY(QQuaternion, rotation)
    /// Columns 0 and 1 hold the plaque on each zone, 2 and 3 its highlight, all from 0 to 1.
    ZORBEL_PROPERTY(QMatrix4x4, paint, QMatrix4x4() * 0)
    /// Only its first few triangles, with all else as the whole has it: the driver compiles as much to draw it, and
    /// shades few points. Set it before the mesh.
    ZORBEL_PROPERTY(bool, sketch, false)

public:
    /// Empty until it has a mesh, and drawn as such: Quick 3D takes in every geometry of the window whenever one of
    /// its 3D views is drawn, also one that is hidden, and counts its points by its stride.
    explicit ArchGeometry(QQuick3DObject* parent = nullptr);

    void SetMesh(const Mesh& mesh);
    /// Adds enough of its points, as it is turned now, to tell its extent.
    void AddOutlineTo(std::vector<QVector3D>& points) const;

    void SetCleanliness(int slot, Cleanliness cleanliness) { cleanliness_.at(slot) = cleanliness; }
    Cleanliness CleanlinessOf(int slot) const { return cleanliness_.at(slot); }
    /// Brings the paint nearer to the zones' cleanliness; a `step` of 1 takes it all the way.
    void Fade(float step);

private:
    std::vector<QVector3D> extremes_;
    std::array<Cleanliness, kZonesPerArch> cleanliness_{};
};

/// Turns both halves to `pose`, and gives the camera whose picture they fill.
JawCamera TurnAndFrame(ArchGeometry& upper, ArchGeometry& lower, JawAnimationParameters pose);

} // namespace Zorbel::Brushing
