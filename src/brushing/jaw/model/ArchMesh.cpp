/*
 * Models an arch from surfaces, each handed to `Mesh::Add` as a function from an angle around it
 * and a share along it to a point with its shadow and, on teeth, its zone. `BuildArch` puts teeth,
 * gum and plate into both arches, tongue and throat into the lower one, and then adds the skin's
 * trimmings. All parts are modelled with the teeth growing upwards from the gum line at 0, and the
 * finished mesh is moved into the jaw as a whole.
 */
#include "brushing/jaw/model/ArchMesh.h"

#include "brushing/jaw/model/Trimmings.h"

#include <QVector2D>
#include <cmath>
#include <numbers>

namespace Zorbel::Brushing {
namespace {

using Vantrel::MolarSurface;

constexpr float kPi = std::numbers::pi_v<float>;

/// 1 at 0, and next to nothing from twice `width` on.
float Bell(float x, float width) {
    // At `width` it is down to about 0.37, and at twice that to about 0.02, the same on both sides
    // of 0.
    return std::exp(-x * x / (width * width));
}

/// One ring of a tooth, in shares of its size.
struct Ring {
    float radius;
    float height;
};
// From the root to the tip. The first ring is sunk below the gum line, and the last has no radius,
// which closes the crown.
constexpr Ring kCrown[]{{0.86f, -0.12f}, {0.98f, 0.28f}, {1, 0.62f},     {0.96f, 0.82f},
                        {0.88f, 0.93f},  {0.7f, 1.02f},  {0.36f, 1.03f}, {0, 1.01f}};
// Counts the steps between the rings, one fewer than the rings themselves.
constexpr int kCrownRings = std::size(kCrown) - 1;
/// A molar's chewing surface starts above this.
constexpr float kShoulder = 0.9f;

/// How a front tooth departs from a plain block.
struct Carving {
    float length = 1;
    /// How much of its width it loses towards the tip.
    float taper = 0;
    /// How far its tip leans out, so that a long tooth passes in front of the other arch.
    float lean = 0;
};

Carving CarvingOf(const Tooth& tooth, Arch arch, ToothStyle style) {
    const bool canine = tooth.kind == ToothKind::Canine;
    // True for the two innermost teeth alone: their centres are 0.185 from the middle, less than
    // their width of 0.37, but the next ones are at 0.525 with a width of 0.31.
    const bool central = std::abs(tooth.distance) < tooth.width;
    if (style == ToothStyle::Pointed)
        return {.length = 1.15f, .taper = 0.8f};
    if (arch == Arch::Upper && style == ToothStyle::Fangs && canine)
        return {.length = 1.8f, .taper = 0.8f, .lean = 0.1f};
    if (arch == Arch::Upper && style == ToothStyle::Buck && central)
        return {.length = 1.6f, .lean = 0.1f};
    // Also the shape of the lower teeth when the style is fangs or buck teeth, which change the
    // upper arch only.
    return {.taper = canine ? 0.52f : 0};
}

SurfacePoint OnFrontTooth(const Tooth& tooth, const Carving& carving, float angle, Ring ring) {
    const QVector2D around = Squircle(angle, 3) * ring.radius;
    // The power keeps taper and lean close to the tip: halfway up it is only about 0.22. Without
    // the lower bound, the sunken ring's negative height would give no number.
    const float tip = std::pow(std::max(0.0f, ring.height), 2.2f);
    // A factor of 0.52, slightly over half the width, makes neighbours overlap a little at their
    // widest.
    return {.position = {around.x() * tooth.width * 0.52f * (1 - carving.taper * tip),
                         ring.height * tooth.height * carving.length,
                         around.y() * tooth.thickness / 2 * (1 - 0.5f * tip) + (0.02f + carving.lean) * tip},
            .shadow = 0.25f * Bell(ring.height, 0.2f),
            .zone = SlotOf(tooth, around.y() < 0 ? MolarSurface::Interior : MolarSurface::Exterior)};
}

SurfacePoint OnMolar(const Tooth& tooth, float angle, Ring ring) {
    const QVector2D around = Squircle(angle, 3) * ring.radius;
    // Rises from 0 at a height of 0.6 to 1 at full height, so the grooves leave the lower sides
    // alone.
    const float top = std::clamp((ring.height - 0.6f) / 0.4f, 0.0f, 1.0f);
    // Two grooves cross the top and leave four cusps.
    const float groove = top * std::max(Bell(around.x(), 0.26f), Bell(around.y(), 0.26f));
    const MolarSurface side = around.y() < 0 ? MolarSurface::Interior : MolarSurface::Exterior;
    // The groove's shadow is full at the centre and fades to nothing at a radius of 1. The upper
    // four rings lie above `kShoulder`, and so count as the chewing surface.
    return {.position = {around.x() * tooth.width * 0.52f, (ring.height - 0.15f * groove) * tooth.height,
                         around.y() * tooth.thickness / 2},
            .shadow = 0.25f * Bell(ring.height, 0.2f) + 0.7f * groove * groove * (1 - ring.radius * ring.radius),
            .zone = SlotOf(tooth, ring.height > kShoulder ? MolarSurface::Occlusal : side)};
}

void AddTooth(Mesh& mesh, const Tooth& tooth, const Carving& carving) {
    const bool molar = tooth.kind == ToothKind::Molar;
    mesh.Add({.color = Qt::white, .outline = 0.6f}, AlongArch(tooth.distance), molar ? 16 : 12, kCrownRings,
             [&](float angle, float along) {
                 // Rounded because the product can come out a hair below a whole number, and
                 // cutting it off would pick the ring before.
                 const Ring ring = kCrown[std::lround(along * kCrownRings)];
                 return molar ? OnMolar(tooth, angle, ring) : OnFrontTooth(tooth, carving, angle, ring);
             });
}

/// 1 in the middle of a tooth, 0 between two.
float UnderTooth(float distance) {
    for (const Tooth& tooth : Teeth()) {
        if (const float offset = (distance - tooth.distance) / tooth.width; std::abs(offset) < 0.5f)
            return std::cos(kPi * offset);
    }
    // Also the answer beyond the last molar, where the gum runs on without teeth.
    return 0;
}

void AddGum(Mesh& mesh, const Coating& coating) {
    constexpr int kSides = 14, kRings = 76;
    // The share of each half of the rings that rounds its end off.
    constexpr float kCapShare = 5.0f / (kRings / 2);
    // From the middle to just past the last molar's centre: 1.935 + 0.14 = 2.075. The rounded end
    // adds up to 0.36, which takes the gum beyond that tooth's edge at 2.15.
    const float length = Teeth().back().distance + 0.14f;

    // Kept from one point to the next, because finding it walks the ellipse. This relies on
    // `Mesh::Add` finishing a ring before the next and starting each at an angle of exactly 0.
    QMatrix4x4 ringPlacement;
    mesh.Add(coating, {}, kSides, kRings, [&](float angle, float along) {
        // 0 in the middle of the arch and 1 at both ends. `cap` stays 0 until the last 5 of a
        // half's 38 rings, and then grows to a quarter turn.
        const float outwards = std::abs(2 * along - 1);
        const float cap = kPi / 2 * std::max(0.0f, (outwards - 1) / kCapShare + 1);
        const float distance =
            std::copysign(length * std::min(1.0f, outwards / (1 - kCapShare)) + 0.36f * std::sin(cap), along - 0.5f);
        if (angle == 0)
            ringPlacement = AlongArch(distance);
        // The cosine shrinks the ring to a point while the sine above carries it outwards, which
        // together round the end off.
        const QVector2D around = Squircle(angle, 2.2f) * std::cos(cap);
        // It swells over each root and climbs between the teeth.
        const float nearTeeth = std::max(0.0f, around.y());
        const float root = UnderTooth(distance);
        const float halfWidth = 0.25f + 0.04f * std::abs(distance) + 0.022f * root * std::sqrt(nearTeeth);
        // At its highest the gum reaches 0.07 over the middle of a root and 0.13 between two
        // teeth.
        const float height = -0.19f + 0.26f * around.y() + 0.06f * nearTeeth * (1 - root);
        // A ring's x points out of the mouth here, so the last shadow term darkens the side
        // towards the tongue.
        return SurfacePoint{ringPlacement.map(QVector3D(0, height, around.x() * halfWidth)),
                            0.3f * nearTeeth * (1 - root) + 0.25f * std::max(0.0f, -around.x())};
    });
}

/// Fills the arch: a dish inside the mouth, which is the palate or lies under the tongue, and a dome outside.
void AddPlate(Mesh& mesh, const Coating& coating, Arch arch) {
    mesh.Add(coating, {}, 24, 16, [&](float angle, float along) {
        // `facing` falls from 1 to -1, and its sign tells the dish from the dome. Both come to a
        // height of -0.27 at the rim, where it is 0, apart from the palate's slight ridges.
        const float radius = std::sin(kPi * along), facing = std::cos(kPi * along);
        const QVector2D around = Squircle(angle, std::sin(angle) > 0 ? 2 : 3.5f) * radius;
        const float x = around.x() * (kArchHalfWidth + 0.12f);
        // The front reaches a little past the line of the teeth, while the back ends at 0.62
        // behind the centre.
        const float z = around.y() * (around.y() > 0 ? kArchDepth + 0.1f : 0.62f);
        if (facing < 0)
            return SurfacePoint{{x, -0.27f + (arch == Arch::Upper ? 0.56f : 0.36f) * facing, z}};
        // Only the front of the palate has ridges. Cutting off the cosine's negative half leaves
        // flat stretches between them.
        const float ridges = arch == Arch::Upper && z > 0 ? std::max(0.0f, std::cos(16 * along * kPi)) : 0;
        return SurfacePoint{{x, -0.27f + 0.3f * facing * (1 - facing) + 0.02f * ridges, z},
                            0.55f - 0.14f * ridges + 0.45f * Bell(z + 0.5f, 0.7f)};
    });
}

void AddTongue(Mesh& mesh, const QColor& color) {
    mesh.Add({.color = color, .outline = 0.7f}, At({0, -0.08f, 0.3f}), 20, 10, [](float angle, float along) {
        // 1 at the tongue's tip and -1 at its root, which the last shadow term darkens.
        const float length = std::cos(kPi * along);
        // A power below 1 blunts both ends. The sine of a rounded pi can fall just below 0, where
        // the power would give no number, hence the absolute value.
        const float ring = std::pow(std::abs(std::sin(kPi * along)), 0.7f);
        const float x = ring * std::cos(angle) * (0.54f - 0.06f * length), y = ring * std::sin(angle);
        const float groove = y > 0 ? Bell(x, 0.09f) * Bell(length + 0.1f, 0.7f) : 0;
        return SurfacePoint{{x, 0.17f * y - 0.05f * groove, 0.72f * length},
                            0.9f * groove + 0.7f * Bell(length + 1, 0.5f)};
    });
}

/// Closes the back of the mouth however far it opens.
void AddThroat(Mesh& mesh, const Coating& gums) {
    const Coating throat{.color = QColor("#A32B55"), .finish = Finish::Matte};
    // The centre lies close to the hinge, so the throat hardly shifts as the lower arch turns
    // about it.
    mesh.Add(throat, At(kHinge - QVector3D(0, 0, 0.12f)), 12, 10, [](float angle, float along) {
        // Half an outline, from one side to the other, which the angle then spins about the x axis
        // into a closed body.
        const QVector2D profile = Squircle(kPi * along, 4);
        return SurfacePoint{
            {1.1f * profile.x(), 0.74f * profile.y() * std::sin(angle), 0.2f * profile.y() * std::cos(angle)},
            0.9f * Bell(profile.x(), 0.7f) * Bell(std::sin(angle), 0.8f)};
    });
    for (const float side : {-1.0f, 1.0f})
        mesh.AddBall(gums, At(kHinge + QVector3D(side * 1.06f, 0, -0.1f)), {0.25f, 0.68f, 0.27f}, 14);
}

} // namespace

Mesh BuildArch(Arch arch, const JawSkin& skin) {
    const Coating gums{.color = skin.gums, .finish = skin.metalGums ? Finish::Metal : Finish::Glossy};
    Mesh mesh;
    for (const Tooth& tooth : Teeth())
        AddTooth(mesh, tooth, CarvingOf(tooth, arch, skin.teeth));
    AddGum(mesh, gums);
    AddPlate(mesh, gums, arch);
    // Tongue and throat belong to the lower mesh, and so turn with that arch.
    if (arch == Arch::Lower) {
        AddTongue(mesh, skin.tongue);
        AddThroat(mesh, gums);
    }
    AddTrimmings(mesh, arch, skin);
    // Has to come last: a part added after it would stay in the space the arch is modelled in, and
    // in the upper arch also upside down.
    mesh.Transform(ArchToJaw(arch));
    return mesh;
}

} // namespace Zorbel::Brushing
