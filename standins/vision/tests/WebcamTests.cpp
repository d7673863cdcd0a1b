/*
 * Checks the webcam's searches on pictures whose answers are known, then the whole source with its
 * threads running. A portrait with known eyes and mouth is moved, tilted or given a painted brush,
 * and what a search finds is held against where those points must now lie. The spotters remember
 * earlier pictures, so a test of a run feeds one object frame by frame and moves the time on by
 * hand. The webcam tests go through a scene instead and poll it until a result or a warning turns
 * up.
 */
#include "vision/tests/CameraScene.h"
#include "vision/tests/Placements.h"
#include "vision/webcam/FrameSearch.h"

#include <QTemporaryDir>
#include <QThread>
#include <gmock/gmock.h>
#include <numbers>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

namespace Vantrel::Vision {
namespace {

using enum DetectionMouthZone16;

using Placements::kMouth;
using Placements::kPortrait;
constexpr Eyes kEyes{Placements::kLeftEye, Placements::kRightEye};
const cv::Scalar kYellow(51, 201, 255), kCoral(94, 107, 255);

// Paints into the pixels it is given, since a cv::Mat passed by value still shares them. Callers
// therefore hand in a picture just read or made.
cv::Mat WithBrush(cv::Mat picture, QPointF head, const cv::Scalar& colour = kYellow) {
    const cv::Point centre(head.x(), head.y());
    cv::line(picture, centre, centre + cv::Point(140, 50), {240, 240, 240}, 10);
    cv::ellipse(picture, centre, {18, 10}, 20, 0, 360, colour, cv::FILLED);
    return picture;
}

double Distance(QPointF a, QPointF b) {
    return QLineF(a, b).length();
}

TEST(FaceSpotter, FindsTheEyesOfAMovedScaledAndTiltedPortrait) {
    const cv::Mat portrait = WithBrush(cv::imread(kPortrait), kMouth + QPointF(20, 8));
    int tried = 0, found = 0;
    for (const double scale : {0.6, 0.85, 1.2, 1.5}) {
        for (const double tilt : {-25, -12, 0, 12, 25}) {
            for (const QPointF middle : {QPointF(240, 300), QPointF(195, 420), QPointF(280, 220)}) {
                QTransform move;
                // Qt applies the last step first: portrait point (264, 189) goes to the origin, is
                // scaled and turned there, and lands on `middle`.
                move.translate(middle.x(), middle.y()).rotate(tilt).scale(scale, scale).translate(-264, -189);
                cv::Mat picture;
                cv::warpAffine(portrait, picture,
                               cv::Matx23d(move.m11(), move.m21(), move.dx(), move.m12(), move.m22(), move.dy()),
                               {480, 800});

                // A still picture is a webcam's frame over and over, in which a lost face is looked for at one more
                // tilt each time.
                FaceSpotter spotter;
                std::optional<Eyes> eyes;
                // Four frames are just enough for all five tilts: 0 and -15 in the first, then 15,
                // -30 and 30, each after the last tilt, which stays 0 until a face is found.
                for (int frame = 0; frame < 4 && !eyes; ++frame)
                    eyes = spotter.Find(picture);
                const double tolerance = Distance(kEyes.left, kEyes.right) * scale / 4;
                ++tried;
                found += eyes && Distance(eyes->left, move.map(kEyes.left)) < tolerance &&
                         Distance(eyes->right, move.map(kEyes.right)) < tolerance;
            }
        }
    }
    // Of the 4 * 5 * 3 = 60 cases, at least 54 must have both eyes within a quarter of the eye
    // distance.
    EXPECT_GE(found, tried * 0.9);
    EXPECT_FALSE(FaceSpotter().Find(portrait(cv::Rect(0, 360, 512, 240))));
}

// Each frame is searched first where the face was in the one before, at its tilt and size.
TEST(FaceSpotter, FollowsAFaceThatMovesAndFindsItAgainWhereItJumps) {
    const cv::Mat portrait = cv::imread(kPortrait);
    FaceSpotter spotter;
    std::vector<int> lost;
    for (int frame = 0; frame < 30; ++frame) {
        // It drifts, turns and comes nearer for 20 frames, then is somewhere else, tilted the other way.
        const double step = frame < 20 ? frame : -12;
        QTransform move;
        move.translate(200 + 5 * step, 300 + 4 * step).rotate(step).scale(0.8 + step / 100, 0.8 + step / 100);
        move.translate(-264, -189);
        cv::Mat picture;
        cv::warpAffine(portrait, picture,
                       cv::Matx23d(move.m11(), move.m21(), move.dx(), move.m12(), move.m22(), move.dy()), {480, 800});
        const auto eyes = spotter.Find(picture);
        const double tolerance = QLineF(move.map(kEyes.left), move.map(kEyes.right)).length() / 4;
        if (!eyes || Distance(eyes->left, move.map(kEyes.left)) > tolerance ||
            Distance(eyes->right, move.map(kEyes.right)) > tolerance)
            lost.push_back(frame);
    }
    // With the track held up to frame 19, frame 20 is searched at about 19 and 0 degrees and frame
    // 21 at 19 and -15. The last is 3 degrees from the true -12, so from frame 22 on the face must
    // be followed again.
    EXPECT_THAT(lost, testing::IsSubsetOf({20, 21}));
}

TEST(BrushSpotter, TakesTheZoneFromThePlaceAndTheToothFaceFromTheHint) {
    // Offsets are pixels from the mouth. In the second case, 30 to the right and 12 below gives
    // LoMolRi although the hint says UpMolLe; the hint adds only Occ. With no hint the tooth face
    // is Ext.
    const std::tuple<QPointF, DetectionMouthZone16, DetectionMouthZone16> cases[] = {
        {{-30, -14}, None, UpMolLeExt},
        {{30, 12}, UpMolLeOcc, LoMolRiOcc},
        {{0, -14}, LoIncInt, UpIncInt},
    };
    for (const auto& [colour, name] : {std::pair(kYellow, BrushColor::Yellow), std::pair(kCoral, BrushColor::Coral)}) {
        for (const auto& [offset, hint, zone] : cases) {
            const QPointF head = kMouth + offset;
            const auto seen =
                BrushSpotter().Find(WithBrush(cv::imread(kPortrait), head, colour), kEyes, {.hint = hint});
            EXPECT_EQ(seen.brush.zone, zone);
            EXPECT_EQ(seen.brushColor, name);
            EXPECT_LT(Distance(seen.brush.brushheadROI.Position(), {head.x() / 512, 1 - head.y() / 600}), 0.01);
        }
    }
}

// Each face is seen first without the brush, as a child's is before brushing starts. A brush drawn in then draws the
// smile cascade up or down, by up to a third of the eye distance on long faces; the jaw must hold all the same.
TEST(FrameSearch, ReadsTheJawOfEveryBrushPlacementOnFacesOfEveryProportion) {
    const std::vector<Placements::Face> faces = Placements::Faces();
    std::vector<std::string> wrong;
    for (const Placements::Face& face : faces) {
        // A new search for each face, or the mouth readings of the face before would place this
        // one's jaw.
        FrameSearch search;
        Request request{.wantsBrush = true};
        Placements::ShowBare(search, face, request);
        for (const Placements::Placement& placement : Placements::PlacementsOn(face)) {
            const DetectionMouthZone16 zone = search.Look(Placements::Picture(placement), request).brush.zone;
            request.time += 1 / 30.0;
            if (zone == None || Placements::IsUpper(zone) != placement.upper)
                wrong.push_back(QString("%1 on a face stretched %2 and tilted %3: %4")
                                    .arg(placement.upper ? "upper" : "lower")
                                    .arg(face.stretch)
                                    .arg(face.tilt)
                                    .arg(data::EnumName(zone))
                                    .toStdString());
        }
    }
    EXPECT_THAT(wrong, testing::IsEmpty());
}

TEST(BrushSpotter, TakesNeitherSkinNorLipsForABrush) {
    const cv::Mat face = cv::imread(kPortrait)(cv::Rect(200, 150, 130, 200));
    const QPointF corner(200, 150);
    // The eyes are moved into the crop's coordinates. Their distance stays the portrait's, and
    // with it the range of sizes that pass for a head.
    EXPECT_FALSE(BrushSpotter().Find(face, Eyes{kEyes.left - corner, kEyes.right - corner}, {}).brush.IsValid());
}

TEST(BrushSpotter, JudgesSpeedAndBorderByTheHeadsMotion) {
    const auto blank = [] { return cv::Mat(600, 512, CV_8UC3, cv::Scalar(90, 90, 90)); };
    for (const auto& [strokesPerSecond, speed] :
         {std::pair(0.1, BrushingSpeed::TooSlow), {2.5, BrushingSpeed::Good}, {7, BrushingSpeed::TooFast}}) {
        BrushSpotter spotter;
        Sighting seen;
        for (double time = 0; time < 1.5; time += 1 / 30.0) {
            // One stroke there and back is 4 * 22 = 88 pixels, so 2.5 a second make about 220
            // pixels a second. The run of 1.5 seconds is longer than the trail that speed is
            // measured over.
            const QPointF stroke(22 * std::sin(2 * std::numbers::pi * strokesPerSecond * time), 0);
            seen = spotter.Find(WithBrush(blank(), kMouth + stroke), kEyes, {.time = time});
        }
        EXPECT_EQ(seen.brush.speed, speed);
    }

    // The order of the three calls matters: the same empty picture means NotDetected at first, but
    // OutOfImage once the head was seen near the border.
    BrushSpotter spotter;
    EXPECT_EQ(spotter.Find(blank(), kEyes, {}).brush.borderState, BrushBorderState::NotDetected);
    EXPECT_EQ(spotter.Find(WithBrush(blank(), {20, 300}), kEyes, {}).brush.borderState,
              BrushBorderState::ClosetoBorder);
    EXPECT_EQ(spotter.Find(blank(), kEyes, {}).brush.borderState, BrushBorderState::OutOfImage);
}

/// The webcam's threads run in real time.
bool Eventually(CameraScene& scene, const std::function<bool()>& done) {
    // Sleeps for a minute at most in all; after that the last check decides, so a timeout returns
    // false.
    for (int attempt = 0; attempt < 3000 && !done(); ++attempt) {
        QThread::msleep(20);
        scene.Wait();
    }
    return done();
}

TEST(Webcam, ShowsAFileAsAMirrorAndReportsWhatIsOnTheScreen) {
    const QTemporaryDir folder;
    const cv::Mat picture = WithBrush(cv::imread(kPortrait), kMouth + QPointF(30, 12));
    cv::imwrite(folder.filePath("still.png").toStdString(), picture);
    // The writer is a temporary, destroyed at the end of this statement. That closes the film, so
    // it is complete on disk before a scene opens it.
    cv::VideoWriter(folder.filePath("film.avi").toStdString(), cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 30,
                    picture.size())
        << picture << picture;

    for (const char* file : {"still.png", "film.avi"}) {
        CameraScene scene(folder.filePath(file));
        ASSERT_TRUE(Eventually(scene, [&] { return scene.face.IsValid() && scene.brush.IsValid(); })) << file;
        const QImage shot = scene.Stage().Capture();
        // The brush was painted to the right of the mouth, where the spotter says Ri. Le is
        // expected here because the webcam searches the mirrored picture.
        EXPECT_EQ(scene.brush.zone, LoMolLeExt);
        EXPECT_NEAR(ColourAt(shot, scene.brush.brushheadROI.Position()).hue(), 44, 5);
        EXPECT_NEAR(scene.face.leftEye.y, 1 - kEyes.right.y() / 600, 0.03);
    }
}

TEST(Webcam, ACameraThatCannotBeUsedIsExplained) {
    // Static, because Qt takes a plain function pointer as its handler and a lambda that captures
    // does not convert to one.
    static QString warning;
    const QtMessageHandler before =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { warning = text; });
    // One case for each way to fail: a number is a device, a path may not exist, a file may be no
    // video, and a good picture may lack permission.
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"63", true, "Camera 63 is missing"},
        {"/absent.avi", true, "no file /absent.avi"},
        {"/etc/passwd", true, "not a video"},
        {kPortrait, false, "no permission"},
    };
    for (const auto& [camera, permitted, explanation] : cases) {
        CameraScene scene(camera);
        scene.permitted = permitted;
        warning.clear();
        // The result is not needed: after a timeout the warning is still empty and the next check
        // fails.
        Eventually(scene, [] { return !warning.isEmpty(); });
        EXPECT_THAT(warning.toStdString(), testing::HasSubstr(explanation));
        EXPECT_FALSE(scene.face.IsValid());
    }
    qInstallMessageHandler(before);
}

} // namespace
} // namespace Vantrel::Vision
