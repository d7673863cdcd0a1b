#pragma once

#include "vision/Geometry.h"

#include <QImage>
#include <future>
#include <optional>

class QPainter;

namespace Vantrel::Vision {

/// The child at one instant. Places are in the art's units, from the view's top-left corner.
struct Pose {
    struct Brush {
        QPointF head;
        double angle = 0; ///< Of the handle, in degrees clockwise from pointing right.
        bool inMouth = false;
        bool bristlesUp = false;
    };

    double time = 0;
    QSizeF view;
    QPointF origin; ///< Between the eyes when the head is at rest; the room is drawn around it.
    Eyes eyes;
    bool blinking = false;
    bool underTowel = false;
    std::optional<Brush> brush;
};

/// Draws poses. Each piece of art is rendered once, and the room and body once for each shape of view. The art, and the
/// room and body for the likely pose, are rendered on a thread of their own from the painter's making on, so that its
/// first picture need not wait for them.
class ChildPainter {
public:
    explicit ChildPainter(const Pose& likely = {}, QSize size = {});
    void Draw(const Pose& pose, QImage& picture);

private:
    /// A rendered SVG whose own origin is its pivot.
    class Sprite {
    public:
        explicit Sprite(const char* name);
        void Draw(QPainter& painter) const;

    private:
        QRectF bounds_;
        QImage image_;
    };

    struct Art {
        Sprite head{"head"}, eyesOpen{"eyes-open"}, eyesShut{"eyes-shut"}, smile{"smile"}, mouth{"mouth"};
        Sprite towel{"towel"}, brush{"brush"}, fist{"fist"}, foam{"foam"}, bubble{"bubble"};
        /// The room and body, and the view they were drawn for.
        std::pair<QSizeF, QImage> backdrop;
        /// Where each picture is painted over a copy of the backdrop.
        QImage canvas;
    };

    void DrawHead(QPainter& painter, const Pose& pose) const;
    void DrawBrush(QPainter& painter, const Pose& pose) const;
    void DrawBubbles(QPainter& painter, const Pose& pose) const;

    std::future<Art> rendering_;
    std::optional<Art> art_;
};

} // namespace Vantrel::Vision
