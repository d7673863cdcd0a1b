/*
 * Checks on a stepped clock that a playable state ends after its length, and a missing animator or
 * state without that wait.
 */
#include "core/animation/PlayAndWait.h"
#include "foundation/localization/tests/LocalizedStage.h"
#include "platform/engine/animation/Animator.h"

namespace Zorbel {
namespace {

using namespace std::chrono_literals;
using PlayAndWaitTest = Vantrel::LocalizedStage;

TEST_F(PlayAndWaitTest, EndsWithTheStateOrAtOnceIfThereIsNone) {
    auto& animator = Show<engine::Animator>("core/animation/tests/Wave.qml");
    int ends = 0;
    rx::Lifetime lifetime;
    PlayAndWait(nullptr, "Wave").Subscribe(lifetime, [&] { ++ends; });
    PlayAndWait(&animator, "Unknown").Subscribe(lifetime, [&] { ++ends; });
    PlayAndWait(&animator, "Wave").Subscribe(lifetime, [&] { ++ends; });
    // At 1900 ms only the two streams without a state have ended; Wave follows by 2100 ms.
    Step(1900ms);
    EXPECT_EQ(ends, 2);
    Step(200ms);
    EXPECT_EQ(ends, 3);
}

} // namespace
} // namespace Zorbel
