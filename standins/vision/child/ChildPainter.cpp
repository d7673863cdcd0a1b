/*
 * Paints the simulated child in layers: a still backdrop of room and body, then head, brush and
 * bubbles on top. Rendering the SVG art is slow, so it begins on other threads, along with a
 * backdrop for each view announced before the first picture. The first draw waits for the art and
 * the newest backdrop; later ones render a backdrop themselves when the view or the picture size
 * changes. Frames are composed on a 32-bit canvas and then packed into the caller's picture.
 */
#include "vision/child/ChildPainter.h"

#include <QLineF>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <cmath>
#include <cstring>

namespace Vantrel::Vision {
namespace {

constexpr double kSpritePixelsPerUnit = 0.8;
constexpr QPointF kElbow(346, 800);
constexpr double kGripDistance = 270;
constexpr double kOutlineWidth = 11;
constexpr int kBubbles = 7;

struct Paint {
    QColor fill;
    QColor outline;
};

constexpr Paint kSkin{{0xE9, 0xB0, 0x8A}, {0xA8, 0x66, 0x45}};
constexpr Paint kSleeve{{0xA3, 0x80, 0xFA}, {0x52, 0x30, 0xAD}};
constexpr Paint kCuff{{0xF4, 0xFB, 0xFF}, {0x52, 0x30, 0xAD}};

QString ArtPath(const char* name) {
    return QString(":/vision/child/art/%1.svg").arg(name);
}

/// Moves a painter's origin for as long as it lives.
class Placed {
public:
    // The whole transform is saved and put back, so scaling done while this lives is undone too.
    // It needs a named variable: a temporary would end, and restore, at once.
    Placed(QPainter& painter, QPointF place, double degrees = 0) : painter_(painter), before_(painter.transform()) {
        painter.translate(place);
        painter.rotate(degrees);
    }
    ~Placed() { painter_.setTransform(before_); }

private:
    QPainter& painter_;
    QTransform before_;
};

void DrawLimb(QPainter& painter, const QLineF& bone, double width, Paint paint, Qt::PenCapStyle cap) {
    // A round cap already carries the wider outline past the ends. A flat one stops at the end
    // point, so the outline's line is lengthened by its own width at both ends.
    const QPointF rim = (bone.unitVector().p2() - bone.p1()) * (cap == Qt::FlatCap ? kOutlineWidth : 0);
    // The outline is the same line drawn first and 22 wider, of which 11 stay visible on each
    // side.
    painter.setPen(QPen(paint.outline, width + 2 * kOutlineWidth, Qt::SolidLine, cap));
    painter.drawLine(bone.p1() - rim, bone.p2() + rim);
    painter.setPen(QPen(paint.fill, width, Qt::SolidLine, cap));
    painter.drawLine(bone);
}

void DrawForearm(QPainter& painter, QPointF elbow, QPointF hand) {
    const QLineF bone(hand, elbow);
    // Places are measured from the hand towards the elbow. When the arm is shorter than 250 they
    // shrink with it: at a length of 200, `fromHand(120)` lies 96 away, and the sleeve still
    // starts before the elbow.
    const auto fromHand = [&](double distance) { return bone.pointAt(distance / std::max(bone.length(), 250.0)); };
    DrawLimb(painter, {hand, fromHand(120)}, 84, kSkin, Qt::RoundCap);
    DrawLimb(painter, {fromHand(170), elbow}, 124, kSleeve, Qt::RoundCap);
    // The cuff comes last because it covers the seam between skin and sleeve.
    DrawLimb(painter, {fromHand(100), fromHand(150)}, 128, kCuff, Qt::FlatCap);
}

/// Qt paints much faster on 32-bit pixels than on the picture's 24. Each store here spills a byte that the next
/// overwrites.
void PackRgb(const QImage& canvas, QImage& picture) {
    // Both images are walked as one unbroken run, so the picture must have their common size and
    // no padding at the end of its lines. The shift drops the unused top byte: 0xFF112233 is
    // stored as 11 22 33 00, and the next pixel overwrites the 00.
    const auto* pixel = reinterpret_cast<const QRgb*>(canvas.constBits());
    uchar* out = picture.bits();
    for (const QRgb* last = pixel + canvas.width() * canvas.height() - 1; pixel != last; ++pixel, out += 3)
        qToBigEndian<quint32>(*pixel << 8, out);
    // The last pixel has no successor, and a four-byte store would run past the end of the
    // picture.
    picture.setPixel(picture.rect().bottomRight(), *pixel);
}

/// The room and the body, which stand still behind the head, the brush and the bubbles.
QImage RoomAndBody(const Pose& pose, QSize size) {
    QImage backdrop(size, QImage::Format_RGB32);
    backdrop.fill(QColor(0xBF, 0xEA, 0xF2));
    QPainter painter(&backdrop);
    painter.setTransform(ViewToPicture(pose.view, size));
    // Coming after the view's transform, this shift is in view units. The layers then keep the
    // coordinates of their view boxes, drawn from back to front.
    painter.translate(pose.origin);
    for (const char* layer : {"room", "body", "basin"}) {
        QSvgRenderer art(ArtPath(layer));
        art.render(&painter, art.viewBoxF());
    }
    return backdrop;
}

} // namespace

ChildPainter::Sprite::Sprite(const char* name) {
    QSvgRenderer art(ArtPath(name));
    // Keeping the view box lets `Draw` put the art's own zero point at the painter's origin,
    // around which it is then turned and scaled.
    bounds_ = art.viewBoxF();
    image_ = QImage((bounds_.size() * kSpritePixelsPerUnit).toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new image holds arbitrary pixels, so it has to be cleared before the art is laid on it.
    image_.fill(Qt::transparent);
    QPainter painter(&image_);
    art.render(&painter);
}

void ChildPainter::Sprite::Draw(QPainter& painter) const {
    painter.drawImage(bounds_, image_);
}

ChildPainter::ArtToCome ChildPainter::RenderArt() {
    return std::async(std::launch::async, [] { return std::make_shared<const Art>(); }).share();
}

ChildPainter::ChildPainter(ArtToCome art, const Pose& likely, QSize size)
    : artToCome_(art.valid() ? std::move(art) : RenderArt()) {
    Expect(likely, size);
}

void ChildPainter::Expect(const Pose& likely, QSize size) {
    // Once the art is there, `Draw` makes its own backdrops. Only the last view is compared: for
    // A, B, A three are begun, which keeps the current view at the end, where `Draw` takes it.
    if (art_ || likely.view.isEmpty() || size.isEmpty() ||
        (!expected_.empty() && expected_.back().first == likely.view))
        return;
    expected_.emplace_back(likely.view, std::async(std::launch::async, [likely, size] {
                               Backdrop backdrop{likely.view, RoomAndBody(likely, size), {}};
                               // A deep copy, so the first frame finds a canvas of its own and
                               // painting on it leaves the backdrop as it was.
                               backdrop.canvas = backdrop.image.copy();
                               return backdrop;
                           }));
}

void ChildPainter::Draw(const Pose& pose, QImage& picture) {
    if (!art_) {
        // Waits if the art is still being rendered. From here on `art_` is set, and `Expect` does
        // nothing more.
        art_ = artToCome_.get();
        if (!expected_.empty())
            backdrop_ = expected_.back().second.get();
        // The views that turned out otherwise were begun earlier, so they are about done.
        expected_.clear();
    }
    if (!backdrop_ || backdrop_->view != pose.view || backdrop_->image.size() != picture.size()) {
        // The old canvas is moved over to save an allocation; it is replaced below if its size no
        // longer fits.
        QImage canvas = backdrop_ ? std::move(backdrop_->canvas) : QImage();
        backdrop_ = Backdrop{pose.view, RoomAndBody(pose, picture.size()), std::move(canvas)};
    }
    QImage& canvas = backdrop_->canvas;
    if (canvas.size() != picture.size())
        canvas = QImage(picture.size(), QImage::Format_RGB32);
    // Wipes the last frame's moving parts. Both images have the same size and 32-bit format, hence
    // the same number of bytes.
    std::memcpy(canvas.bits(), backdrop_->image.constBits(), canvas.sizeInBytes());
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(ViewToPicture(pose.view, picture.size()));
    DrawHead(painter, pose);
    if (pose.brush)
        DrawBrush(painter, pose);
    DrawBubbles(painter, pose);
    // Painting has to be finished before the pixels are read.
    painter.end();
    PackRgb(canvas, picture);
}

void ChildPainter::DrawHead(QPainter& painter, const Pose& pose) const {
    const QLineF eyeLine(pose.eyes.left, pose.eyes.right);
    // The head's sprites are placed by the middle of the eyes. `QLineF` counts angles
    // anticlockwise and `QPainter` clockwise, hence the minus.
    const Placed head(painter, eyeLine.center(), -eyeLine.angle());
    art_->head.Draw(painter);
    (pose.brush && pose.brush->inMouth ? art_->mouth : art_->smile).Draw(painter);
    (pose.underTowel ? art_->towel : pose.blinking ? art_->eyesShut : art_->eyesOpen).Draw(painter);
}

void ChildPainter::DrawBrush(QPainter& painter, const Pose& pose) const {
    const Pose::Brush& brush = *pose.brush;
    // `fromPolar` counts anticlockwise as well. At an angle of 90 the grip lies 270 straight below
    // the brush head.
    const QPointF grip = brush.head + QLineF::fromPolar(kGripDistance, -brush.angle).p2();
    painter.setRenderHint(QPainter::Antialiasing);
    DrawForearm(painter, pose.origin + kElbow, grip + QPointF(14, 44));
    painter.setRenderHint(QPainter::Antialiasing, false);
    {
        const Placed head(painter, brush.head, brush.angle);
        // Flips the brush across its handle when the bristles point down.
        painter.scale(1, brush.bristlesUp ? 1 : -1);
        art_->brush.Draw(painter);
        if (brush.inMouth) {
            // Adds to the brush's transform, so the foam sits on the bristles and swells at two
            // different rates. The block ends before the fist is drawn, which keeps both scalings
            // off the hand.
            painter.scale(1 + 0.08 * std::sin(pose.time * 9), 1 + 0.1 * std::cos(pose.time * 7));
            art_->foam.Draw(painter);
        }
    }
    const Placed hand(painter, grip, brush.angle);
    art_->fist.Draw(painter);
}

void ChildPainter::DrawBubbles(QPainter& painter, const Pose& pose) const {
    for (int bubble = 0; bubble < kBubbles; ++bubble) {
        // Runs from 0 to 1 over and over, in 9 seconds for the first bubble and 15 for the last.
        // The 0.37 spreads them out: at time 0 the second is already at 0.37 of its way, at a
        // height of 191.
        const double age = std::fmod(pose.time / (9 + bubble) + bubble * 0.37, 1);
        const double side = bubble % 2 ? 1 : -1;
        const QPointF place(side * (400 + 22 * (bubble % 4)) + 40 * std::sin(pose.time + bubble), 820 - 1700 * age);
        const Placed placed(painter, pose.origin + place);
        // Grows over the first eighth of the way and shrinks over the last twentieth, so the jump
        // from the top back to the bottom happens at size 0.
        const double size = (0.5 + 0.15 * (bubble % 4)) * std::min({1.0, age * 8, (1 - age) * 20});
        painter.scale(size, size);
        art_->bubble.Draw(painter);
    }
}

} // namespace Vantrel::Vision
