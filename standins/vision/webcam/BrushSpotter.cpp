/*
 * Finds a brush head by colour and size in one picture, and turns a run of such finds into zone,
 * speed and border state. `FindHead` keeps no state and works on a reduced copy, but answers in
 * pixels of the full picture. `Follow` adds the head to the trail and remembers the border state,
 * so it has to be called for each picture in order of time.
 */
#include "vision/webcam/BrushSpotter.h"

#include <QLineF>
#include <opencv2/imgproc.hpp>

namespace Vantrel::Vision {
namespace {

// Lengths are in eye distances (about 5.5 cm), speeds in eye distances a second.
constexpr double kSmallestHead = 0.1;
constexpr double kLargestHead = 1.0;
constexpr double kSlowest = 0.4;
constexpr double kFastest = 5;
constexpr double kTrailSeconds = 1;
constexpr double kWorkingWidth = 240;

/// Hue runs to 180. Coral is told from skin and lips by being both stronger and brighter.
cv::Mat MaskOf(const cv::Mat& hsv, BrushColor color) {
    cv::Mat mask;
    if (color == BrushColor::Yellow) {
        cv::inRange(hsv, cv::Scalar(20, 150, 150), cv::Scalar(35, 255, 255), mask);
    } else {
        cv::Mat wrapped;
        cv::inRange(hsv, cv::Scalar(0, 145, 215), cv::Scalar(7, 255, 255), mask);
        // Red lies at both ends of the hue circle, so coral takes two ranges: 0 to 7 and 174 to
        // 180.
        cv::inRange(hsv, cv::Scalar(174, 145, 215), cv::Scalar(180, 255, 255), wrapped);
        mask |= wrapped;
    }
    // An empty kernel stands for 3 by 3 pixels: specks too small to hold such a square vanish
    // before patches are counted.
    cv::morphologyEx(mask, mask, cv::MORPH_OPEN, cv::Mat());
    return mask;
}

} // namespace

std::optional<BrushHead> BrushSpotter::FindHead(const cv::Mat& picture, QPointF near, double eyeDistance) {
    // The smallest head is still a few pixels wide in a picture of the working size.
    const double scale = std::min(1.0, kWorkingWidth / std::min(picture.cols, picture.rows));
    cv::Mat small, hsv, labels, stats, centres;
    cv::resize(picture, small, {}, scale, scale, cv::INTER_AREA);
    cv::cvtColor(small, hsv, cv::COLOR_BGR2HSV);
    std::vector<BrushHead> heads;
    for (const BrushColor color : {BrushColor::Yellow, BrushColor::Coral}) {
        const int patches = cv::connectedComponentsWithStats(MaskOf(hsv, color), labels, stats, centres);
        // Label 0 is the background.
        for (int patch = 1; patch < patches; ++patch) {
            // The side of a square of the same area, so a tilted head measures the same. At scale
            // 0.5, a patch of 400 pixels is 20 / 0.5 = 40 wide; with eyes 80 apart, 8 to 80 would
            // pass.
            const double width = std::sqrt(stats.at<int>(patch, cv::CC_STAT_AREA)) / scale;
            // Whole coordinates are pixel centres, hence the half pixel on the way back: at scale
            // 0.5, small pixel 10 covers 20 and 21, and (10 + 0.5) / 0.5 - 0.5 = 20.5.
            if (width >= kSmallestHead * eyeDistance && width <= kLargestHead * eyeDistance)
                heads.push_back(
                    {QPointF(centres.at<double>(patch, 0) + 0.5, centres.at<double>(patch, 1) + 0.5) / scale -
                         QPointF(0.5, 0.5),
                     width, color});
        }
    }
    if (heads.empty())
        return std::nullopt;
    return std::ranges::min(heads, {}, [&](const BrushHead& head) { return QLineF(head.centre, near).length(); });
}

Sighting BrushSpotter::Find(const cv::Mat& picture, const std::optional<Eyes>& eyes, const Request& request) {
    const QSizeF view(picture.cols, picture.rows);
    const QPointF mouth = eyes ? eyes->BesideMouth({}) : QPointF(view.width(), view.height()) / 2;
    return Follow(FindHead(picture, mouth, EyeDistanceIn(view, eyes)), view, eyes, request);
}

double BrushSpotter::EyeDistanceIn(QSizeF view, const std::optional<Eyes>& eyes) {
    return eyes ? QLineF(eyes->left, eyes->right).length() : view.width() / 5;
}

Sighting BrushSpotter::Follow(const std::optional<BrushHead>& head, QSizeF view, const std::optional<Eyes>& eyes,
                              const Request& request) {
    using enum BrushBorderState;
    if (!head) {
        // A brush last seen at the border has left the picture; any other is hidden.
        lastBorderState_ =
            lastBorderState_ == ClosetoBorder || lastBorderState_ == OutOfImage ? OutOfImage : NotDetected;
        return {.brush = {.speed = BrushingSpeed::Unknown, .borderState = lastBorderState_}};
    }

    const ROI region = ToRegion(head->centre, head->width, view);
    lastBorderState_ = BorderStateOf(region);
    return {.brush = {.zone = eyes ? ZoneAt(eyes->FromMouth(head->centre), request.hint) : DetectionMouthZone16::None,
                      .speed = MeasureSpeed({request.time, head->centre}, EyeDistanceIn(view, eyes)),
                      .borderState = lastBorderState_,
                      .brushheadROI = region},
            .brushColor = head->color};
}

BrushingSpeed BrushSpotter::MeasureSpeed(Sample sample, double eyeDistance) {
    // The new sample goes in first, so the trail is not empty and the loop below stops at it at
    // the latest.
    trail_.push_back(sample);
    while (sample.time - trail_.front().time > kTrailSeconds)
        trail_.pop_front();
    const double duration = sample.time - trail_.front().time;
    // Under half a second of trail is too short to judge, as at the start or after the head was
    // hidden for over a second.
    if (duration < kTrailSeconds / 2)
        return BrushingSpeed::Unknown;

    // The path is summed step by step, as a stroke that returns to its start would otherwise count
    // as no movement. With eyes 80 pixels apart, 200 pixels in one second are 2.5, which is Good.
    double travelled = 0;
    for (std::size_t i = 1; i < trail_.size(); ++i)
        travelled += QLineF(trail_[i - 1].place, trail_[i].place).length();
    const double speed = travelled / eyeDistance / duration;
    return speed < kSlowest ? BrushingSpeed::TooSlow : speed > kFastest ? BrushingSpeed::TooFast : BrushingSpeed::Good;
}

} // namespace Vantrel::Vision
