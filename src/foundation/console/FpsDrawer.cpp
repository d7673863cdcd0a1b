/*
 * Smooths the frame time and shows it with its rate, in development builds only.
 */
#include "foundation/console/FpsDrawer.h"

namespace Vantrel {
namespace {

#ifdef NDEBUG
constexpr bool kIsDevelopmentBuild = false;
#else
constexpr bool kIsDevelopmentBuild = true;
#endif

constexpr float kSmoothing = 0.1f;

} // namespace

ZORBEL_QML_TYPE(FpsDrawer);

void FpsDrawer::Created() {
    if (!kIsDevelopmentBuild)
        return;
    EachFrame([this](float frameTime) {
        // Closes a tenth of the gap each frame: from 0, frames of 20 ms give 2 ms, then 3.8 ms.
        deltaTime_ += (frameTime - deltaTime_) * kSmoothing;
        if (isVisible() && deltaTime_ > 0)
            text.Set(QString("%1 ms (%2 fps)").arg(deltaTime_ * 1000, 0, 'f', 1).arg(1 / deltaTime_, 0, 'f', 0));
    });
}

} // namespace Vantrel
