/*
 * Drives the help shown during a brushing: timed messages, a pointer to the first zone, and a
 * countdown. Both presenters listen to the sequence runner and turn its remaining time into
 * properties for the QML side. The messages form a sorted queue with one index, which moves
 * forward and never back.
 */
#include "backend/transport/account/InjectionID.h"
#include "brushing/jaw/JawPresenter.h"
#include "core/sound/SoundManager.h"
#include "core/timing/GameplaySequence.h"
#include "platform/data/Json.h"

namespace Zorbel::TimedBrushing {

/// Something to say once a fraction of the brushing's time has passed. The text is also its voice.
struct BrushingMessage {
    float threshold = 0;
    QString text;

    DATA_FIELDS(threshold, text)
};
using BrushingMessageList = std::vector<BrushingMessage>;

/// Points out the first zone on the jaw, and then cheers the child on with one message after the other.
class BrushingMessagePresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(Zorbel::Brushing::JawPresenter*, jaw)
    /// Its origin is put on the zone.
    ZORBEL_PROPERTY(QQuickItem*, pointer)
    /// In seconds.
    ZORBEL_PROPERTY(float, displayDuration, 5.0f)
    ZORBEL_PROPERTY(QString, messageTextId)
    ZORBEL_PROPERTY(bool, showsMessage)
    ZORBEL_PROPERTY(bool, showsPointer)

    void Created() override {
        orderedMessageList_ = data::FromJson<BrushingMessageList>(data::ReadJsonFile(":/brushing/timed/messages.json"));
        // The index looks at one message at a time, so a large threshold ahead of a small one
        // would hold the small one back. Equal thresholds keep the file's order.
        std::ranges::stable_sort(orderedMessageList_, {}, &BrushingMessage::threshold);

        runner_->TotalRemainingDuration().Subscribe(Life(), [this](float remaining) {
            // With 120 seconds in total and 54 left, 1 - 54 / 120 = 0.55 passes a threshold of
            // 0.5, while exactly 60 left does not yet. One update shows at most one message, so
            // equal thresholds follow in successive updates.
            if (currentIndex_ < orderedMessageList_.size() &&
                1 - remaining / runner_->TotalDuration() > orderedMessageList_[currentIndex_].threshold)
                ShowMessage(orderedMessageList_[currentIndex_++]);
        });
        runner_->StartNotification().Subscribe(Life(), [this] {
            if (jaw()->dressed())
                ShowPointer();
            else
                On(jaw(), &Brushing::JawPresenter::dressedChanged, [this] { ShowPointer(); });
        });
    }

    void ShowMessage(const BrushingMessage& message) {
        messageTextId.Set(message.text);
        sounds_->Play(message.text);
        ShowTemporaryItem(showsMessage);
    }

    void ShowPointer() {
        // Take(1) ends this subscription with the first zone, so later zone changes do not move
        // the pointer.
        runner_->Zone().Take(1).Subscribe(Life(), [this](Vantrel::MouthZone16 zone) {
            pointer()->setParentItem(&jaw()->SpawnPoint(zone));
            ShowTemporaryItem(showsPointer);
        });
    }

    void ShowTemporaryItem(engine::Property<bool>& shown) {
        shown.Set(true);
        // The callback holds a reference, so `shown` must be a property of this node and not a
        // local one.
        After(displayDuration(), [&shown] { shown.Set(false); });
    }

    engine::Injected<IGameplaySequenceRunner> runner_{this};
    engine::Injected<ISoundManager> sounds_{this};
    BrushingMessageList orderedMessageList_;
    std::size_t currentIndex_ = 0;
};
ZORBEL_QML_TYPE(BrushingMessagePresenter);

/// The time left, as "m:ss".
class TimerCountdownPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, remainingTime)

    void Created() override {
        runner_->TotalRemainingDuration().Subscribe(Life(),
                                                    [this](float remaining) { UpdateRemainingTime(remaining); });
        // Shows the full time, 2:00 for 120 seconds, until the runner reports.
        UpdateRemainingTime(static_cast<float>(*totalDuration_));
    }

    // Rounding to milliseconds before cutting to seconds evens out float noise: 59.9996 becomes
    // 60000 and shows 1:00, while 59.9 shows 0:59.
    void UpdateRemainingTime(float remaining) {
        // The last frame overshoots the end.
        const int seconds = std::max(0, qRound(remaining * 1000)) / 1000;
        remainingTime.Set(QString::asprintf("%d:%02d", seconds / 60, seconds % 60));
    }

    engine::Injected<IGameplaySequenceRunner> runner_{this};
    engine::Injected<int> totalDuration_{this, Vantrel::Webservices::InjectionID::kBrushingDuration};
};
ZORBEL_QML_TYPE(TimerCountdownPresenter);

} // namespace Zorbel::TimedBrushing

#include "CoachPresenters.moc"
