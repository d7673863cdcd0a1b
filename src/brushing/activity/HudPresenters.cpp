/*
 * Turns two gameplay streams, the diamond count and the remaining time, into properties for QML,
 * through subscriptions made when each node is created and tied to its life.
 */
#include "brushing/scoring/Diamonds.h"
#include "core/sound/SoundManager.h"
#include "core/timing/GameplaySequence.h"
#include "platform/engine/nodes/Node.h"

namespace Zorbel::Brushing {

/// Shows the diamonds of this brushing, and chimes for each change.
class DiamondsEarnedPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, diamondSound)
    ZORBEL_PROPERTY(int, diamonds)

Q_SIGNALS:
    void whenDiamondCountIsUpdated();

private:
    void Created() override {
        controller_->DiamondCountUpdated().Subscribe(Life(), [this](int count) {
            // A repeated count makes no sound, and a jump from 3 to 5 chimes once.
            if (count == diamonds())
                return;
            sounds_->Play(diamondSound());
            diamonds.Set(count);
            // Sent after the property is set, so a handler that reads `diamonds` finds the new
            // count.
            Q_EMIT whenDiamondCountIsUpdated();
        });
    }

    engine::Injected<IDiamondsEarnedController> controller_{this};
    engine::Injected<ISoundManager> sounds_{this};
};
ZORBEL_QML_TYPE(DiamondsEarnedPresenter);

/// How much of the sequence is done, from 0 to 1.
class TimerGaugePresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(float, fill)

    void Created() override {
        // With 30 of 40 seconds remaining this gives 0.25. The cap holds the gauge at 1 if the
        // remaining time falls below zero.
        runner_->TotalRemainingDuration().Subscribe(
            Life(), [this](float remaining) { fill.Set(std::min(1.0f, 1 - remaining / runner_->TotalDuration())); });
    }

    engine::Injected<IGameplaySequenceRunner> runner_{this};
};
ZORBEL_QML_TYPE(TimerGaugePresenter);

} // namespace Zorbel::Brushing

#include "HudPresenters.moc"
