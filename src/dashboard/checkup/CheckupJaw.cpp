#include "brushing/jaw/JawPresenter.h"
#include "dashboard/checkup/CheckupListController.h"
#include "dashboard/checkup/CheckupReadings.h"
#include "platform/engine/stage/Stage.h"
#include "playerdata/recording/Zones.h"

namespace Zorbel::Dashboard {
namespace {

using Brushing::JawAnimationParameters;
using Vantrel::MouthZone16;

/// Turns the current checkup's coverage into the colours of the teeth.
class TeethCheckupController final : public Brushing::ITeethCleanlinessController, public Brushing::ITeethController {
public:
    explicit TeethCheckupController(const ICheckupListController& checkupListController) {
        checkupListController.CurrentCheckup().Subscribe(life_, [this](const Vantrel::Checkup& checkup) {
            for (const auto& [zone, coverage] : checkup.zoneCoverage)
                Store(Vantrel::ToMouthZone(zone), GetCleanlinessForCoverage(coverage));
        });
    }

    rx::Observable<std::pair<MouthZone16, Cleanliness>> CleanlinessByZone() const override { return changes_; }
    const rx::ReactiveDictionary<MouthZone16, Cleanliness>& CleanlinessByZoneDictionary() const override {
        return cleanliness_;
    }

private:
    void Store(MouthZone16 zone, Cleanliness cleanliness) {
        cleanliness_.Set(zone, cleanliness);
        changes_.OnNext({zone, cleanliness});
    }

    rx::ReactiveDictionary<MouthZone16, Cleanliness> cleanliness_;
    rx::Subject<std::pair<MouthZone16, Cleanliness>> changes_;
    rx::Lifetime life_;
};

/// Adds swipes up into a pose. Half the screen's width takes the jaw from the middle to an end of its range.
class InputToJawAnimationConverter {
public:
    /// In fractions of the screen's width, with y upwards.
    void AddSwipeDelta(QPointF swipeDelta) { currentPosition_.Set(currentPosition_.Value() + 2 * swipeDelta); }
    const rx::ReadOnlyReactiveProperty<JawAnimationParameters>& CurrentPosition() const { return currentPosition_; }

private:
    rx::ReactiveProperty<JawAnimationParameters> currentPosition_;
};

} // namespace

/// Paints the jaw as the current checkup left it, and turns it under the first finger or the mouse.
class CheckupJawPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(Zorbel::Brushing::JawPresenter*, jaw)
    /// Whether the hint to swipe is shown.
    ZORBEL_PROPERTY(bool, resting, true)

public:
    CheckupJawPresenter() {
        setAcceptedMouseButtons(Qt::LeftButton);
        // The page around it must not take a vertical swipe for scrolling.
        setKeepMouseGrab(true);
    }

private:
    void Install(di::Container& container) override {
        container.Bind<TeethCheckupController>()
            .As<Brushing::ITeethCleanlinessController, Brushing::ITeethController>();
    }

    void Start() override {
        teeth_->CleanlinessByZone().Subscribe(Life(), [this](const std::pair<MouthZone16, Cleanliness>& change) {
            jaw()->SetCleanliness(change.first, change.second);
        });
        gestures_.CurrentPosition().Skip(1).Subscribe(Life(), [this](JawAnimationParameters pose) {
            resting.Set(false);
            jaw()->StartMove(pose);
        });
        gestures_.CurrentPosition().Debounce(*scheduler_, rx::Seconds(0.5f)).Subscribe(Life(), [this] {
            resting.Set(true);
        });
    }

    void mousePressEvent(QMouseEvent* event) override { pointer_ = event->position(); }
    void mouseMoveEvent(QMouseEvent* event) override {
        const QPointF step = event->position() - std::exchange(pointer_, event->position());
        engine::Guard(
            [&] { gestures_.AddSwipeDelta(QPointF(step.x(), -step.y()) / engine::Stage::Of(*this).width()); });
    }

    engine::Injected<Brushing::ITeethController> teeth_{this};
    engine::Injected<rx::IScheduler> scheduler_{this};
    InputToJawAnimationConverter gestures_;
    QPointF pointer_;
};
ZORBEL_QML_TYPE(CheckupJawPresenter);

} // namespace Zorbel::Dashboard

#include "CheckupJaw.moc"
