/*
 * Checks the simulated child from the outside, through the detectors' results, their statistics
 * and the captured picture, along with the screen's sleep setting and the geometry of zones.
 * Nearly every test builds its own CameraScene, so steering, hints and counts do not carry over.
 * Time moves only by Wait, which makes counts of frames and shares of time predictable.
 */
#include "vision/Geometry.h"
#include "vision/tests/CameraScene.h"

#include <QQuickWindow>
#include <gtest/gtest.h>

namespace Vantrel::Vision {
namespace {

using enum DetectionMouthZone16;

TEST(SimulatedChild, IsReportedWhereItIsSeenOnAnyPhone) {
    for (const QSize window : {QSize(540, 960), QSize(540, 1170), QSize(540, 1260)}) {
        CameraScene scene("simulated", window);
        for (const auto zone : {UpMolLeExt, LoMolRiInt}) {
            scene.Detector().UpdateGameHint(zone);
            // Long enough for the brush to finish its glide to the new zone, so that its head is
            // drawn where it is reported.
            scene.Wait(2.1);
            const QImage shot = scene.Stage().Capture();

            const QColor pupil(0x24, 0x13, 0x0C);
            EXPECT_EQ(ColourAt(shot, scene.face.leftEye.Position()), pupil);
            EXPECT_EQ(ColourAt(shot, scene.face.rightEye.Position()), pupil);
            EXPECT_EQ(ColourAt(shot, scene.brush.brushheadROI.Position()), QColor(0xFF, 0xC9, 0x33));
            // The head tilts by at most 0.06 radians, which narrows the eyes' level gap of 240 in
            // 1080 by only 0.0004 of the view's width, well within the tolerance.
            EXPECT_NEAR(scene.face.interpupillaryDistance, scene.face.rightEye.x - scene.face.leftEye.x, 0.001);
            // Places are y-up, so the smaller y belongs to the lower eye: the rotation is positive
            // when that is the right one.
            EXPECT_EQ(scene.face.rotation.z > 0, scene.face.rightEye.y < scene.face.leftEye.y);
        }
    }
}

TEST(SimulatedChild, ToursAllZonesUntilItIsGivenAHint) {
    CameraScene scene;
    scene.Wait(16 * 7);
    // One whole tour takes 112 seconds, so each zone has 7 of them. The tolerance of 0.005 allows
    // about half a second either way.
    for (const float share : scene.Detector().Stats().detectedZones)
        EXPECT_NEAR(share, 1 / 16.0, 0.005);

    scene.Detector().UpdateGameHint(LoIncInt);
    scene.Wait();
    EXPECT_EQ(scene.brush.zone, LoIncInt);
}

TEST(SimulatedChild, DoesAsItIsTold) {
    using Speed = BrushingSpeed;
    using enum BrushBorderState;
    // Each row gives the setting, then the zone, speed and border expected under the hint
    // UpMolLeOcc. The first pointer lies in the other jaw and on the other side, yet keeps the
    // hint's Occ. The second is too far from the mouth for a zone, but still counts as a valid
    // brush.
    const std::tuple<const char*, DetectionMouthZone16, Speed, BrushBorderState> cases[] = {
        {"zone=wrong", LoMolRiExt, Speed::Good, InImage},
        {"zone=UpIncInt", UpIncInt, Speed::Good, InImage},
        {"speed=fast", UpMolLeOcc, Speed::TooFast, InImage},
        {"speed=TooSlow", UpMolLeOcc, Speed::TooSlow, InImage},
        {"border=close", UpMolLeOcc, Speed::Good, ClosetoBorder},
        {"border=out", None, Speed::Unknown, OutOfImage},
        {"brush=off", None, Speed::Unknown, NotDetected},
        {"pointer=0.65,0.47", LoMolRiOcc, Speed::Good, InImage},
        {"pointer=0.03,0.9", None, Speed::Good, ClosetoBorder},
    };
    for (const auto& [setting, zone, speed, border] : cases) {
        SCOPED_TRACE(setting);
        CameraScene scene;
        scene.Detector().UpdateGameHint(UpMolLeOcc);
        ASSERT_TRUE(scene.Steer(setting));
        scene.Wait(1);
        EXPECT_EQ(std::tie(scene.brush.zone, scene.brush.speed, scene.brush.borderState),
                  std::tie(zone, speed, border));
        EXPECT_EQ(scene.brush.IsValid(), speed != Speed::Unknown);
        EXPECT_TRUE(scene.face.IsValid());
    }

    CameraScene scene;
    for (const char* nonsense : {"face=maybe", "zone=Nose", "pointer=1", "pointer=nan,1", "hat=on"})
        EXPECT_FALSE(scene.Steer(nonsense)) << nonsense;
}

TEST(SimulatedChild, StatisticsCountFramesNotSubscribers) {
    CameraScene scene;
    const auto second = scene.Detector().DetectionResult().Subscribe();
    scene.Detector().UpdateGameHint(LoMolLeExt);
    scene.Wait(2);
    scene.Steer("speed=fast");
    scene.Wait(1);
    scene.Steer("brush=off");
    scene.Wait(1);

    const BrushDetectorStats stats = scene.Detector().Stats();
    // Four seconds at 30 frames each make 120 calls; counting per subscriber would give more. One
    // second is fast, 30 frames, and one has no brush, a quarter. The hinted zone has the other
    // three seconds, as shares are taken of all calls.
    EXPECT_NEAR(stats.nbCalls, 120, 3);
    EXPECT_NEAR(stats.nbTooFast, 30, 2);
    EXPECT_NEAR(stats.ratioNoDetection, 0.25, 0.02);
    EXPECT_NEAR(stats.detectedZones[1], 0.75, 0.02);
}

TEST(SimulatedChild, ObeysThePointerAndKeysWhileTheyAreHeld) {
    CameraScene scene("simulated", {400, 800});
    const auto send = [&](QEvent&& event) { QCoreApplication::sendEvent(&scene.Stage().Window(), &event); };
    scene.Wait();

    const QPointF place(100, 200);
    send(QMouseEvent(QEvent::MouseButtonPress, place, place, Qt::LeftButton, Qt::LeftButton, {}));
    send(QKeyEvent(QEvent::KeyPress, Qt::Key_F, {}));
    scene.Wait(1.1);
    // The press at (100, 200) in a window of 400 by 800 is a quarter from the left and from the
    // top, which is 0.75 counted upwards.
    EXPECT_EQ(scene.brush.brushheadROI.Position(), QPointF(0.25, 0.75));
    EXPECT_FALSE(scene.face.IsValid());

    send(QMouseEvent(QEvent::MouseButtonRelease, place, place, Qt::LeftButton, {}, {}));
    send(QKeyEvent(QEvent::KeyRelease, Qt::Key_F, {}));
    scene.Wait();
    // With the pointer released and no hint given, the tour supplies the zone again.
    EXPECT_NE(scene.brush.zone, None);
    EXPECT_TRUE(scene.face.IsValid());
}

TEST(SimulatedChild, IsNotSeenWhileTheCameraIsStopped) {
    CameraScene scene;
    auto& camera = scene.view->Scope().Resolve<ICameraController>();
    scene.Wait();
    camera.StopCamera();
    scene.Wait(1.1);
    EXPECT_FALSE(scene.face.IsValid() || scene.brush.IsValid());
    camera.StartFrontCamera();
    scene.Wait();
    EXPECT_TRUE(scene.face.IsValid() && scene.brush.IsValid());
}

TEST(CameraFeedback, KeepsTheScreenAwakeFromThreeSecondsShownUntilItIsHiddenOrGoes) {
    CameraScene scene;
    scene.Wait(2.9);
    EXPECT_EQ(scene.sleepTimeout, host::IScreenSleep::kSystemSetting);
    // Brings the time shown to 3.1 seconds, just past the limit that 2.9 stayed under. Hiding the
    // view then restores the setting at once, without another step of the loop.
    scene.Wait(0.2);
    EXPECT_EQ(scene.sleepTimeout, host::IScreenSleep::kNeverSleep);
    scene.view->setVisible(false);
    EXPECT_EQ(scene.sleepTimeout, host::IScreenSleep::kSystemSetting);

    // Shown for one second and hidden for three: the screen may still sleep, so hidden time does
    // not count towards the three seconds.
    scene.view->setVisible(true);
    scene.Wait(1);
    scene.view->setVisible(false);
    scene.Wait(3);
    EXPECT_EQ(scene.sleepTimeout, host::IScreenSleep::kSystemSetting);
    scene.view->setVisible(true);
    scene.Wait(3.1);
    EXPECT_EQ(scene.sleepTimeout, host::IScreenSleep::kNeverSleep);
    scene.view->Destroy();
    scene.Wait();
    EXPECT_EQ(scene.sleepTimeout, host::IScreenSleep::kSystemSetting);
}

TEST(Geometry, EachZoneIsFoundAtItsOwnPlaceOnATiltedFace) {
    // The right eye is 80 across and 40 down from the left, a tilt of about 27 degrees, so the way
    // to the view and back has to undo a real rotation.
    const Eyes eyes{{100, 100}, {180, 140}};
    for (const auto zone : kStatsZoneOrder)
        EXPECT_EQ(ZoneAt(eyes.FromMouth(eyes.BesideMouth(PlaceOf(zone))), zone), zone);
    // A hint for another place does not carry over to the incisors: the outer face is reported,
    // though the place was that of the inner one.
    EXPECT_EQ(ZoneAt(PlaceOf(UpIncInt), LoMolLeOcc), UpIncExt);
}

} // namespace
} // namespace Vantrel::Vision
