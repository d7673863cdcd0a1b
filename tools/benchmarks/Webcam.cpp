#include "vision/tests/Placements.h"
#include "vision/webcam/FrameSearch.h"

#include <QCoreApplication>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <opencv2/core/utility.hpp>
#include <opencv2/objdetect.hpp>

namespace Vantrel::Vision {
namespace {

using Seconds = std::chrono::duration<double>;
namespace Set = Placements;

/// The milliseconds that `work` takes.
template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return 1000 * Seconds(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

/// Each face of the set is seen bare for three frames, then with the brush at each of its twelve placements, as the
/// webcam's search thread sees them. The hits are out of 45 for each jaw and way of holding the handle.
void Jaws(benchmark::State& state) {
    cv::setNumThreads(1);
    const std::vector<Set::Face> faces = Set::Faces();
    for (auto _ : state) {
        std::map<std::string, int> hits;
        std::vector<double> searches;
        for (const Set::Face& face : faces) {
            FrameSearch search;
            Request request{.wantsBrush = true};
            Set::ShowBare(search, face, request);
            for (const Set::Placement& placement : Set::PlacementsOn(face)) {
                const cv::Mat picture = Set::Picture(placement);
                DetectionMouthZone16 zone{};
                searches.push_back(Milliseconds([&] { zone = search.Look(picture, request).brush.zone; }));
                request.time += 1 / 30.0;
                const std::string way = std::string(placement.upper ? "upper_" : "lower_") +
                                        (placement.handle == Set::Handle::Outwards ? "outwards" : "across");
                const bool jaw = zone != DetectionMouthZone16::None && Set::IsUpper(zone) == placement.upper;
                const double across = PlaceOf(zone).x();
                const int side = across < 0 ? -1 : across > 0 ? 1 : 0;
                hits["webcam_" + way + "_hits"] += jaw;
                hits["webcam_" + way + "_side_hits"] += jaw && side == int(placement.side);
            }
        }
        for (const auto& [name, count] : hits)
            state.counters[name] = count;
        state.SetIterationTime(Median(searches) / 1000);
    }
}
BENCHMARK(Jaws)->Name("webcam_jaws")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

/// The search of a frame with a face (followed from the frame before) and without one, on one thread, beside the face
/// cascade alone over the whole frame, upright, as the search ran it before it followed the face.
void Search(benchmark::State& state) {
    cv::setNumThreads(1);
    cv::CascadeClassifier cascade(ZORBEL_CASCADES "/haarcascade_frontalface_alt2.xml");
    const auto cascadeAlone = [&](const cv::Mat& picture) {
        const double scale = std::min(1.0, 240.0 / std::min(picture.cols, picture.rows));
        cv::Mat grey;
        cv::cvtColor(picture, grey, cv::COLOR_BGR2GRAY);
        cv::resize(grey, grey, {}, scale, scale, cv::INTER_AREA);
        std::vector<cv::Rect> found;
        const int smallest = std::min(grey.cols, grey.rows) / 5;
        cascade.detectMultiScale(grey, found, 1.12, 3, 0, {smallest, smallest});
    };
    cv::Mat empty;
    cv::resize(Set::Portrait()(cv::Rect(0, 380, 512, 220)), empty, {Set::kWidth, Set::kHeight});

    for (auto _ : state) {
        std::vector<double> alone, withFace, withoutFace;
        for (const Set::Face& face : Set::Faces()) {
            FrameSearch search;
            Request request{.wantsBrush = true};
            search.Look(Set::Picture(face), request);
            for (const Set::Placement& placement : Set::PlacementsOn(face)) {
                const cv::Mat picture = Set::Picture(placement);
                request.time += 1 / 30.0;
                alone.push_back(Milliseconds([&] { cascadeAlone(picture); }));
                withFace.push_back(Milliseconds([&] { search.Look(picture, request); }));
            }
        }
        FrameSearch search;
        for (Request request{.wantsBrush = true}; request.time < 2; request.time += 1 / 30.0) {
            alone.push_back(Milliseconds([&] { cascadeAlone(empty); }));
            withoutFace.push_back(Milliseconds([&] { search.Look(empty, request); }));
        }
        state.SetIterationTime(Median(withFace) / 1000);
        state.counters["webcam_face_cascade_ms"] = Median(alone);
        state.counters["webcam_search_with_face_ms"] = Median(withFace);
        state.counters["webcam_search_with_face_worst_ms"] = std::ranges::max(withFace);
        state.counters["webcam_search_without_face_ms"] = Median(withoutFace);
        state.counters["webcam_search_without_face_worst_ms"] = std::ranges::max(withoutFace);
    }
}
BENCHMARK(Search)->Name("webcam_search")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

/// The game's longest frame while a webcam (here the portrait, as a file) starts for the first time in a run, as
/// zorbel-camera-start measures it.
void CameraStart(benchmark::State& state) {
    for (auto _ : state) {
        QProcess probe;
        probe.start(QCoreApplication::applicationDirPath() + "/zorbel-camera-start", {Set::kPortrait});
        probe.waitForFinished(30000);
        const QStringList figures = QString(probe.readAllStandardOutput()).split(' ');
        if (probe.exitCode() != 0 || figures.size() != 2 || figures[1].toInt() != 1)
            return state.SkipWithError("zorbel-camera-start did not show the picture");
        state.SetIterationTime(figures[0].toDouble() / 1000);
        state.counters["camera_start_longest_frame_ms"] = figures[0].toDouble();
    }
}
BENCHMARK(CameraStart)->Name("camera_start")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace
} // namespace Vantrel::Vision
