#pragma once

#include <QColor>
#include <QMatrix4x4>
#include <functional>
#include <vector>

namespace Zorbel::Brushing {

/// How jaw.frag shades a surface.
enum class Finish { Matte, Glossy, Metal, Eye };

/// What all of one shape has in common.
struct Coating {
    QColor color;
    Finish finish = Finish::Glossy;
    /// As a share of the usual thickness.
    float outline = 1;
};

/// A point on a shape.
struct SurfacePoint {
    QVector3D position;
    /// From 0 to 1: how deep in a crease it lies.
    float shadow = 0;
    /// The zone whose paint it takes, counted within its arch, or -1.
    int zone = -1;
};

/// Smooth, closed shapes, gathered to be drawn in one go.
class Mesh {
public:
    /// As the graphics card reads it.
    struct Vertex {
        QVector3D position;
        QVector3D normal;
        QVector3D color;
        float outline;
        float zone;
        float finish;
    };
    /// Gives the point at `angle` (radians) around a shape and `along` it, from one end (0) to the other (1).
    using Surface = std::function<SurfacePoint(float angle, float along)>;

    /// Samples `surface` on a grid and moves it by `placement`, which may mirror it.
    void Add(const Coating& coating, const QMatrix4x4& placement, int sides, int rings, const Surface& surface);
    void AddBall(const Coating& coating, const QMatrix4x4& placement, QVector3D radii, int sides = 12);
    /// A horn with a blunt tip that stands on the origin; `bend` moves its tip along x.
    void AddSpike(const Coating& coating, const QMatrix4x4& placement, float radius, float height, float bend = 0);
    void Transform(const QMatrix4x4& transform);

    /// The points that stand out furthest, in directions all round: however it turns, they span its picture.
    std::vector<QVector3D> Extremes() const;
    const std::vector<Vertex>& Vertices() const { return vertices_; }
    /// Three for each triangle, anticlockwise as seen from outside.
    const std::vector<quint32>& Indices() const { return indices_; }

private:
    void Stitch(quint32 first, int sides, int rings);

    std::vector<Vertex> vertices_;
    std::vector<quint32> indices_;
};

/// A point of a circle that is pushed out towards its square: 2 leaves it round, 4 makes a cushion.
QVector2D Squircle(float angle, float squareness);
/// A placement at `position`, leaning by `degrees` about `axis`.
QMatrix4x4 At(QVector3D position, float degrees = 0, QVector3D axis = {0, 0, 1});

} // namespace Zorbel::Brushing
