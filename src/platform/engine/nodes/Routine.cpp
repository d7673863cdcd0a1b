/*
 * Carries a chain of routines across frames through one shared Suspension. A wait writes there
 * which routine to resume and when; Tick asks that condition once a frame and resumes the
 * innermost routine directly. When that one ends, its promise hands control to its caller.
 */
#include "platform/engine/nodes/Routine.h"

#include "platform/engine/Guard.h"
#include "platform/engine/time/FrameLoop.h"

namespace engine {

Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

Routine::Handle Routine::await_suspend(Handle caller) const noexcept {
    handle_.promise().caller = caller;
    handle_.promise().suspension = caller.promise().suspension;
    return handle_;
}

void Routine::await_resume() const {
    if (handle_.promise().error)
        std::rethrow_exception(handle_.promise().error);
}

void NextFrame::await_suspend(Routine::Handle routine) const {
    *routine.promise().suspension = {routine, [](float) { return true; }};
}

// The countdown lives in the closure: 0.5 seconds with frames of 0.2 leaves 0.3, 0.1 and -0.1, so
// the routine goes on in the third.
void Wait::await_suspend(Routine::Handle routine) const {
    *routine.promise().suspension = {routine, [left = seconds](float delta) mutable { return (left -= delta) <= 0; }};
}

/// A routine in flight. Whoever resumes it holds it, so it may be stopped from inside itself.
class RunningRoutine : public std::enable_shared_from_this<RunningRoutine> {
public:
    RunningRoutine(FrameLoop& loop, Routine routine) : loop_(loop), routine_(std::move(routine)) {
        routine_.handle_.promise().suspension = &suspension_;
    }

    void Resume() {
        suspension_.routine.resume();
        if (routine_.handle_.done())
            Guard([this] { routine_.await_resume(); });
    }

    void Begin() {
        suspension_.routine = routine_.handle_;
        Resume();
        // A tick within the frame of the start is skipped, or that frame's delta would count
        // towards the first wait.
        if (!routine_.handle_.done())
            frames_ = loop_.EachFrame([this, begunAt = loop_.Now()] { loop_.Now() == begunAt ? void() : Tick(); });
    }

    void Stop() { frames_.Dispose(); }

private:
    void Tick() {
        // The routine may drop its own subscription while it runs; this reference keeps its
        // coroutine alive until the tick returns.
        const auto self = shared_from_this();
        if (suspension_.isOver(loop_.DeltaTime()))
            Resume();
        if (routine_.handle_.done())
            Stop();
    }

    FrameLoop& loop_;
    Routine routine_;
    Routine::Suspension suspension_;
    rx::Subscription frames_;
};

rx::Subscription Run(FrameLoop& loop, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(loop, std::move(routine));
    running->Begin();
    return rx::Subscription([running] { running->Stop(); });
}

} // namespace engine
