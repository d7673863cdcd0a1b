/*
 * Decorates a finished arch by adding more shapes to its mesh. Braces and gems follow the curve of
 * the teeth through AlongArch and go on both arches; eyes and headgear are placed through OnHead
 * and go on the upper one only. Placements are products of matrices, in which the rightmost acts
 * first on a shape.
 */
#include "brushing/jaw/model/Trimmings.h"

#include "brushing/jaw/model/JawSkin.h"
#include "brushing/jaw/model/Mesh.h"

#include <QVector2D>
#include <cmath>
#include <numbers>

namespace Zorbel::Brushing {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// The right half of the top of the upper arch, with y upwards, and the left half as its mirror image.
QMatrix4x4 OnHead(float side = 1) {
    QMatrix4x4 placement;
    // Flipping y alone is a mirroring, while flipping x as well is a half turn. Either may be
    // passed to the mesh, which finds the winding from the placed points.
    placement.scale(side, -1, 1);
    return placement;
}

void AddBraces(Mesh& mesh, const std::vector<QColor>& bands) {
    constexpr float kHeight = 0.23f;
    const Coating steel{.color = QColor("#B9C7DD"), .finish = Finish::Metal, .outline = 0.35f};
    const auto& teeth = Teeth();
    std::vector<QMatrix4x4> brackets;
    for (const Tooth& tooth : teeth) {
        const QMatrix4x4 bracket = AlongArch(tooth.distance) * At({0, kHeight, tooth.thickness / 2});
        // The brackets placed so far count the teeth, so the bands repeat along the arch. There
        // must be at least one band, or the remainder divides by zero.
        mesh.AddBall({.color = bands[brackets.size() % bands.size()], .outline = 0.4f}, bracket,
                     {0.075f, 0.075f, 0.055f});
        brackets.push_back(bracket);
    }
    const int spans = static_cast<int>(brackets.size()) - 1;
    mesh.Add(steel, {}, 6, spans, [&](float angle, float along) {
        // One ring of wire for each bracket: `along * spans` is the ring's number again, give or
        // take a rounding error, which lround removes.
        const QVector3D around(0, 0.02f * std::sin(angle), 0.02f + 0.02f * std::cos(angle));
        return SurfacePoint{brackets[std::lround(along * spans)].map(around)};
    });
}

void AddGems(Mesh& mesh, const std::vector<QColor>& gems) {
    for (int place = -4; place <= 4; ++place) {
        const float distance = 0.48f * place;
        const float size = place % 2 ? 0.085f : 0.125f;
        // Taking the absolute place gives both sides matching colours, and keeps a negative number
        // from wrapping round in the unsigned remainder.
        mesh.AddBall({.color = gems[std::abs(place) % gems.size()], .outline = 0.5f},
                     AlongArch(distance) * At({0, -0.21f, 0.25f + 0.04f * std::abs(distance)}), {size, size, 0.07f});
    }
}

void AddCrown(Mesh& mesh, const QColor& color) {
    constexpr int kPoints = 6;
    constexpr float kRadius = 0.4f, kFlare = 0.12f, kHeight = 0.72f;
    const Coating gold{.color = color, .finish = Finish::Metal, .outline = 0.7f};
    const QMatrix4x4 placement = OnHead() * At({0, 0.82f, 0.72f}, 16, {1, 0, 0});
    mesh.Add(gold, placement, 4 * kPoints, 8, [](float angle, float along) {
        // The surface climbs the outer wall and comes down the inner one: the rise goes from 0 to
        // 1 and back, while the cosine takes the radius from 0.04 outside to 0.04 inside.
        const float rise = std::sin(kPi * along);
        // 0 at a point of the crown and 1 halfway between two, where the wall is 0.42 high and not
        // 0.72. Points lie at 30, 90, 150 degrees and so on.
        const float notch = std::abs(std::remainder(angle * kPoints / kPi - 1, 2.0f));
        const float height = rise * kHeight * (1 - 0.42f * notch);
        const float radius = kRadius + kFlare * height / kHeight + 0.04f * std::cos(kPi * along);
        return SurfacePoint{{radius * std::cos(angle), height, radius * std::sin(angle)}, along > 0.5f ? 0.6f : 0};
    });
    for (int point = 0; point < kPoints; ++point) {
        // The ball starts on the z axis, which is 90 degrees in the surface's terms and so a
        // point; steps of 60 degrees then meet the others.
        const QMatrix4x4 tip = At({}, 360.0f * point / kPoints, {0, 1, 0}) * At({0, kHeight, kRadius + kFlare});
        mesh.AddBall({.color = QColor("#FF4F7B"), .outline = 0.5f}, placement * tip, {0.075f, 0.075f, 0.075f});
    }
}

void AddHeadgear(Mesh& mesh, const JawSkin& skin) {
    const Coating coating{.color = skin.headgearColor};
    switch (skin.headgear) {
    case Headgear::None: return;
    case Headgear::Crown: return AddCrown(mesh, skin.headgearColor);
    case Headgear::Ears:
        for (const float side : {-1.0f, 1.0f}) {
            // The ear is lifted before it is tilted, so that it leans about a spot near its root
            // and not about its middle.
            const QMatrix4x4 ear =
                OnHead(side) * At({0.56f, 0.62f, 0.85f}, -24) * At({}, 15, {1, 0, 0}) * At({0, 0.42f, 0});
            mesh.AddBall(coating, ear, {0.24f, 0.58f, 0.12f}, 20);
            // Set forward by 0.07 with a half depth of 0.08, it shows 0.03 in front of the ear's
            // 0.12 and stays hidden behind.
            mesh.AddBall({.color = skin.gums, .outline = 0}, ear * At({0, 0, 0.07f}), {0.13f, 0.42f, 0.08f}, 16);
        }
        return;
    case Headgear::Horns:
        for (const float side : {-1.0f, 1.0f})
            mesh.AddSpike(coating, OnHead(side) * At({0.72f, 0.46f, 0.8f}, -38), 0.23f, 0.66f, -0.26f);
        return;
    case Headgear::Crest:
        for (const float z : {0.85f, 0.4f, -0.05f}) {
            mesh.AddSpike(coating, OnHead() * At({0, 0.66f, z}), 0.25f, 0.5f + 0.35f * z);
            for (const float side : {-1.0f, 1.0f})
                mesh.AddSpike(coating, OnHead(side) * At({0.86f - 0.1f * z, 0.48f, z}, -32), 0.19f, 0.48f);
        }
        return;
    }
}

} // namespace

void AddTrimmings(Mesh& mesh, Arch arch, const JawSkin& skin) {
    if (!skin.braces.empty())
        AddBraces(mesh, skin.braces);
    if (!skin.gems.empty())
        AddGems(mesh, skin.gems);
    if (arch == Arch::Lower)
        return;
    for (const float side : {-1.0f, 1.0f})
        mesh.AddBall({.color = Qt::white, .finish = Finish::Eye}, OnHead(side) * At({0.3f, 0.7f, 1.2f}),
                     {0.29f, 0.31f, 0.29f}, 18);
    AddHeadgear(mesh, skin);
}

} // namespace Zorbel::Brushing
