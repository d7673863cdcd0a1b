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

void Load(cv::CascadeClassifier& cascade, const std::string& name) {
    if (!cascade.load(ZORBEL_CASCADES "/" + name))
        throw std::runtime_error(name + " is missing: install the package opencv-data.");
}

cv::Mat Warp(const cv::Mat& picture, const QTransform& transform) {
    const cv::Matx23d matrix(transform.m11(), transform.m21(), transform.dx(), transform.m12(), transform.m22(),
                             transform.dy());
    cv::Mat warped;
    cv::warpAffine(picture, warped, matrix, picture.size(), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    return warped;
}

} // namespace

FaceSpotter::FaceSpotter() {
    Load(faces_, "haarcascade_frontalface_alt2.xml");
    Load(eyes_, "haarcascade_eye.xml");
    Load(mouths_, "haarcascade_smile.xml");
}

std::optional<Eyes> FaceSpotter::Find(const cv::Mat& picture) {
    const double scale = std::min(1.0, kWorkingWidth / std::min(picture.cols, picture.rows));
    cv::Mat grey;
    cv::cvtColor(picture, grey, cv::COLOR_BGR2GRAY);
    cv::resize(grey, grey, {}, scale, scale, cv::INTER_AREA);

    // The cascades know only upright faces, so the picture is turned back by likely tilts, the last one first.
    std::optional<Eyes> best;
    for (const double tilt : {lastTilt_, lastTilt_ == 0 ? 8.0 : 0.0, -15.0, 15.0, -30.0, 30.0}) {
        QTransform level;
        level.translate(grey.cols / 2.0, grey.rows / 2.0).rotate(-tilt).translate(-grey.cols / 2.0, -grey.rows / 2.0);
        bool sawBothEyes = false;
        const auto eyes = FindUpright(Warp(grey, level), sawBothEyes);
        const auto unlevel = [&](QPointF place) { return level.inverted().map(place) / scale; };
        if (eyes && (sawBothEyes || !best))
            best = {unlevel(eyes->left), unlevel(eyes->right), unlevel(*eyes->mouth)};
        if (sawBothEyes)
            break;
    }
    const QPointF across = best ? best->right - best->left : QPointF(1, 0);
    lastTilt_ = qRadiansToDegrees(std::atan2(across.y(), across.x()));
    return best;
}

std::optional<Eyes> FaceSpotter::FindUpright(const cv::Mat& grey, bool& sawBothEyes) {
    std::vector<cv::Rect> found;
    const int smallest = std::min(grey.cols, grey.rows) / 5;
    faces_.detectMultiScale(grey, found, 1.12, 3, 0, {smallest, smallest});
    if (found.empty())
        return std::nullopt;
    const cv::Rect square = std::ranges::max(found, {}, &cv::Rect::area) & cv::Rect({}, grey.size());

    cv::Mat face;
    cv::resize(grey(square), face, {kFaceSize, kFaceSize});
    const auto left = FindEye(face, kLeftEye);
    const auto right = FindEye(face, kRightEye);
    sawBothEyes = left && right;
    // Shut eyes, as in a blink, are taken to be where faces have them.
    const auto inPicture = [&](QPointF place) { return QPointF(square.x, square.y) + place * square.width; };
    return Eyes{inPicture(left.value_or(kLeftEye)), inPicture(right.value_or(kRightEye)), inPicture(FindMouth(face))};
}

// The smile cascade finds a closed mouth too, and the mouth around a brush more often than not. Where it finds none,
// the mouth is taken to be where the face's square usually has it, which follows a long face better than the eyes do.
QPointF FaceSpotter::FindMouth(const cv::Mat& face) {
    const QRect area = QRectF(kMouthArea.topLeft() * kFaceSize, kMouthArea.size() * kFaceSize).toRect();
    std::vector<cv::Rect> found;
    mouths_.detectMultiScale(face(cv::Rect(area.x(), area.y(), area.width(), area.height())), found, 1.1, 10, 0,
                             {kFaceSize / 5, kFaceSize / 10});
    if (found.empty())
        return kMouth;
    const cv::Rect mouth = std::ranges::max(found, {}, &cv::Rect::area);
    return (QPointF(area.topLeft()) + QRectF(mouth.x, mouth.y, mouth.width, mouth.height).center()) / kFaceSize;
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
