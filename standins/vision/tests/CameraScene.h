/*
 * Runs the engine on an offscreen surface with the desktop vision device, and stands in for the
 * host's permissions and screen sleep itself. The constructor binds these before it builds the
 * view, whose installers set up the camera and both detectors. Subscriptions then copy each result
 * into public fields, which tests read after moving time on with Wait.
 */
#pragma once

#include "foundation/camera/Camera.h"
#include "foundation/camera/CameraInstallers.h"
#include "platform/engine/Engine.h"
#include "platform/host/Device.h"
#include "platform/host/Permissions.h"
#include "platform/host/Settings.h"
#include "platform/host/desktop/DesktopVision.h"

namespace Vantrel::Vision {

/// A scene that shows the real vision library's picture and keeps its latest smoothed results.
class CameraScene : private host::IPermissions, private host::IScreenSleep {
public:
    explicit CameraScene(const QString& camera = "simulated", QSize window = {432, 936})
        : settings_({{"camera", camera}}), engine_(clock_, engine::MakeOffscreenSurface(window), 1) {
        di::Container& app = engine_.Container();
        app.BindInstance<host::IPermissions>(*this);
        app.BindInstance<host::IScreenSleep>(*this);
        app.BindInstance<host::IVisionDevice>(vision_);
        CameraPermissionInstaller(app);
        view = &app.Resolve<engine::Blueprints>().Instantiate(
            "tests/Mirror.qml", Stage().SceneLayer(), app, [](di::Container& scene) {
                CameraInstaller(scene);
                FaceDetectionInstaller(scene);
                BrushDetectionInstaller(scene, BrushDetectorHintPolicy::RequireHint);
            });
        // The subscriptions hold this scene's address, so it must stay where it was built. They
        // are tied to the view's life.
        view->Scope().Resolve<IFaceDetector>().DetectionResult().Subscribe(
            view->Life(), [this](const FaceDetectorResult& result) { face = result; });
        Detector().DetectionResult().Subscribe(view->Life(),
                                               [this](const BrushDetectionResult& result) { brush = result; });
    }

    engine::Stage& Stage() { return engine_.Container().Resolve<engine::Stage>(); }
    IBrushDetector& Detector() { return view->Scope().Resolve<IBrushDetector>(); }
    void Wait(double seconds = 0.05) { engine_.Loop().Step(rx::Seconds(seconds)); }
    // Splits at the first equals sign: "zone=wrong" becomes the key "zone" and the value "wrong".
    // Without a sign the value is empty.
    bool Steer(const QString& setting) { return vision_.Steer(setting.section('=', 0, 0), setting.section('=', 1)); }

    engine::Node* view = nullptr;
    FaceDetectorResult face;
    BrushDetectionResult brush;
    int sleepTimeout = 0;
    bool permitted = true;

private:
    bool IsGranted(host::Permission) const override { return permitted; }
    void Request(host::Permission) override {}
    void SetSleepTimeout(int timeout) override { sleepTimeout = timeout; }

    // The order matters: the vision device is built from the settings and the clock, and the
    // engine, declared last, is destroyed first, while all that it was given still exists.
    engine::Clock clock_{QDate(2026, 3, 1).startOfDay()};
    host::Settings settings_;
    host::DesktopVision vision_{settings_, clock_, *this};
    engine::Engine engine_;
};

// Takes y-up fractions, as the results give them, while image rows count from the top: 0.75 of a
// shot 800 high is row 200. A y of 0 would fall just below the last row.
inline QColor ColourAt(const QImage& shot, QPointF fraction) {
    return shot.pixelColor(fraction.x() * shot.width(), (1 - fraction.y()) * shot.height());
}

} // namespace Vantrel::Vision
