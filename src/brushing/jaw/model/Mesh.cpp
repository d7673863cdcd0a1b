/*
 * Builds shapes by sampling a function on a grid of rings and sides, and gathers them in one
 * vertex list and one index list. Add places and colours the points, then Stitch joins them into
 * triangles and works out the normals; balls and spikes are just surfaces handed to Add. Stitch
 * relies on the order in which Add lays down its points, ring by ring.
 */
#include "brushing/jaw/model/Mesh.h"

#include <QVector2D>
#include <cmath>
#include <numbers>
#include <span>

namespace Zorbel::Brushing {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// Creases grow deeper in colour, not greyer.
QVector3D Shaded(const QColor& color, float shadow) {
    // Squaring takes more from weak channels than from strong ones: in full shadow 1 becomes 0.68
    // but 0.5 becomes 0.17, so the hue gets richer as it darkens.
    const QVector3D lit(color.redF(), color.greenF(), color.blueF());
    return lit + (lit * lit * 0.68f - lit) * shadow;
}

} // namespace

void Mesh::Add(const Coating& coating, const QMatrix4x4& placement, int sides, int rings, const Surface& surface) {
    const auto first = static_cast<quint32>(vertices_.size());
    // Both ends get a ring, so there are rings + 1 of them, but the seam's points are not
    // repeated: Stitch wraps round to side 0.
    for (int ring = 0; ring <= rings; ++ring) {
        for (int side = 0; side < sides; ++side) {
            const SurfacePoint point = surface(2 * kPi * side / sides, static_cast<float>(ring) / rings);
            vertices_.push_back({.position = placement.map(point.position),
                                 .color = Shaded(coating.color, point.shadow),
                                 .outline = coating.outline,
                                 .zone = static_cast<float>(point.zone),
                                 .finish = static_cast<float>(coating.finish)});
        }
    }
    Stitch(first, sides, rings);
}

void Mesh::AddBall(const Coating& coating, const QMatrix4x4& placement, QVector3D radii, int sides) {
    Add(coating, placement, sides, sides * 2 / 3, [&](float angle, float along) {
        const float ring = std::sin(kPi * along);
        return SurfacePoint{radii * QVector3D(ring * std::cos(angle), std::cos(kPi * along), ring * std::sin(angle))};
    });
}

void Mesh::AddSpike(const Coating& coating, const QMatrix4x4& placement, float radius, float height, float bend) {
    Add(coating, placement, 12, 8, [&](float angle, float along) {
        const float rise = std::sin(along * kPi / 2);
        const float ring = radius * std::pow(std::max(0.0f, 1 - rise), 0.62f);
        return SurfacePoint{{ring * std::cos(angle) + bend * rise * rise, height * rise, ring * std::sin(angle)}};
    });
}

void Mesh::Transform(const QMatrix4x4& transform) {
    for (Vertex& vertex : vertices_) {
        vertex.position = transform.map(vertex.position);
        vertex.normal = transform.mapVector(vertex.normal);
    }
    // A mirroring turns every triangle inside out. Reversing the whole list swaps the corner order
    // and still keeps each triangle's three indices together.
    if (transform.determinant() < 0)
        std::ranges::reverse(indices_);
}

std::vector<QVector3D> Mesh::Extremes() const {
    constexpr int kDirections = 80;
    constexpr float kGoldenAngle = 2.39996f;
    std::vector<QVector3D> extremes;
    // An empty mesh gives no points; without that check max_element would return the end and be
    // dereferenced.
    for (int index = 0; index < kDirections && !vertices_.empty(); ++index) {
        // Heights step evenly from 0.9875 to -0.9875 while the golden angle turns each direction
        // away from the last, which spreads them evenly over a sphere. One vertex may win in
        // several directions and is then listed again.
        const float y = 1 - (2 * index + 1.0f) / kDirections, ring = std::sqrt(1 - y * y);
        const QVector3D direction(ring * std::cos(kGoldenAngle * index), y, ring * std::sin(kGoldenAngle * index));
        const auto reach = [&](const Vertex& vertex) { return QVector3D::dotProduct(vertex.position, direction); };
        extremes.push_back(std::ranges::max_element(vertices_, {}, reach)->position);
    }
    return extremes;
}

void Mesh::Stitch(quint32 first, int sides, int rings) {
    const auto index = [&](int ring, int side) { return first + ring * sides + side % sides; };
    // Halfway between the two ends; for a ball these are its poles, so this is its centre.
    const QVector3D inside = (vertices_[first].position + vertices_[index(rings, sides / 2)].position) / 2;
    const std::size_t firstIndex = indices_.size();
    float volume = 0;
    for (int ring = 0; ring < rings; ++ring) {
        for (int side = 0; side < sides; ++side) {
            const quint32 a = index(ring, side), b = index(ring, side + 1);
            const quint32 c = index(ring + 1, side + 1), d = index(ring + 1, side);
            indices_.insert(indices_.end(), {a, b, c, a, c, d});
            // The cross product of the diagonals grows with the area, so large faces weigh more in
            // a shared normal. It also holds up at a pole, where two corners of the face coincide.
            const QVector3D normal = QVector3D::crossProduct(vertices_[c].position - vertices_[a].position,
                                                             vertices_[d].position - vertices_[b].position);
            volume += QVector3D::dotProduct(normal, vertices_[a].position - inside);
            for (const quint32 corner : {a, b, c, d})
                vertices_[corner].normal += normal;
        }
    }

    // A shape may be described either way round: the sign of its volume tells which.
    if (volume < 0)
        std::ranges::reverse(std::span(indices_).subspan(firstIndex));
    // The sign of the volume turns the normals round together with the triangles, and the lower
    // bound avoids dividing by zero where the faces' normals cancel out.
    for (Vertex& vertex : std::span(vertices_).subspan(first))
        vertex.normal /= std::copysign(std::max(vertex.normal.length(), 1e-12f), volume);
}

QVector2D Squircle(float angle, float squareness) {
    const QVector2D round(std::cos(angle), std::sin(angle));
    // With a squareness of 4, the point at 45 degrees has a norm of 0.5 and moves out from 0.71 to
    // 0.84 on both axes, while the points on the axes stay at 1.
    const float norm = std::pow(std::abs(round.x()), squareness) + std::pow(std::abs(round.y()), squareness);
    return round / std::pow(norm, 1 / squareness);
}

QMatrix4x4 At(QVector3D position, float degrees, QVector3D axis) {
    QMatrix4x4 placement;
    placement.translate(position);
    placement.rotate(degrees, axis);
    return placement;
}

} // namespace Zorbel::Brushing
