/*
 * Works out where the teeth stand and which zone each of their faces belongs to. A tooth is known
 * by its distance along the arch; `AlongArch` turns that into a placement on the half ellipse, and
 * `ArchToJaw` takes it on into the shut jaw. `SpotOf` chains these to average the faces of a zone.
 * All zone arithmetic relies on `MouthZone16` listing the upper arch's eight zones before the
 * lower's, in the same order.
 */
#include "brushing/jaw/model/Arch.h"

#include "brushing/jaw/model/Mesh.h"

#include <cmath>

namespace Zorbel::Brushing {

using Vantrel::MolarSurface;
using Vantrel::MouthZone16;

namespace {

std::vector<Tooth> LineUpTeeth() {
    using enum ToothKind;
    // From the middle outwards, as kind, distance, width, thickness and height. The distances are
    // filled in below.
    constexpr Tooth kOneSide[]{{Incisor, 0, 0.37f, 0.27f, 0.45f}, {Incisor, 0, 0.31f, 0.26f, 0.42f},
                               {Canine, 0, 0.29f, 0.29f, 0.45f},  {Molar, 0, 0.34f, 0.38f, 0.39f},
                               {Molar, 0, 0.41f, 0.44f, 0.39f},   {Molar, 0, 0.43f, 0.46f, 0.39f}};
    std::vector<Tooth> teeth;
    float taken = 0;
    for (Tooth tooth : kOneSide) {
        // The teeth stand edge to edge: the first centre is at 0.37 / 2 = 0.185, the second at
        // 0.37 + 0.31 / 2 = 0.525.
        tooth.distance = taken + tooth.width / 2;
        taken += tooth.width;
        teeth.push_back(tooth);
        tooth.distance = -tooth.distance;
        // Mirrored teeth go to the front, which keeps the list sorted from left to right and
        // leaves the outermost right molar at the back.
        teeth.insert(teeth.begin(), tooth);
    }
    return teeth;
}

/// An ellipse has no formula for this, so it is walked.
float AngleAt(float distance) {
    // Each step uses the speed at its own middle, estimated from the speed at its start. A
    // negative distance gives negative steps, and so the mirrored angle.
    constexpr int kSteps = 8;
    const auto speed = [](float at) { return std::hypot(kArchHalfWidth * std::cos(at), kArchDepth * std::sin(at)); };
    const float step = distance / kSteps;
    float angle = 0;
    for (int taken = 0; taken < kSteps; ++taken)
        angle += step / speed(angle + step / 2 / speed(angle));
    return angle;
}

/// On top of an outer zone; for the others, beside it on the tongue or the palate.
QVector3D PerchOffset(MouthZone16 zone) {
    using enum MouthZone16;
    const float towardsGum = ArchOf(zone) == Arch::Upper ? 1 : -1;
    // Reduced to its slot, a lower zone meets the case of its upper counterpart, so the upper
    // names serve both arches.
    switch (static_cast<MouthZone16>(SlotOf(zone))) {
    case UpMolLeInt: return {0.95f, 0.05f * towardsGum, -0.3f};
    case UpMolRiInt: return {-0.95f, 0.05f * towardsGum, -0.3f};
    case UpMolLeOcc: return {0.72f, 0, 0};
    case UpMolRiOcc: return {-0.72f, 0, 0};
    case UpIncInt: return {0, 0, -0.5f};
    default: return {0, 0.52f, 0.1f};
    }
}

} // namespace

const std::vector<Tooth>& Teeth() {
    static const std::vector<Tooth> teeth = LineUpTeeth();
    return teeth;
}

QMatrix4x4 AlongArch(float distance) {
    const float angle = AngleAt(distance);
    // The ellipse's normal, which is not the direction from its centre except on the axes. In the
    // middle it is 0, straight towards the child.
    const float outwards = std::atan2(kArchDepth * std::sin(angle), kArchHalfWidth * std::cos(angle));
    return At({kArchHalfWidth * std::sin(angle), 0, kArchDepth * std::cos(angle)}, qRadiansToDegrees(outwards),
              {0, 1, 0});
}

QMatrix4x4 ArchToJaw(Arch arch) {
    QMatrix4x4 transform;
    // As in a real mouth, the upper teeth close in front of the lower ones.
    if (arch == Arch::Upper)
        transform.scale(1.04f, -1, 1.05f);
    // Qt applies the last call to a point first, so the point moves to the hinge and is then
    // turned over. A tooth's y of 0.43 thus becomes 0 in both arches, where they meet, while the
    // gum line at 0 becomes 0.43 above and -0.43 below.
    transform.translate(-kHinge);
    return transform;
}

Arch ArchOf(MouthZone16 zone) {
    return static_cast<int>(zone) < kZonesPerArch ? Arch::Upper : Arch::Lower;
}

int SlotOf(MouthZone16 zone) {
    // Zone 11, for example, is slot 3 of the lower arch.
    return static_cast<int>(zone) % kZonesPerArch;
}

int SlotOf(const Tooth& tooth, MolarSurface surface) {
    if (tooth.kind != ToothKind::Molar)
        return SlotOf(surface == MolarSurface::Interior ? MouthZone16::UpIncInt : MouthZone16::UpIncExt);
    // Relies on the three molar zones of a side following each other in the order of
    // `MolarSurface`.
    return SlotOf(tooth.distance < 0 ? MouthZone16::UpMolLeInt : MouthZone16::UpMolRiInt) + static_cast<int>(surface);
}

ZoneSpot SpotOf(MouthZone16 zone) {
    ZoneSpot sum;
    int faces = 0;
    for (const Tooth& tooth : Teeth()) {
        const auto count = [&](MolarSurface surface, QVector3D position, QVector3D normal) {
            if (SlotOf(tooth, surface) != SlotOf(zone))
                return;
            const QMatrix4x4 placement = ArchToJaw(ArchOf(zone)) * AlongArch(tooth.distance);
            sum.position += placement.map(position);
            sum.normal += placement.mapVector(normal);
            ++faces;
        };
        count(MolarSurface::Exterior, {0, tooth.height / 2, tooth.thickness / 2}, {0, 0, 1});
        count(MolarSurface::Interior, {0, tooth.height / 2, -tooth.thickness / 2}, {0, 0.5f, -1});
        // Only molars count here, because `SlotOf` would take this face of a front tooth for an
        // exterior one.
        if (tooth.kind == ToothKind::Molar)
            count(MolarSurface::Occlusal, {0, tooth.height, 0}, {0, 1, 0});
    }
    const QVector3D middle = sum.position / static_cast<float>(faces);
    return {middle, sum.normal.normalized(), middle + PerchOffset(zone)};
}

} // namespace Zorbel::Brushing
