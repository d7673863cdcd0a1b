#pragma once

#include "vision/Geometry.h"

#include <opencv2/objdetect.hpp>

namespace Vantrel::Vision {

/// Finds the eyes and the mouth of the largest face in a run of pictures, with OpenCV's cascades.
class FaceSpotter {
public:
    /// Throws `std::runtime_error` if the cascades are not installed.
    FaceSpotter();

    std::optional<Eyes> Find(const cv::Mat& picture);

private:
    std::optional<Eyes> FindUpright(const cv::Mat& grey, bool& sawBothEyes);
    std::optional<QPointF> FindEye(const cv::Mat& face, QPointF expected);
    QPointF FindMouth(const cv::Mat& face);

    cv::CascadeClassifier faces_;
    cv::CascadeClassifier eyes_;
    cv::CascadeClassifier mouths_;
    double lastTilt_ = 0;
};

} // namespace Vantrel::Vision
