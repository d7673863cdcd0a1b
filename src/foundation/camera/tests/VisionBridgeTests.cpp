/*
 * Runs the camera classes against a fake native library whose entry points append their names to
 * one shared list, so that a test can compare the exact order of native calls. The fixture plays
 * the permission service itself and holds two containers: `app` for what outlasts a scene, and
 * `scene`, its child, for the camera and the detectors. Tests that need a library bind it in `app`
 * before they resolve from `scene`, and reset `scene` to see what is released and in which order.
 */
#include "foundation/camera/CameraInstallers.h"
#include "foundation/camera/native/DeviceCamera.h"
#include "platform/di/Container.h"
#include "platform/engine/time/Clock.h"
#include "platform/host/Permissions.h"
#include "platform/host/Settings.h"
#include "platform/host/desktop/DesktopVision.h"

#include <gmock/gmock.h>

namespace Vantrel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Global because the recorders are plain function pointers, which cannot carry a reference to a
// test's own list.
std::vector<std::string> calls;

// Each set of template arguments makes a separate function whose address can stand in for a native
// entry point. `Record<"+face", object, void*, void*>` notes "+face", ignores its two arguments
// and returns `object`.
template <di::Id name, auto result, class... Arguments>
auto Record(Arguments...) {
    calls.push_back(name.text);
    // With a plain `nullptr` as result the return is discarded and the function returns void. A
    // creator that gives back null must therefore pass a null typed as `void*`.
    if constexpr (!std::is_null_pointer_v<decltype(result)>)
        return result;
}

/// A library without the desktop's extra entry points, which only notes the calls that matter here.
class RecordingLibrary : public VisionLibrary {
public:
    RecordingLibrary() {
        // The list outlives the fixture, so the calls of the previous test are dropped here.
        calls.clear();
        // The address of a global is a constant expression, so it can be a template argument. The
        // recorders do nothing with it but return it as a non-null object.
        constexpr void* object = &calls;
        Add("CreateCameraServiceProvider",
            Record<"+provider", object, void*, void*, const char*, const void*, std::int64_t>);
        Add("CreateCameraController", Record<"+controller", object, void*>);
        Add("CreateFaceDetector", Record<"+face", object, void*, void*>);
        Add("CreateBrushDetector", Record<"+brush", object, void*, void*, void*, int>);
        Add("DisposeCameraServiceProvider", Record<"-provider", nullptr, void*>);
        Add("DisposeCameraController", Record<"-controller", nullptr, void*>);
        Add("DisposeFaceDetector", Record<"-face", nullptr, void*>);
        Add("DisposeBrushDetector", Record<"-brush", nullptr, void*>);
        Add("CameraController_StartFrontCamera", Record<"start", nullptr, void*>);
        Add("CameraController_UpdateCameraPreview", Record<"update", std::int64_t{7}, void*, std::uint8_t*>);
        Add("CameraController_UnpinFrame", Record<"unpin", nullptr, void*, std::int64_t>);
    }

    template <class Function>
    void Add(const std::string& name, Function* function) {
        // A second `Add` under the same name replaces the first, which lets a test swap a single
        // entry point.
        entryPoints["Vantrel_" + name] = reinterpret_cast<QFunctionPointer>(function);
    }

    std::map<std::string, QFunctionPointer> entryPoints;

private:
    // An unknown name yields a null pointer, and a later `Add` fills the same entry.
    QFunctionPointer Find(const char* name) override { return entryPoints[name]; }
};

class VisionBridge : public testing::Test, private host::IPermissions {
protected:
    VisionBridge() {
        app.BindInstance(clock);
        app.BindInstance<host::IPermissions>(*this);
        app.Bind<host::Settings>();
        app.BindInstance<host::IVisionDevice>(device);
        CameraPermissionInstaller(app);
        CameraInstaller(*scene);
        FaceDetectionInstaller(*scene);
        BrushDetectionInstaller(*scene, BrushDetectorHintPolicy::RequireHint);
    }

    // The base is private, so the test classes derived from this fixture cannot convert themselves
    // to it.
    host::IPermissions& Permissions() { return *this; }
    bool IsGranted(host::Permission) const override { return granted; }
    void Request(host::Permission permission) override { granted = permission == host::Permission::Camera; }

    bool granted = false;
    engine::Clock clock{QDate(2026, 3, 1).startOfDay()};
    host::Settings settings;
    host::DesktopVision device{settings, clock, *this};
    RecordingLibrary recording;
    di::Container app;
    // Declared last and so destroyed first, while `app`, `recording` and `device` still exist.
    // Being optional, it can also be ended in mid-test.
    std::optional<di::Container> scene{&app};
};

