#pragma once

#include "foundation/camera/MouthZone.h"

#include <QMatrix4x4>
#include <vector>

// Both arches are modelled alike: x runs to the screen's right, z towards the child, and the teeth grow along y from
// the gum line at 0. The upper one is then turned over.

namespace Zorbel::Brushing {

enum class Arch { Upper, Lower };
enum class ToothKind { Incisor, Canine, Molar };

inline constexpr int kZonesPerArch = 8;
/// The half axes of the half ellipse that the teeth stand on; its centre is the origin.
inline constexpr float kArchHalfWidth = 1.08f;
inline constexpr float kArchDepth = 1.5f;
/// What the jaw opens about, level with where the teeth meet.
inline constexpr QVector3D kHinge{0, 0.43f, -0.5f};

/// A tooth's place and size.
struct Tooth {
    ToothKind kind;
    /// Along the arch from its middle; negative on the left.
    float distance;
    float width;
    float thickness;
    float height;
};

/// From left to right.
const std::vector<Tooth>& Teeth();
/// The placement at a distance along the arch: its z points out of the mouth.
QMatrix4x4 AlongArch(float distance);
/// From the space an arch is modelled in to the shut jaw's, whose origin is the hinge.
QMatrix4x4 ArchToJaw(Arch arch);

Arch ArchOf(Vantrel::MouthZone16 zone);
/// The zone's number within its arch.
int SlotOf(Vantrel::MouthZone16 zone);
/// The number within its arch of the zone that a face of `tooth` belongs to. Front teeth have no occlusal one.
int SlotOf(const Tooth& tooth, Vantrel::MolarSurface surface);

/// The middle of a zone, the way it faces, and where a monster can sit by it without hiding it, in the shut jaw.
struct ZoneSpot {
    QVector3D position;
    QVector3D normal;
    QVector3D perch;
};
ZoneSpot SpotOf(Vantrel::MouthZone16 zone);

} // namespace Zorbel::Brushing
