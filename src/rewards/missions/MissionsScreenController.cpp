/*
 * Holds the list of current missions for the screen and carries out claims. A claim is recorded in
 * the progress together with its diamonds, and then the list is worked out anew, which is how the
 * screen learns of the next mission. The list is computed on construction and after a claim, not
 * when the progress changes in some other way. A decorator in front of the controller logs new
 * claims and the opening of the popup.
 */
#include "rewards/missions/MissionsScreenController.h"

#include "core/lifecycle/GlobalAnalyticsEvent.h"
#include "core/progress/ProgressComputer.h"
#include "core/streak/StreakHUD.h"
#include "platform/di/Container.h"
#include "rewards/missions/MissionsAnalytics.h"
#include "rewards/missions/MissionsPayload.h"

namespace Zorbel::Rewards {
namespace {

using Missions = std::vector<MissionCompletion>;

class MissionsScreenController final : public IMissionsScreenController {
public:
    MissionsScreenController(ReactiveGameProgress& progress, const IMissionsProgressComputer& rules,
                             const IProgressComputer& progressComputer, const MissionMap& missionMap,
                             di::Named<WorldList, kMissionWorlds> worlds, di::Named<int, kStreakCount> streakCount)
        : progress_(progress), rules_(rules), progressComputer_(progressComputer), missionMap_(missionMap),
          worlds_(*worlds), streakCount_(*streakCount), currentMissions_(Compute()) {}

    const rx::ReadOnlyReactiveProperty<Missions>& CurrentMissions() const override { return currentMissions_; }
    rx::Observable<> ShowPopup() const override { return showPopup_; }

    // Whether the objective has been reached is not checked here or by the rules. The caller has
    // to see to it, as the mission line does with `claimable`.
    bool ClaimMission(const MissionDefinition& mission) override {
        // The claim and its diamonds are one change, kept whole or not at all.
        const bool isNew = progress_.Keep([&] {
            // Recording is also the test for a repeated claim, so it must come before the payment:
            // a mission that is already recorded returns here and adds no diamonds.
            if (!rules_.ClaimMission(progress_, mission))
                return false;
            progressComputer_.AddDiamonds(progress_, mission.reward);
            return true;
        });
        // Must follow `Keep`, so that the list is worked out from the progress as it was left.
        // Without it the claimed mission would stay on the screen.
        currentMissions_.Set(Compute());
        return isNew;
    }
    void ShowNoInternetPopup() override { showPopup_.OnNext({}); }

private:
    Missions Compute() const {
        return rules_.GetCurrentMissionsProgression(progress_, missionMap_, worlds_, streakCount_);
    }

    ReactiveGameProgress& progress_;
    const IMissionsProgressComputer& rules_;
    const IProgressComputer& progressComputer_;
    const MissionMap& missionMap_;
    const WorldList& worlds_;
    // A copy taken on construction: all lists of this controller use the same streak.
    int streakCount_;
    // Has to stay below the members above. Members are initialised in the order of their
    // declaration, and the constructor fills this one with `Compute()`, which reads them.
    rx::ReactiveProperty<Missions> currentMissions_;
    rx::Subject<> showPopup_;
};

class MissionsScreenAnalyticsDecorator final : public IMissionsScreenController {
public:
    MissionsScreenAnalyticsDecorator(IMissionsScreenController& controller, MissionsEventLogger& logger,
                                     IAnalyticsEventLogger<GlobalAnalyticsEvent>& globalLogger)
        : controller_(controller), logger_(logger), globalLogger_(globalLogger) {}

    const rx::ReadOnlyReactiveProperty<Missions>& CurrentMissions() const override {
        return controller_.CurrentMissions();
    }
    rx::Observable<> ShowPopup() const override { return controller_.ShowPopup(); }

    bool ClaimMission(const MissionDefinition& mission) override {
        const bool isNew = controller_.ClaimMission(mission);
        // A repeated claim pays nothing and so is not logged. The suffix tells in the analytics
        // which mission it was.
        if (isNew)
            logger_.LogEventWithSuffix(MissionsAnalyticsEvent::ScreenEngagement_ClaimMission, "_" + mission.NameId());
        return isNew;
    }
    void ShowNoInternetPopup() override {
        controller_.ShowNoInternetPopup();
        // Only the opening is logged here. The event for closing is handed to the popup by the
        // screen presenter.
        globalLogger_.LogEvent(GlobalAnalyticsEvent::ScreenEngagement_OpenNoInternetPopup);
    }

private:
    IMissionsScreenController& controller_;
    MissionsEventLogger& logger_;
    IAnalyticsEventLogger<GlobalAnalyticsEvent>& globalLogger_;
};

} // namespace

void MissionsScreenInstaller(di::Container& container) {
    container.Bind<MissionsScreenController>().As<IMissionsScreenController>();
    container.Decorate<IMissionsScreenController, MissionsScreenAnalyticsDecorator>();
}

} // namespace Zorbel::Rewards
