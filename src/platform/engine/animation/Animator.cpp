/*
 * Plays one state at a time on a clock of its own. The public calls look a state up and pass it to
 * the one step that leaves the old state, resets the clock and announces the new one. A frame
 * callback then moves the clock, sets progress, fires the events it passed, and at the end loops
 * or goes on to the next state. Listeners run in the middle of this and may enter another state,
 * so the frame step compares the entry count before going on.
 */
#include "platform/engine/animation/Animator.h"

namespace engine {
namespace {

/// Qt Quick's animation class is private, so it is reached by name.
void TellAnimations(const QList<QObject*>& content, const char* method) {
    for (QObject* object : content) {
        if (object->inherits("QQuickAbstractAnimation"))
            QMetaObject::invokeMethod(object, method);
    }
}

} // namespace

ZORBEL_QML_TYPE(AnimatorEvent);
ZORBEL_QML_TYPE(AnimatorState);
ZORBEL_QML_TYPE_AS(Animator, "StateAnimator"); // Qt Quick has an Animator of its own.

void Animator::play(const QString& name) {
    Enter(Named(name));
}

void Animator::setTrigger(const QString& trigger) {
    const auto found = std::ranges::find(states_, trigger, [](auto* state) { return state->trigger(); });
    // States without a trigger have an empty one, so an empty request would otherwise match the
    // first of them.
    Enter(found == states_.end() || trigger.isEmpty() ? nullptr : *found);
}

void Animator::Created() {
    if (!state_)
        play(initial());
    EachFrame([this](float deltaTime) { Advance(deltaTime * speed()); });
}

AnimatorState* Animator::Named(const QString& name) const {
    const auto found = std::ranges::find(states_, name, [](auto* state) { return state->name(); });
    return found == states_.end() || name.isEmpty() ? nullptr : *found;
}

void Animator::Enter(AnimatorState* state) {
    if (!state)
        return;
    if (AnimatorState* left = std::exchange(state_, state)) {
        TellAnimations(left->content_, "stop");
        left->active.Set(false);
    }
    ++entry_;
    time_ = 0;
    playing_ = true;
    state->progress.Set(0);
    state->active.Set(true);
    current.Set(state->name());
    TellAnimations(state->content_, "restart");
    Q_EMIT state->entered();
    entered_.OnNext(state->name());
}

void Animator::Advance(float seconds) {
    // While `playing_` is true, `state_` is set, because only `Enter` starts play.
    if (!playing_ || seconds <= 0)
        return;
    AnimatorState& state = *state_;
    const unsigned entry = entry_;
    const float before = std::exchange(time_, time_ + seconds);
    const bool over = time_ >= state.length();
    state.progress.Set(over ? 1 : time_ / state.length());

    for (QObject* object : std::as_const(state.content_)) {
        auto* event = qobject_cast<AnimatorEvent*>(object);
        // A frame covers the times from `before` up to but not including `time_`: going from 0.4
        // to 0.5, an event at 0.5 waits for the next frame. The last frame has no upper bound, so
        // events at or past `length` still fire.
        if (event && entry == entry_ && event->time() >= before && (over || event->time() < time_)) {
            Q_EMIT event->fired();
            events_.OnNext(event->name());
        }
    }
    if (!over || entry != entry_)
        return;

    // The overshoot is dropped: a state of 0.6 seconds that reached 0.7 loops from 0, not from
    // 0.1.
    time_ = 0;
    playing_ = state.loop();
    if (state.loop()) {
        TellAnimations(state.content_, "restart");
        return;
    }
    TellAnimations(state.content_, "complete");
    Q_EMIT state.ended();
    ended_.OnNext(state.name());
    // With no `next` this does nothing, and the state stays current with its progress at 1.
    if (entry == entry_)
        play(state.next());
}

} // namespace engine
