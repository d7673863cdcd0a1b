#pragma once

#include "platform/engine/nodes/Node.h"
#include "platform/rx/Subject.h"

#include <QQmlListProperty>

namespace engine {

/// A moment inside an `AnimatorState`.
class AnimatorEvent : public QObject {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, name)
    /// Seconds from the start of the state.
    ZORBEL_PROPERTY(float, time)

Q_SIGNALS:
    void fired();
};

/// One named stretch of animation. Bind to its `progress`, or put Qt Quick animations inside it: they restart when the
/// state is entered and stop when it is left.
class AnimatorState : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<QObject> content READ Content)
    Q_CLASSINFO("DefaultProperty", "content")
    ZORBEL_PROPERTY(QString, name)
    /// Seconds.
    ZORBEL_PROPERTY(float, length)
    ZORBEL_PROPERTY(bool, loop)
    /// The state that follows this one's end.
    ZORBEL_PROPERTY(QString, next)
    /// The trigger that enters this state.
    ZORBEL_PROPERTY(QString, trigger)
    /// From 0 to 1 while the state plays; it stays where it stopped.
    ZORBEL_PROPERTY(float, progress)
    ZORBEL_PROPERTY(bool, active)

public:
    QQmlListProperty<QObject> Content() { return {this, &content_}; }

Q_SIGNALS:
    void entered();
    /// Played to its end, as opposed to being cut short.
    void ended();

private:
    friend class Animator;
    QList<QObject*> content_;
};

/// Plays one of its states at a time, on game time.
///
///     StateAnimator {
///         initial: "Intro"
///         AnimatorState { id: intro; name: "Intro"; length: 0.6; next: "Idle" }
///         AnimatorState { name: "Idle"; length: 2; loop: true; AnimatorEvent { time: 1; onFired: eyes.blink() } }
///     }
class Animator : public Node {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<engine::AnimatorState> clips READ Clips)
    Q_CLASSINFO("DefaultProperty", "clips")
    ZORBEL_PROPERTY(QString, initial)
    ZORBEL_PROPERTY(QString, current)
    /// 0 holds the animator's own clock; Qt Quick animations inside a state keep their pace.
    ZORBEL_PROPERTY(float, speed, 1.0f)

public:
    /// Enters a state from its start. An unknown name does nothing.
    Q_INVOKABLE void play(const QString& name);
    /// Enters the state that has this trigger.
    Q_INVOKABLE void setTrigger(const QString& trigger);

    bool HasState(const QString& name) const { return Named(name); }
    float CurrentLength() const { return state_ ? state_->length() : 0; }

    /// Each gives a name.
    rx::Observable<QString> StateEntered() const { return entered_; }
    rx::Observable<QString> StateEnded() const { return ended_; }
    rx::Observable<QString> Events() const { return events_; }

    QQmlListProperty<AnimatorState> Clips() { return {this, &states_}; }

protected:
    void Created() override;

private:
    AnimatorState* Named(const QString& name) const;
    void Enter(AnimatorState* state);
    void Advance(float seconds);

    QList<AnimatorState*> states_;
    AnimatorState* state_ = nullptr;
    float time_ = 0;
    bool playing_ = false;
    /// Counts entries, to tell when a listener has moved on to another state.
    unsigned entry_ = 0;
    rx::Subject<QString> entered_, ended_, events_;
};

} // namespace engine
