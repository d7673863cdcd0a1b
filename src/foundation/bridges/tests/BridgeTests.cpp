/*
 * Checks how the native bridges behave on a desktop, where no phone services exist.
 */
#include "foundation/bridges/VantrelVexoAnalytics.h"
#include "foundation/bridges/VideoRecorder.h"
#include "platform/host/desktop/DesktopNativeServices.h"

#include <gtest/gtest.h>

namespace Vantrel {
namespace {

TEST(Bridges, OnADesktopRecordingIsAnErrorAndAnalyticsAreDropped) {
    host::DesktopNativeServices services;
    VideoRecorder recorder(services);
    EXPECT_THROW(recorder.Init(), std::runtime_error);
    // The failed `Init` left no instance, so this is the error for a wrong order of calls.
    EXPECT_THROW(recorder.StartRecording("brushing"), std::logic_error);
    EXPECT_NO_THROW(VantrelVexoAnalytics(services).SendEvent({"Started"}));
}

} // namespace
} // namespace Vantrel
