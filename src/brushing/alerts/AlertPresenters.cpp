#include "brushing/alerts/BrushingAlertController.h"
#include "core/sound/SoundManager.h"
#include "foundation/preferences/Toggles.h"
#include "platform/engine/nodes/Node.h"

namespace Zorbel::Brushing {

using Vantrel::BrushBorderState;
using Vantrel::BrushingSpeed;

/// Says which alerts to show and, while the brush is lost, which of the tips.
class BrushingAlertPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(int, tipCount, 1)
    ZORBEL_PROPERTY(bool, tooFast)
    ZORBEL_PROPERTY(bool, tooSlow)
    ZORBEL_PROPERTY(bool, closeToBorder)
    /// The brush is missing, but not yet for long enough to pause the game.
    ZORBEL_PROPERTY(bool, unseenBrush)
    /// -1 for none.
    ZORBEL_PROPERTY(int, tip, -1)

    void Created() override {
        alerts_->SpeedAlert().Subscribe(Life(), [this](BrushingSpeed speed) {
            tooFast.Set(speed == BrushingSpeed::TooFast);
            tooSlow.Set(speed == BrushingSpeed::TooSlow);
        });
        alerts_->BorderAlert().Subscribe(Life(), [this](BrushBorderState border) {
            closeToBorder.Set(border == BrushBorderState::ClosetoBorder);
            unseenBrush.Set(border == BrushBorderState::NotDetected && alerts_->ToothbrushVisible().Value());
        });
        const auto tips = [this](bool visible) { return visible ? rx::Return(-1) : TipsInTurn(); };
        Follow(tip, alerts_->ToothbrushVisible().DistinctUntilChanged().Select(tips).Switch());
    }

    /// Each loss goes on with the tip after the one shown last.
    rx::Observable<int> TipsInTurn() {
        return rx::Interval(*scheduler_, tipsDuration_->Duration()).StartWith(0).Select([this] {
            return std::exchange(currentUnseenBrushTipIndex_, (currentUnseenBrushTipIndex_ + 1) % tipCount());
        });
    }

    engine::Injected<IBrushingAlertController> alerts_{this};
    engine::Injected<Vantrel::BrushingTipsDurationToggle> tipsDuration_{this};
    engine::Injected<rx::IScheduler> scheduler_{this};
    int currentUnseenBrushTipIndex_ = 0;
};
ZORBEL_QML_TYPE(BrushingAlertPresenter);

/// Speaks one alert at a time, and then keeps quiet for a while. What comes meanwhile is dropped.
class BrushingAlertSoundPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, tooFastVoice)
    ZORBEL_PROPERTY(QString, tooSlowVoice)
    ZORBEL_PROPERTY(QString, brushNotVisisbleVoice)

    static constexpr float kQuietSeconds = 5;

    void Created() override {
        alerts_->ToothbrushVisible().Subscribe(Life(), [this](bool visible) {
            if (!visible)
                Speak(brushNotVisisbleVoice());
        });
        alerts_->SpeedAlert().Subscribe(Life(), [this](BrushingSpeed speed) {
            if (speed == BrushingSpeed::TooFast)
                Speak(tooFastVoice());
            else if (speed == BrushingSpeed::TooSlow)
                Speak(tooSlowVoice());
        });
    }

    void Speak(const QString& voice) {
        if (std::exchange(isPlayingAlert_, true))
            return;
        sounds_->Play(voice).SubscribeCompleted(Life(),
                                                [this] { After(kQuietSeconds, [this] { isPlayingAlert_ = false; }); });
    }

    engine::Injected<IBrushingAlertController> alerts_{this};
    engine::Injected<ISoundManager> sounds_{this};
    bool isPlayingAlert_ = false;
};
ZORBEL_QML_TYPE(BrushingAlertSoundPresenter);

} // namespace Zorbel::Brushing

#include "AlertPresenters.moc"
