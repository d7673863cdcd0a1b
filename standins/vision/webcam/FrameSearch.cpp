#include "vision/webcam/FrameSearch.h"

#include <QLineF>
#include <algorithm>

namespace Vantrel::Vision {
namespace {

// A brush or hand often hides the face for a frame or two, and its zone is still wanted then.
constexpr double kFaceMemorySeconds = 1;
// A face unseen for longer may be someone else's, whose mouth lies elsewhere.
constexpr double kMouthMemorySeconds = 5;
constexpr std::size_t kMouthReadings = 15;
// In eye distances: a brush head nearer than this to the mouth may draw the smile cascade off it.
constexpr double kCoveringHead = 1;
// The eyes found move by a tenth of their distance from frame to frame, which the mouth, more than an eye distance
// below them, would follow fourfold. A share of each frame's eyes goes into the steady ones, unless they moved by more
// than the jump.
constexpr double kEyesShare = 0.3;
constexpr double kEyesJump = 0.4;

double Median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

} // namespace

Sighting FrameSearch::Look(const cv::Mat& view, const Request& request) {
    const QSizeF size(view.cols, view.rows);
    const std::optional<Eyes> eyes = faces_.Find(view);
    std::optional<BrushHead> head;
    if (eyes) {
        Steady(*eyes);
        Eyes face = *steadyEyes_;
        const double eyeDistance = QLineF(face.left, face.right).length();
        const std::optional<QPointF> remembered = Remembered();
        if (request.wantsBrush)
            head = BrushSpotter::FindHead(view, remembered.value_or(faces_.SquareMouth()), eyeDistance);
        const auto covers = [&](QPointF mouth) {
            return head && QLineF(head->centre, mouth).length() <= kCoveringHead * eyeDistance;
        };
        // While a brush is at the mouth, the mouth is not read again.
        const std::optional<QPointF> reading = remembered && covers(*remembered) ? std::nullopt : faces_.ReadMouth();
        if (reading && !covers(*reading)) {
            mouths_.push_back(face.FromMouth(*reading).y());
            if (mouths_.size() > kMouthReadings)
                mouths_.pop_front();
        }
        // Before any reading without a brush, one with it is better than the square's guess.
        face.mouth = Remembered().value_or(reading.value_or(faces_.SquareMouth()));
        lastFace_ = face;
        lastFaceTime_ = request.time;
    } else {
        if (request.time - lastFaceTime_ > kFaceMemorySeconds) {
            lastFace_.reset();
            steadyEyes_.reset();
        }
        if (request.time - lastFaceTime_ > kMouthMemorySeconds)
            mouths_.clear();
        if (request.wantsBrush)
            head =
                BrushSpotter::FindHead(view, lastFace_ ? *lastFace_->mouth : QPointF(size.width(), size.height()) / 2,
                                       BrushSpotter::EyeDistanceIn(size, lastFace_));
    }

    Sighting sighting = request.wantsBrush ? brushes_.Follow(head, size, lastFace_, request) : Sighting{};
    if (eyes)
        sighting.face = eyes->ToResult(size);
    return sighting;
}

void FrameSearch::Steady(const Eyes& eyes) {
    const double jump = kEyesJump * QLineF(eyes.left, eyes.right).length();
    if (steadyEyes_ && QLineF(steadyEyes_->left, eyes.left).length() < jump &&
        QLineF(steadyEyes_->right, eyes.right).length() < jump) {
        steadyEyes_->left += (eyes.left - steadyEyes_->left) * kEyesShare;
        steadyEyes_->right += (eyes.right - steadyEyes_->right) * kEyesShare;
    } else {
        steadyEyes_ = Eyes{eyes.left, eyes.right};
    }
}

// Across, the smile cascade follows the shape of a smile more than the middle of the mouth, which lies below the middle
// of the eyes.
std::optional<QPointF> FrameSearch::Remembered() const {
    if (mouths_.empty())
        return std::nullopt;
    return steadyEyes_->BesideMouth({0, Median({mouths_.begin(), mouths_.end()})});
}

} // namespace Vantrel::Vision
