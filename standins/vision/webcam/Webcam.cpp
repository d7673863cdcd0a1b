/*
 * Serves camera pictures and what is seen in them without making the caller wait for either. The
 * first `Look` starts two threads: `Read` publishes mirrored pictures in `newest_`, and `Detect`
 * searches the newest one and leaves its result in `sighting_`. Each `Look` hands in the request
 * for both threads and takes the picture that `Draw` then paints, so the two belong on one thread.
 * What the threads share is guarded by `mutex_`, which is released during the slow work.
 */
#include "foundation/camera/native/VisionApi.h"
#include "vision/webcam/FrameSearch.h"

#include <QFileInfo>
#include <condition_variable>
#include <opencv2/core/utils/logger.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>
#include <thread>

namespace Vantrel::Vision {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr Seconds kRetryDelay(2);
constexpr Seconds kStillPeriod(0.1);

/// Reads a webcam, a video (over and over) or a picture. Whatever goes wrong is thrown, as a text for the user.
class Reader {
public:
    explicit Reader(const QString& camera) : name_(QFile::encodeName(camera).toStdString()) {
        const int number = camera.toInt(&isDevice_);
        if (isDevice_) {
            if (!video_.open(number, cv::CAP_V4L2))
                throw std::runtime_error("Camera " + name_ + " is missing, or another program is using it.");
            video_.set(cv::CAP_PROP_FOURCC, cv::VideoWriter::fourcc('M', 'J', 'P', 'G'));
            video_.set(cv::CAP_PROP_FRAME_WIDTH, kPreviewWidth);
            video_.set(cv::CAP_PROP_FRAME_HEIGHT, kPreviewHeight);
        } else if (!QFileInfo(camera).isFile()) {
            throw std::runtime_error("There is no file " + name_ + ".");
        } else if (cv::haveImageReader(name_)) {
            still_ = cv::imread(name_);
        } else {
            // A failure to open is not reported here: `Read` then gets an empty frame and throws.
            video_.open(name_);
        }
    }

    cv::Mat Read() {
        cv::Mat frame = still_;
        // At the end of a video, reading fails, so the file is opened again and its first frame
        // read. A file that never opened and a device skip this and end in the error below.
        if (frame.empty() && !video_.read(frame) && !isDevice_ && video_.isOpened() && video_.open(name_))
            video_.read(frame);
        if (frame.empty())
            throw std::runtime_error(isDevice_ ? "Camera " + name_ + " gives no picture. Is it plugged in?"
                                               : name_ + " is not a video or a picture.");
        return frame;
    }

    /// A device sets its own pace.
    Seconds Period() const {
        const double rate = video_.get(cv::CAP_PROP_FPS);
        return isDevice_ ? Seconds(0) : rate >= 1 ? Seconds(1 / rate) : kStillPeriod;
    }

private:
    std::string name_;
    bool isDevice_ = false;
    cv::VideoCapture video_;
    cv::Mat still_;
};

/// The middle of `frame` that has the view's shape, mirrored.
cv::Mat Mirror(const cv::Mat& frame, double aspect) {
    // For a frame of 640 by 480 and an aspect of 0.6, this is 288 by 480, cut out from x = 176. At
    // least one pixel is kept, since an empty cut could not be flipped.
    const QSize size =
        QSizeF(aspect, 1).scaled(frame.cols, frame.rows, Qt::KeepAspectRatio).toSize().expandedTo({1, 1});
    cv::Mat view;
    cv::flip(frame({(frame.cols - size.width()) / 2, (frame.rows - size.height()) / 2, size.width(), size.height()}),
             view, 1);
    return view;
}

/// One thread reads pictures and another searches the newest of them, so that neither the game nor the preview waits
/// for the detection. A camera that fails is tried again every few seconds.
class Webcam final : public Source {
public:
    explicit Webcam(QString camera) : camera_(std::move(camera)) {}

