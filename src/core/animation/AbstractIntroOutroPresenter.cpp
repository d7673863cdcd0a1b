/*
 * Plays the intro or outro state and calls the matching end hook after the set time; replaying the
 * intro rearms the outro.
 */
#include "core/animation/AbstractIntroOutroPresenter.h"

namespace Zorbel {

void AbstractIntroOutroPresenter::PlayIntroAnimation() {
    leaving_ = false;
    PlayAndWait(introAnimator(), "Intro", introTime(), [this] { OnIntroAnimationEnded(); });
}

void AbstractIntroOutroPresenter::PlayOutroAnimation() {
    if (!std::exchange(leaving_, true))
        PlayAndWait(outroAnimator(), "Outro", outroTime(), [this] { OnOutroAnimationEnded(); });
}

void AbstractIntroOutroPresenter::PlayAndWait(engine::Animator* animator, const QString& state, float time,
                                              std::function<void()> then) {
    // The hook then runs before the Play call returns, and the set time is ignored.
    if (!animator)
        return then();
    animator->play(state);
    After(time, std::move(then));
}

} // namespace Zorbel
