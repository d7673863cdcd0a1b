#pragma once

#include "vision/Geometry.h"

#include <opencv2/objdetect.hpp>

namespace Vantrel::Vision {

/// Finds the eyes and the mouth of the largest face in a run of pictures, with OpenCV's cascades. It looks first where
/// the face was in the picture before, at its tilt and size, and searches the whole picture only when it is lost.
class FaceSpotter {
public:
    /// Throws `std::runtime_error` if the cascades are not installed.
    FaceSpotter();

    /// The eyes, without the mouth.
    std::optional<Eyes> Find(const cv::Mat& picture);
    /// The middle of the mouth of the face found last, by the smile cascade, if it sees one.
    std::optional<QPointF> ReadMouth();
    /// Where the face cascade's square of that face usually has the mouth.
    QPointF SquareMouth() const;

private:
    struct Track {
        QPointF middle; ///< Of the face's square, in the working picture.
        double side;
        double tilt;
    };
    struct Found {
        Eyes eyes;
        bool sawBothEyes;
        Track track;
        cv::Mat face; ///< Levelled, `kFaceSize` square.
        QTransform faceToPicture;
    };

    /// The largest face of a size in `sizes` (0: any) in `grey` turned back by `tilt` about `middle`, within an
    /// upright `area` around it.
    std::optional<Found> FindLevelled(const cv::Mat& grey, double tilt, QPointF middle, cv::Size area,
                                      std::pair<int, int> sizes);
    std::optional<QPointF> FindEye(const cv::Mat& face, QPointF expected);

    cv::CascadeClassifier faces_;
    cv::CascadeClassifier eyes_;
    cv::CascadeClassifier mouths_;
    double scale_ = 1;
    std::optional<Found> last_; ///< In the picture before, if a face was found there.
    double lastTilt_ = 0;
    int widenings_ = 0;
};

} // namespace Vantrel::Vision
