#include "core/brushing/BrushingReward.h"
#include "core/progress/ProgressComputer.h"
#include "rewards/flow/RewardNavigation.h"
#include "ui/animation/EventDispatchers.h"

namespace Zorbel::Rewards {
namespace {

class DiamondsRewardController {
public:
    DiamondsRewardController(const ReactiveGameProgress& progress, const BrushingReward& reward,
                             const IProgressComputer& progressComputer)
        : progress_(progress), reward_(reward), progressComputer_(progressComputer) {}

    /// The purse as it was before the score was applied.
    int BaseDiamondsAmount() const {
        return progressComputer_.ComputeCurrentDiamonds(progress_) - reward_.collectedDiamonds - reward_.diamondsGift;
    }
    int CollectedDiamondsAmount() const { return reward_.collectedDiamonds; }

private:
    const ReactiveGameProgress& progress_;
    const BrushingReward& reward_;
    const IProgressComputer& progressComputer_;
};

} // namespace

/// Counts the collected diamonds into the purse. It moves on when they are all in, or at the first touch.
class RewardScreenPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(Zorbel::SequenceDispatcher*, diamondsDispatcher)
    ZORBEL_PROPERTY(int, baseDiamonds)
    ZORBEL_PROPERTY(int, earnedDiamonds)

Q_SIGNALS:
    void touched();

private:
    void Install(di::Container& container) override { container.Bind<DiamondsRewardController>(); }

    void Created() override {
        baseDiamonds.Set(controller_->BaseDiamondsAmount());
        earnedDiamonds.Set(controller_->CollectedDiamondsAmount());
    }

    void Start() override {
        // Neither is forced: the count-up outlasts the debounce, and must not skip the gift if it ends after a touch.
        const auto goToNextScreen = [this] { screens_->HandleEvent(RewardEvents::Next); };
        On(diamondsDispatcher(), &SequenceDispatcher::whenEventFinished, goToNextScreen);
        On(&RewardScreenPresenter::touched, goToNextScreen);
        diamondsDispatcher()->TriggerSequence(earnedDiamonds());
    }

    engine::Injected<DiamondsRewardController> controller_{this};
    engine::Injected<RewardStateMachine> screens_{this};
};
ZORBEL_QML_TYPE(RewardScreenPresenter);

} // namespace Zorbel::Rewards

#include "RewardScreen.moc"
