/*
 * Waits for an animator state to end, as a routine or as an observable wrapping that routine.
 */
#include "core/animation/PlayAndWait.h"

#include "platform/engine/animation/Animator.h"

namespace Zorbel {
namespace {

engine::Routine PlayAndFinish(engine::Animator* animator, QString state, rx::Observer<> observer) {
    co_await PlayRandomizeAndWait(animator, state);
    observer.Finish({});
}

} // namespace

engine::Routine PlayRandomizeAndWait(engine::Animator* animator, QString state) {
    if (!animator || !animator->HasState(state))
        co_return;
    animator->play(state);
    const float length = animator->CurrentLength();
    // Waited for even if the length is 0, so a played state never ends within the same call.
    co_await engine::NextFrame{};
    if (length > 0)
        co_await engine::Wait{length};
}

rx::Observable<> PlayAndWait(engine::Animator* animator, const QString& state) {
    // The animator may be destroyed before someone subscribes; the guarded pointer is then null
    // and the stream finishes at once.
    return rx::Create([animator = QPointer(animator), state](rx::Observer<> observer) {
        if (animator)
            return engine::Run(animator->Loop(), PlayAndFinish(animator, state, observer));
        observer.Finish({});
        return rx::Subscription();
    });
}

} // namespace Zorbel
