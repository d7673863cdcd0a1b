// A webcam's first start as the game makes it, through the vision library's entry points, in a process that has not
// loaded OpenCV: the controller is made and started, then updated 30 times a second for three seconds. Prints the
// longest of those calls, and whether the picture came.

#include "platform/host/desktop/DesktopVisionApi.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using Seconds = std::chrono::duration<double>;

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return 1000 * Seconds(std::chrono::steady_clock::now() - start).count();
}

template <class Function>
Function* Find(QLibrary& library, const char* name) {
    auto* entryPoint = reinterpret_cast<Function*>(library.resolve(name));
    if (!entryPoint) {
        std::fprintf(stderr, "%s\n", qPrintable(library.errorString()));
        std::exit(1);
    }
    return entryPoint;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zorbel-camera-start PICTURE\n");
        return 2;
    }
    QLibrary library(QCoreApplication::applicationDirPath() + "/../lib/libvexo_android_camera_sdk.so");
    const auto createEnvironment = Find<void*(const char*)>(library, "Vantrel_Desktop_CreateEnvironment");
    const auto createProvider = Find<void*(void*, void*, const char*, const void*, std::int64_t)>(
        library, "Vantrel_CreateCameraServiceProvider");
    const auto createController = Find<void*(void*)>(library, "Vantrel_CreateCameraController");
    const auto start = Find<void(void*)>(library, "Vantrel_CameraController_StartFrontCamera");
    const auto update =
        Find<std::int64_t(void*, std::uint8_t*)>(library, "Vantrel_CameraController_UpdateCameraPreview");

    host::VisionActivity activity{
        .context = nullptr,
        .monotonicSeconds = [](void*) { return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(); },
        .isCameraPermitted = [](void*) { return 1; },
        .requestCameraPermission = [](void*) {},
        .translate = [](void*, const char*) { return ""; },
    };
    std::vector<std::uint8_t> buffer(1280 * 720 * 3);
    void* controller = nullptr;
    double longest = Milliseconds([&] {
        controller = createController(createProvider(createEnvironment(argv[1]), &activity, "", nullptr, 0));
        start(controller);
    });
    for (int frame = 0; frame < 90; ++frame) {
        longest = std::max(longest, Milliseconds([&] { update(controller, buffer.data()); }));
        QThread::msleep(33);
    }
    const bool drawn = std::ranges::any_of(buffer, [](std::uint8_t value) { return value > 200; });
    std::printf("%.2f %d\n", longest, drawn);
    std::fflush(stdout);
    // The webcam's threads end with the process.
    std::_Exit(0);
}
