#pragma once

#include "vision/Geometry.h"

#include <QImage>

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

/// Draws poses. Each piece of art is rendered once, and the room and body once for each shape of view.
class ChildPainter {
public:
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

    void DrawBackdrop(const Pose& pose, QSize size);
    void DrawHead(QPainter& painter, const Pose& pose) const;
    void DrawBrush(QPainter& painter, const Pose& pose) const;
    void DrawBubbles(QPainter& painter, const Pose& pose) const;

    Sprite head_{"head"}, eyesOpen_{"eyes-open"}, eyesShut_{"eyes-shut"}, smile_{"smile"}, mouth_{"mouth"};
    Sprite towel_{"towel"}, brush_{"brush"}, fist_{"fist"}, foam_{"foam"}, bubble_{"bubble"};
    QSizeF backdropView_;
    QImage backdrop_;
    QImage canvas_;
};

} // namespace Vantrel::Vision
