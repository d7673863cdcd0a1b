#pragma once

#include <cstdint>

// What the desktop's vision library has beyond the C interface that every vision library has.

namespace host {

/// What the desktop's vision library asks of a desktop, which has no activity to ask. Called on the main thread only.
struct VisionActivity {
    void* context;
    double (*monotonicSeconds)(void* context);
    std::int32_t (*isCameraPermitted)(void* context);
    void (*requestCameraPermission)(void* context);
    /// A text of the game's in the player's language, as UTF-8 that is good until the next call. May be empty.
    const char* (*translate)(void* context, const char* textId);
};

// The entry points that only the desktop's vision library has.
extern "C" {
#pragma GCC visibility push(default)
/// Makes what a desktop passes as `jniEnv`. `camera` is "simulated", a webcam's number, a file, or empty for the
/// first webcam if there is one.
void* Vantrel_Desktop_CreateEnvironment(const char* camera);
void Vantrel_Desktop_DisposeEnvironment(void* environment);
/// Directs the simulated child (see docs/camera.md); 0 for an unknown key or value.
std::int32_t Vantrel_Desktop_Steer(void* environment, const char* key, const char* value);
/// The width over the height of the view that the picture is stretched to, which the picture is framed to suit.
void Vantrel_Desktop_SetViewAspect(void* environment, double aspect);
/// Draws the frame of the latest preview update, which may therefore be given a null buffer.
void Vantrel_Desktop_DrawPreview(void* environment, std::uint8_t* outputBuffer);
#pragma GCC visibility pop
}

} // namespace host
