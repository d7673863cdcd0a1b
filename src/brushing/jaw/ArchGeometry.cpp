/*
 * Hands an arch's mesh to Quick 3D and keeps the matrix that paints its zones. `SetMesh` uploads
 * the points and remembers the extreme ones, which `TurnAndFrame` turns with the arch to find the
 * camera, so a mesh has to be set before the framing. Cleanliness is merely stored when set, and
 * shows as `Fade` moves the paint towards it.
 */
#include "brushing/jaw/ArchGeometry.h"

#include "brushing/jaw/model/JawRig.h"
#include "brushing/jaw/model/Mesh.h"
#include "platform/engine/nodes/QmlType.h"

#include <algorithm>
#include <cstdint>

namespace Zorbel::Brushing {
namespace {

/// No part of any jaw is further from the hinge.
constexpr QVector3D kReach{3, 3, 3};
constexpr std::size_t kSketchIndices = 3 * 64;

// Any other value, `Prescribed` included, has no plaque.
float PlaqueOf(Cleanliness cleanliness) {
    return cleanliness == Cleanliness::Dirty ? 1 : cleanliness == Cleanliness::Medium ? 0.45f : 0;
}

// `most` counts elements, not bytes. The array holds a copy, so the mesh need not outlive it.
template <class T>
QByteArray Bytes(const std::vector<T>& values, std::size_t most = SIZE_MAX) {
    return {reinterpret_cast<const char*>(values.data()),
            static_cast<qsizetype>(std::min(most, values.size()) * sizeof(T))};
}

} // namespace

ZORBEL_QML_TYPE(ArchGeometry);

ArchGeometry::ArchGeometry(QQuick3DObject* parent) : QQuick3DGeometry(parent) {
    setStride(sizeof(Mesh::Vertex));
}

void ArchGeometry::SetMesh(const Mesh& mesh) {
    using Vertex = Mesh::Vertex;
    // Drops the old attributes, so that a second mesh does not add them twice.
    clear();
    setStride(sizeof(Vertex));
    addAttribute(Attribute::PositionSemantic, offsetof(Vertex, position), Attribute::F32Type);
    addAttribute(Attribute::NormalSemantic, offsetof(Vertex, normal), Attribute::F32Type);
    addAttribute(Attribute::ColorSemantic, offsetof(Vertex, color), Attribute::F32Type);
    addAttribute(Attribute::TexCoordSemantic, offsetof(Vertex, zone), Attribute::F32Type);
    addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    setVertexData(Bytes(mesh.Vertices()));
    setIndexData(Bytes(mesh.Indices(), sketch() ? kSketchIndices : SIZE_MAX));
    setBounds(-kReach, kReach);
    update();
    extremes_ = mesh.Extremes();
}

void ArchGeometry::AddOutlineTo(std::vector<QVector3D>& points) const {
    const QMatrix4x4 turn(rotation().toRotationMatrix());
    for (const QVector3D& extreme : extremes_)
        points.push_back(turn.mapVector(extreme));
}

void ArchGeometry::Fade(float step) {
    // The matrix data runs column by column: slots 0 to 7 fill columns 0 and 1, and the highlights
    // at 8 to 15 fill columns 2 and 3.
    QMatrix4x4 faded = paint();
    const auto approach = [step](float& value, float target) {
        // Never overshoots: on the way to 1 with a step of 0.25, 0.5 becomes 0.75 and 0.9 becomes
        // 1.
        value = std::clamp(target, value - step, value + step);
    };
    for (int slot = 0; slot < kZonesPerArch; ++slot) {
        approach(faded.data()[slot], PlaqueOf(cleanliness_[slot]));
        approach(faded.data()[kZonesPerArch + slot], cleanliness_[slot] == Cleanliness::Prescribed ? 1 : 0);
    }
    paint.Set(faded);
}

JawCamera TurnAndFrame(ArchGeometry& upper, ArchGeometry& lower, JawAnimationParameters pose) {
    upper.rotation.Set(RotationOf(Arch::Upper, pose));
    lower.rotation.Set(RotationOf(Arch::Lower, pose));
    std::vector<QVector3D> outline;
    upper.AddOutlineTo(outline);
    lower.AddOutlineTo(outline);
    return JawCamera::Framing(outline);
}

} // namespace Zorbel::Brushing
