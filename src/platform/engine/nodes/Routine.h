#pragma once

#include "platform/rx/Lifetime.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class FrameLoop;

/// Work spread over frames, written as a coroutine:
///
///     Routine Door::Open() {
///         co_await Wait{0.5f};
///         co_await Swing();     // another routine, to its end
///     }
///
/// Write routines as functions that take their parameters by value: a lambda's captures die before its coroutine does.
class [[nodiscard]] Routine {
public:
    /// What the innermost running routine waits for; shared by all the routines that await one another.
    struct Suspension {
        std::coroutine_handle<> routine;
        std::function<bool(float deltaTime)> isOver;
    };

    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) noexcept {
                return ended.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Suspension* suspension = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine();

    bool await_ready() const noexcept { return false; }
    Handle await_suspend(Handle caller) const noexcept;
    void await_resume() const;

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    friend class RunningRoutine;

    Handle handle_;
};

/// Goes on in the next frame.
struct NextFrame : std::suspend_always {
    void await_suspend(Routine::Handle routine) const;
};

/// Goes on after so many seconds of game time.
struct Wait {
    float seconds;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

/// Goes on in the first frame in which the condition holds, which may be this one.
template <class Condition>
class Until : public std::suspend_always {
public:
    explicit Until(Condition condition) : condition_(std::move(condition)) {}
    bool await_ready() { return condition_(); }
    void await_suspend(Routine::Handle routine) {
        *routine.promise().suspension = {routine, [this](float) { return condition_(); }};
    }

private:
    Condition condition_;
};

/// Runs a routine up to its first wait, and from then on with the frames, until it or the subscription ends.
rx::Subscription Run(FrameLoop& loop, Routine routine);

} // namespace engine