    Sighting Look(const Request& request) override {
        const std::lock_guard lock(mutex_);
        // Stored before the threads start, because `Read` cuts its first picture to this aspect.
        request_ = request;
        shown_ = newest_;
        if (!reading_.joinable()) {
            reading_ = std::jthread([this](std::stop_token stop) { Persist(stop, &Webcam::Read, readProblem_); });
            detecting_ = std::jthread([this](std::stop_token stop) { Persist(stop, &Webcam::Detect, detectProblem_); });
        }
        return readProblem_.isEmpty() && detectProblem_.isEmpty() ? sighting_ : Sighting{};
    }

    void Draw(QImage& picture) override {
        if (shown_.empty())
            return picture.fill(Qt::black);
        // `target` lies over the image's own memory. As it already has the size and type that
        // resize writes, the pixels land there directly; the image must have three bytes a pixel.
        cv::Mat lying, target(picture.height(), picture.width(), CV_8UC3, picture.bits(), picture.bytesPerLine());
        cv::transpose(shown_, lying);
        cv::cvtColor(lying, lying, cv::COLOR_BGR2RGB);
        cv::resize(lying, target, target.size());
    }

    QString Problem() const override {
        const std::lock_guard lock(mutex_);
        return readProblem_.isEmpty() ? detectProblem_ : readProblem_;
    }

private:
    void Persist(std::stop_token stop, void (Webcam::*work)(std::stop_token), QString& problem) {
        while (!stop.stop_requested()) {
            try {
                (this->*work)(stop);
            } catch (const std::exception& error) {
                std::unique_lock lock(mutex_);
                problem = QString::fromLocal8Bit(error.what());
                sighting_ = {};
                // The condition is constantly false, so the pictures announced by `Read` do not
                // cut the delay short; a stop request does.
                changed_.wait_for(lock, stop, kRetryDelay, [] { return false; });
            }
        }
    }

    void Read(std::stop_token stop) {
        Reader reader(camera_);
        while (!stop.stop_requested()) {
            // Taken before reading, so the time spent on reading and mirroring counts towards the
            // period.
            const auto due = std::chrono::steady_clock::now() + reader.Period();
            const cv::Mat frame = reader.Read();
            std::unique_lock lock(mutex_);
            const double aspect = request_.aspect;
            lock.unlock();
            const cv::Mat view = Mirror(frame, aspect);
            lock.lock();
            newest_ = view;
            readProblem_.clear();
            changed_.notify_all();
            changed_.wait_until(lock, stop, due, [] { return false; });
        }
    }

    void Detect(std::stop_token stop) {
        FrameSearch search;
        cv::Mat view;
        std::unique_lock lock(mutex_);
        // Pictures that arrive during a search are skipped, as just the newest is compared. `view`
        // keeps its pixels alive, so a new picture cannot get the same address and pass for the
        // old one. The wait can also return true after a stop request, hence the second check.
        while (changed_.wait(lock, stop, [&] { return newest_.data != view.data; }) && !stop.stop_requested()) {
            view = newest_;
            const Request request = request_;
            lock.unlock();

            const Sighting sighting = search.Look(view, request);

            lock.lock();
            sighting_ = sighting;
            detectProblem_.clear();
        }
    }

    const QString camera_;
    cv::Mat shown_;

    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    Request request_;
    cv::Mat newest_; ///< Replaced, never written to, so each thread may keep reading the one it took.
    Sighting sighting_;
    QString readProblem_;
    QString detectProblem_;

    // Declared last, so destroyed first: each thread is asked to stop and joined while the mutex,
    // the condition and the pictures it uses still exist.
    std::jthread reading_;
    std::jthread detecting_;
};

} // namespace

Source* Vantrel_OpenWebcam(const char* camera) {
    // This silences OpenCV's log for the whole process; failures are reported through `Problem`
    // instead.
    cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_SILENT);
    return new Webcam(QFile::decodeName(camera));
}

} // namespace Vantrel::Vision
