#pragma once

#include "brushing/scene/BrushingNavigation.h"
#include "core/animation/AbstractIntroOutroPresenter.h"
#include "core/sound/SoundManager.h"

namespace Zorbel::Brushing {

/// A screen of the camera brushing. It moves on when its outro has played, which happens once.
class BrushingScreenPresenter : public AbstractIntroOutroPresenter {
    Q_OBJECT
    /// The scene's camera picture.
    ZORBEL_PROPERTY(QQuickItem*, feedbackOutputImage)

protected:
    /// Wires whatever starts the outro.
    virtual void SetupNextTrigger() = 0;

    void Created() override { feedbackOutputImage.Set(&Scope().Resolve<QQuickItem>(kFeedbackOutputImage)); }
    void Start() override {
        SetupNextTrigger();
        AbstractIntroOutroPresenter::Start();
    }

    ISoundManager& Sounds() const { return *sounds_; }
    BrushingStateMachine& Screens() const { return *screens_; }

private:
    void OnOutroAnimationEnded() final {
        AbstractIntroOutroPresenter::OnOutroAnimationEnded();
        screens_->ForceEvent(BrushingEvents::Next);
    }

    engine::Injected<BrushingStateMachine> screens_{this};
    engine::Injected<ISoundManager> sounds_{this};
};

} // namespace Zorbel::Brushing