TEST_F(VisionBridge, AMissingLibraryIsAnErrorThatNamesIt) {
    app.Bind<VisionLibrary>(QString("libabsent"));
    EXPECT_THAT([&] { scene->Resolve<ICameraController>(); }, ThrowsMessage<VisionError>(HasSubstr("libabsent")));

    // Without its library, a desktop leaves the preview to the camera and steers no child.
    host::DesktopVision absent(settings, clock, Permissions(), "libabsent");
    EXPECT_FALSE(absent.DrawsLater());
    EXPECT_FALSE(absent.Steer("face", "off"));
    EXPECT_TRUE(device.DrawsLater());
}

TEST_F(VisionBridge, AMissingEntryPointIsAnErrorAndIsLookedUpAgain) {
    app.BindInstance<VisionLibrary>(recording);
    // Resolving succeeds although `StopCamera` is missing: the lack shows when the entry point is
    // called.
    auto& camera = scene->Resolve<ICameraController>();
    EXPECT_THAT([&] { camera.StopCamera(); },
                ThrowsMessage<VisionError>(
                    AllOf(HasSubstr("Vantrel_CameraController_StopCamera"), HasSubstr("libvexo_android_camera_sdk"))));

    // The same camera object now succeeds, which it could not do if the failed lookup had been
    // remembered.
    recording.Add("CameraController_StopCamera", Record<"stop", nullptr, void*>);
    camera.StopCamera();
    EXPECT_EQ(calls.back(), "stop");
}

TEST_F(VisionBridge, EachObjectIsReleasedOnceAndTheProviderLast) {
    app.BindInstance<VisionLibrary>(recording);
    scene->Resolve<IBrushDetector>();
    {
        // This handle is still held when the scene ends and goes at the closing brace. The list
        // must nevertheless show one "-face", with the controller and the provider released after
        // it.
        const CameraSafeHandle straggler = scene->Resolve<DeviceFaceDetector>().NativePointer();
        scene.reset();
    }
    EXPECT_THAT(calls, ElementsAre("+provider", "+controller", "start", "+face", "+brush", "-brush", "-face",
                                   "-controller", "-provider"));
}

TEST_F(VisionBridge, AnObjectThatWasNotCreatedIsNeitherUsedNorDisposed) {
    app.BindInstance<VisionLibrary>(recording);
    // The cast keeps the result a `void*`, so the recorder still returns a value, here null.
    recording.Add("CreateCameraController", Record<"+controller", static_cast<void*>(nullptr), void*>);
    EXPECT_THROW(scene->Resolve<IFaceDetector>(), VisionError);
    scene.reset();
    // No "-controller", as there is nothing to dispose of, and no "+face", as the failure comes
    // first. The provider was created and is still released.
    EXPECT_THAT(calls, ElementsAre("+provider", "+controller", "-provider"));
}

TEST_F(VisionBridge, AFrameIsUnpinnedEvenIfASubscriberFailsOrEndsTheScene) {
    app.BindInstance<VisionLibrary>(recording);
    auto& camera = scene->Resolve<ICameraController>();
    const rx::ErrorSink sink([](rx::Error) { calls.push_back("error"); });
    const auto failing = camera.LatestFrame().Subscribe([] { throw std::runtime_error("broken"); });
    const auto ending = camera.LatestFrame().Subscribe([&] { scene.reset(); });
    // Drops the calls made while the camera was set up.
    calls.clear();

    camera.UpdateCameraPreview(nullptr);
    // The first subscriber's exception reaches the sink, and the second still runs and ends the
    // scene. "unpin" must come before "-controller", since the frame belongs to a controller that
    // is about to go.
    EXPECT_THAT(calls, ElementsAre("update", "error", "unpin", "-controller", "-provider"));
}

TEST_F(VisionBridge, TheResolutionIsUndeterminedUntilThePermissionIsGranted) {
    auto& camera = scene->Resolve<ICameraController>();
    EXPECT_EQ(camera.IsCameraResolutionSupported(), CameraResolutionCompatibility::Undetermined);
    app.Resolve<ICameraPermission>().RequestCameraPermission();
    EXPECT_EQ(camera.IsCameraResolutionSupported(), CameraResolutionCompatibility::Compatible);
}

TEST(ObfuscatedPath, HidesANameLongerThanItsKeyAndGivesItBack) {
    // The name has 16 characters and the key 3. "Logo" starts at index 3, just past the key's
    // length, so it would stay readable if scrambling stopped where the key ends.
    const auto scrambled = ObfuscatedPath::ObfuscatePath("SP_Logo_Halvenco", "Key");
    EXPECT_FALSE(scrambled.path.contains("Logo"));
    EXPECT_EQ(scrambled.GetClearPath("Key"), "SP_Logo_Halvenco");
    EXPECT_THROW(ObfuscationAsset(scrambled).GetRawData(), VisionError);
}

} // namespace
} // namespace Vantrel
