#pragma once

#include "foundation/camera/native/ObfuscatedPath.h"
#include "foundation/camera/native/VisionApi.h"

namespace Vantrel {

/// What a camera may be asked for. The vision library chooses for itself and takes none of it.
struct WebcamRendererConfig {
    int webcamAskWidth = kPreviewWidth;
    int webcamAskHeight = kPreviewHeight;
    int toothbrushModel = 102;
    bool debugQ7V = false;
    ObfuscatedPath asset;
};

} // namespace Vantrel
