#include "vision/webcam/FaceSpotter.h"

#include <QLineF>
#include <QTransform>
#include <QtMath>
#include <opencv2/imgproc.hpp>

namespace Vantrel::Vision {
namespace {

constexpr double kWorkingWidth = 240;
constexpr int kFaceSize = 160;
// Where the face cascade's square has the eyes, on average.
constexpr QPointF kLeftEye(0.31, 0.39);
constexpr QPointF kRightEye(0.69, 0.39);
constexpr double kFarthestEye = 0.11;
// Where the face cascade's square has the middle of the mouth, on the portrait of docs/camera.md, and where it is
// looked for: the lower part of the square, between the eyes' outer corners.
constexpr QPointF kMouth(0.5, 0.775);
constexpr QRectF kMouthArea(0.125, 0.55, 0.75, 0.45);
// A face that was found is looked for again within this many of its sides around its middle, from this much smaller
// to this much larger.
constexpr double kTrackArea = 2.2;
constexpr double kTrackSmaller = 0.7;
constexpr double kTrackLarger = 1.45;
// A lost face is looked for in the whole picture at its last tilt and at one more of these, in turn, each frame.
constexpr double kTilts[] = {0, -15, 15, -30, 30};

void Load(cv::CascadeClassifier& cascade, const std::string& name) {
    if (!cascade.load(ZORBEL_CASCADES "/" + name))
        throw std::runtime_error(name + " is missing: install the package opencv-data.");
}

cv::Mat Warp(const cv::Mat& picture, const QTransform& transform, cv::Size size) {
    const cv::Matx23d matrix(transform.m11(), transform.m21(), transform.dx(), transform.m12(), transform.m22(),
                             transform.dy());
    cv::Mat warped;
    cv::warpAffine(picture, warped, matrix, size, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    return warped;
}

} // namespace

FaceSpotter::FaceSpotter() {
    Load(faces_, "haarcascade_frontalface_alt2.xml");
    Load(eyes_, "haarcascade_eye.xml");
    Load(mouths_, "haarcascade_smile.xml");
}

std::optional<Eyes> FaceSpotter::Find(const cv::Mat& picture) {
    scale_ = std::min(1.0, kWorkingWidth / std::min(picture.cols, picture.rows));
    cv::Mat grey;
    cv::cvtColor(picture, grey, cv::COLOR_BGR2GRAY);
    cv::resize(grey, grey, {}, scale_, scale_, cv::INTER_AREA);

    std::optional<Found> best;
    if (last_) {
        const Track& track = last_->track;
        const int area = qRound(track.side * kTrackArea);
        best = FindLevelled(grey, track.tilt, track.middle, {area, area},
                            {qRound(track.side * kTrackSmaller), qRound(track.side * kTrackLarger)});
    }
    if (best) {
        widenings_ = 0;
    } else {
        // The cascades know only upright faces, so the picture is turned back by likely tilts: the last one, and one
        // more of them in turn each frame while the face stays lost.
        double tilts[] = {lastTilt_, kTilts[widenings_++ % std::size(kTilts)]};
        if (std::abs(tilts[1] - tilts[0]) < 1)
            tilts[1] = kTilts[widenings_++ % std::size(kTilts)];
        const QPointF middle(grey.cols / 2.0, grey.rows / 2.0);
        const int smallest = std::min(grey.cols, grey.rows) / 5;
        for (const double tilt : tilts) {
            auto found = FindLevelled(grey, tilt, middle, grey.size(), {smallest, 0});
            if (found && (found->sawBothEyes || !best))
                best = std::move(found);
            if (best && best->sawBothEyes)
                break;
        }
    }
    last_ = std::move(best);
    if (!last_)
        return std::nullopt;
    const QPointF across = last_->eyes.right - last_->eyes.left;
    lastTilt_ = last_->track.tilt = qRadiansToDegrees(std::atan2(across.y(), across.x()));
    return last_->eyes;
}

std::optional<FaceSpotter::Found> FaceSpotter::FindLevelled(const cv::Mat& grey, double tilt, QPointF middle,
                                                            cv::Size area, std::pair<int, int> sizes) {
    QTransform level;
    level.translate(area.width / 2.0, area.height / 2.0).rotate(-tilt).translate(-middle.x(), -middle.y());
    const cv::Mat levelled = Warp(grey, level, area);

    std::vector<cv::Rect> squares;
    faces_.detectMultiScale(levelled, squares, 1.12, 3, 0, {sizes.first, sizes.first}, {sizes.second, sizes.second});
    if (squares.empty())
        return std::nullopt;
    const cv::Rect square = std::ranges::max(squares, {}, &cv::Rect::area) & cv::Rect({}, levelled.size());

    Found found;
    cv::resize(levelled(square), found.face, {kFaceSize, kFaceSize});
    found.faceToPicture = QTransform::fromScale(square.width / double(kFaceSize), square.height / double(kFaceSize)) *
                          QTransform::fromTranslate(square.x, square.y) * level.inverted() *
                          QTransform::fromScale(1 / scale_, 1 / scale_);
    found.track = {level.inverted().map(QRectF(square.x, square.y, square.width, square.height).center()),
                   double(square.width), tilt};
    const auto left = FindEye(found.face, kLeftEye);
    const auto right = FindEye(found.face, kRightEye);
    found.sawBothEyes = left && right;
    // Shut eyes, as in a blink, are taken to be where faces have them.
    const auto inPicture = [&](QPointF place) { return found.faceToPicture.map(place * kFaceSize); };
    found.eyes = {inPicture(left.value_or(kLeftEye)), inPicture(right.value_or(kRightEye))};
    return found;
}

// The smile cascade finds a closed mouth too, and the mouth around a brush more often than not, though a brush across
// the lips draws it up or down.
std::optional<QPointF> FaceSpotter::ReadMouth() {
    if (!last_)
        return std::nullopt;
    const QRect area = QRectF(kMouthArea.topLeft() * kFaceSize, kMouthArea.size() * kFaceSize).toRect();
    std::vector<cv::Rect> found;
    mouths_.detectMultiScale(last_->face(cv::Rect(area.x(), area.y(), area.width(), area.height())), found, 1.1, 10, 0,
                             {kFaceSize / 5, kFaceSize / 10});
    if (found.empty())
        return std::nullopt;
    const cv::Rect mouth = std::ranges::max(found, {}, &cv::Rect::area);
    return last_->faceToPicture.map(QPointF(area.topLeft()) +
                                    QRectF(mouth.x, mouth.y, mouth.width, mouth.height).center());
}

QPointF FaceSpotter::SquareMouth() const {
    return last_ ? last_->faceToPicture.map(kMouth * kFaceSize) : QPointF();
}

std::optional<QPointF> FaceSpotter::FindEye(const cv::Mat& face, QPointF expected) {
    constexpr int kReach = kFaceSize / 4;
    const QPoint middle = (expected * kFaceSize).toPoint();
    const cv::Rect area(middle.x() - kReach, middle.y() - kReach, 2 * kReach, 2 * kReach);
    std::vector<cv::Rect> found;
    eyes_.detectMultiScale(face(area), found, 1.1, 2, 0, {kFaceSize / 7, kFaceSize / 7},
                           {kFaceSize / 3, kFaceSize / 3});

    // Brows and the rims of glasses pass for eyes too: the one nearest to an eye's usual place counts.
    std::optional<QPointF> nearest;
    double nearestDistance = kFarthestEye;
    for (const cv::Rect& eye : found) {
        const QPointF centre = QRectF(area.x + eye.x, area.y + eye.y, eye.width, eye.height).center() / kFaceSize;
        if (const double distance = QLineF(centre, expected).length(); distance < nearestDistance) {
            nearest = centre;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace Vantrel::Vision
