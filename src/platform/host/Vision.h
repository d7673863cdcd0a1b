#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <functional>

class QQuickItem;

namespace host {

/// The camera and vision library that the game loads by name, from the `lib` folder beside its program.
inline constexpr char kVisionLibrary[] = "libvexo_android_camera_sdk";

inline QString VisionLibraryPath(const QString& name) {
    return QCoreApplication::applicationDirPath() + "/../lib/" + name;
}

/// The device as the vision library needs it, for the whole run. A phone's host hands over its JNI environment and its
/// activity, and leaves the preview to the library.
class IVisionDevice {
public:
    /// The two pointers that the library's entry points take first to reach the device.
    struct Context {
        void* jniEnv = nullptr;
        void* activity = nullptr;
    };
    /// A text of the game's in the player's language, by its id.
    using Translate = std::function<QString(const char* textId)>;

    virtual ~IVisionDevice() = default;

    /// The same pointers for every call. `translate` serves the texts that the library shows in its picture.
    virtual Context Open(Translate translate) = 0;
    /// Whether a preview update may be given no buffer: the picture is then drawn only when it is shown, by `Draw`.
    virtual bool DrawsLater() = 0;
    /// Draws the picture of the latest preview update into a 1280 x 720 RGB24 buffer.
    virtual void Draw(std::uint8_t* buffer) = 0;
    /// `view` shows the preview from now until it is hidden: the device may frame its picture to suit it.
    virtual void Show(QQuickItem& view) = 0;
    virtual void Hide(QQuickItem& view) = 0;
};

} // namespace host
