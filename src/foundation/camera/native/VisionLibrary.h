#pragma once

#include "foundation/camera/native/VisionApi.h"
#include "platform/host/Vision.h"

#include <QLibrary>
#include <memory>
#include <stdexcept>

namespace Vantrel {

/// The vision library, or one of its entry points or objects, is not there.
class VisionError : public std::runtime_error {
public:
    explicit VisionError(const QString& message) : runtime_error(message.toStdString()) {}
};

/// Owns one native object, which is disposed once, when the last copy of the handle has gone. An object keeps those it
/// was made from, so the provider always goes last.
class CameraSafeHandle {
public:
    CameraSafeHandle() = default;
    /// A null `object` gives an invalid handle, which disposes nothing.
    CameraSafeHandle(void* object, void (*dispose)(void*), std::vector<CameraSafeHandle> madeFrom = {});

    bool IsInvalid() const { return !object_; }
    /// Throws `VisionError` for an invalid handle, so that a null pointer never reaches the library.
    void* Get() const;

private:
    std::shared_ptr<void> object_;
};

/// The vision library's entry points. It is loaded, and each is looked up, at the first call; a failure throws
/// `VisionError`, and the next call tries again.
class VisionLibrary {
public:
    static constexpr const char* kName = host::kVisionLibrary;

    template <class Function>
    class EntryPoint {
    public:
        EntryPoint(VisionLibrary& library, const char* name) : library_(library), name_(name) {}

        Function* Address() {
            return address_ ? address_ : address_ = reinterpret_cast<Function*>(library_.Get(name_));
        }
        bool Exists() { return address_ || library_.Find(name_); }
        auto operator()(const auto&... arguments) { return Address()(Raw(arguments)...); }

    private:
        static void* Raw(const CameraSafeHandle& handle) { return handle.Get(); }
        static auto Raw(const auto& argument) { return argument; }

        VisionLibrary& library_;
        const char* name_;
        Function* address_ = nullptr;
    };

    explicit VisionLibrary(const QString& name = kName);
    virtual ~VisionLibrary() = default;

#define VISION_ENTRY_POINT(member, name) EntryPoint<decltype(name)> member = {*this, #name}
    VISION_ENTRY_POINT(createProvider, Vantrel_CreateCameraServiceProvider);
    VISION_ENTRY_POINT(disposeProvider, Vantrel_DisposeCameraServiceProvider);
    VISION_ENTRY_POINT(isPermissionGranted, Vantrel_IsCameraPermissionGranted);
    VISION_ENTRY_POINT(requestPermission, Vantrel_RequestCameraPermission);
    VISION_ENTRY_POINT(createController, Vantrel_CreateCameraController);
    VISION_ENTRY_POINT(disposeController, Vantrel_DisposeCameraController);
    VISION_ENTRY_POINT(startFrontCamera, Vantrel_CameraController_StartFrontCamera);
    VISION_ENTRY_POINT(stopCamera, Vantrel_CameraController_StopCamera);
    VISION_ENTRY_POINT(isResolutionSupported, Vantrel_IsCameraResolutionSupported);
    VISION_ENTRY_POINT(updatePreview, Vantrel_CameraController_UpdateCameraPreview);
    VISION_ENTRY_POINT(unpinFrame, Vantrel_CameraController_UnpinFrame);
    VISION_ENTRY_POINT(orientation, Vantrel_CameraController_Orientation);
    VISION_ENTRY_POINT(createFaceDetector, Vantrel_CreateFaceDetector);
    VISION_ENTRY_POINT(disposeFaceDetector, Vantrel_DisposeFaceDetector);
    VISION_ENTRY_POINT(faceResult, Vantrel_FaceDetector_DetectionResultForTimestamp);
    VISION_ENTRY_POINT(createBrushDetector, Vantrel_CreateBrushDetector);
    VISION_ENTRY_POINT(disposeBrushDetector, Vantrel_DisposeBrushDetector);
    VISION_ENTRY_POINT(updateGameHint, Vantrel_BrushDetector_UpdateGameHint);
    VISION_ENTRY_POINT(brushResult, Vantrel_BrushDetector_DetectionResultForTimestamp);
    VISION_ENTRY_POINT(brushStats, Vantrel_BrushDetector_Stats);
#undef VISION_ENTRY_POINT

protected:
    /// Null if the library lacks it.
    virtual QFunctionPointer Find(const char* entryPoint);

private:
    QFunctionPointer Get(const char* entryPoint);

    QString name_;
    QLibrary library_;
};

} // namespace Vantrel
