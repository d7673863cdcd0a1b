#pragma once

#include "vision/Geometry.h"

#include <QImage>
#include <future>
#include <memory>
#include <optional>
#include <vector>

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

/// Draws poses. Each piece of art is rendered once, which painters share, and the room and body once for each shape of
/// view. The art is rendered on a thread of its own from `RenderArt` on, and the room and body for the likely pose from
/// the painter's making on, so that its first picture need not wait for them.
class ChildPainter {
public:
    struct Art;
    /// The art, once rendered. Whoever lets go of it last waits for its rendering to end.
    using ArtToCome = std::shared_future<std::shared_ptr<const Art>>;
    static ArtToCome RenderArt();

    /// Without `art` it renders its own. The room and body are begun for `likely` unless its view or `size` is empty.
    ChildPainter(ArtToCome art, const Pose& likely, QSize size);

    /// The view turned out to be another shape: the room and body are rendered for it too, unless the first picture
    /// has been drawn.
    void Expect(const Pose& likely, QSize size);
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

public:
    struct Art {
        Sprite head{"head"}, eyesOpen{"eyes-open"}, eyesShut{"eyes-shut"}, smile{"smile"}, mouth{"mouth"};
        Sprite towel{"towel"}, brush{"brush"}, fist{"fist"}, foam{"foam"}, bubble{"bubble"};
    };

private:
    struct Backdrop {
        /// The room and body, and the view they were drawn for.
        QSizeF view;
        QImage image;
        /// Where each picture is painted over a copy of the backdrop.
        QImage canvas;
    };

    void DrawHead(QPainter& painter, const Pose& pose) const;
    void DrawBrush(QPainter& painter, const Pose& pose) const;
    void DrawBubbles(QPainter& painter, const Pose& pose) const;

    /// For each view expected before the first picture, its room and body; the newest is last.
    std::vector<std::pair<QSizeF, std::future<Backdrop>>> expected_;
    ArtToCome artToCome_;
    std::shared_ptr<const Art> art_;
    std::optional<Backdrop> backdrop_;
};

} // namespace Vantrel::Vision
