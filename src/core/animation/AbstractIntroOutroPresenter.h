#pragma once

#include "platform/engine/animation/Animator.h"

namespace Zorbel {

/// A presenter that enters with its animator's state "Intro" and leaves with "Outro". Each is taken to be over after a
/// fixed time; without an animator, at once.
class AbstractIntroOutroPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(engine::Animator*, introAnimator)
    ZORBEL_PROPERTY(float, introTime, 1.0f)
    ZORBEL_PROPERTY(engine::Animator*, outroAnimator)
    ZORBEL_PROPERTY(float, outroTime, 1.0f)

public:
    void PlayIntroAnimation();
    /// A screen leaves once: later calls do nothing until the intro is played again.
    void PlayOutroAnimation();

    rx::Observable<> IntroEnded() const { return introEnded_; }
    rx::Observable<> OutroEnded() const { return outroEnded_; }

protected:
    /// Plays the intro.
    void Start() override { PlayIntroAnimation(); }
    virtual void OnIntroAnimationEnded() { introEnded_.OnNext({}); }
    virtual void OnOutroAnimationEnded() { outroEnded_.OnNext({}); }

private:
    void PlayAndWait(engine::Animator* animator, const QString& state, float time, std::function<void()> then);

    bool leaving_ = false;
    rx::Subject<> introEnded_;
    rx::Subject<> outroEnded_;
};

} // namespace Zorbel
