/*
 * Shows the current missions as a list of lines and keeps it in step with the controller. The
 * screen presenter creates the lines from the first list, and for later lists it hands a line its
 * next mission or dismisses it. A line plays its outro before it takes on new values, so what it
 * shows can lag behind what it was given. A click on a reward goes to the controller, whose new
 * list comes back through the screen's subscription, while the scene is told to celebrate what was
 * paid.
 */
#include "core/analytics/AnalyticsEventLogger.h"
#include "core/animation/PlayAndWait.h"
#include "core/lifecycle/GlobalAnalyticsEvent.h"
#include "core/popups/PopupFactory.h"
#include "platform/engine/animation/Animator.h"
#include "rewards/missions/MissionsScene.h"
#include "rewards/missions/MissionsScreenController.h"
#include "ui/errors/StorageFullNotice.h"
#include "ui/tooltips/Tooltips.h"

namespace Zorbel::Rewards {

/// One row of the mission list. It changes its mission through its animator's "Outro" and "Intro".
class MissionLinePresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(engine::Animator*, animator)
    ZORBEL_PROPERTY(Zorbel::TooltipPresenter*, tooltip)
    ZORBEL_PROPERTY(QQuickItem*, rewardButton)
    /// Its place in the list.
    ZORBEL_PROPERTY(int, row)
    ZORBEL_PROPERTY(QString, nameId)
    ZORBEL_PROPERTY(QUrl, icon)
    ZORBEL_PROPERTY(int, reward)
    ZORBEL_PROPERTY(int, objective, 1)
    /// At most the objective.
    ZORBEL_PROPERTY(int, progression)
    ZORBEL_PROPERTY(bool, claimable)
    ZORBEL_PROPERTY(bool, needsInternet)

public:
    /// The latest mission that it was given, even while it still shows the one before.
    std::optional<MissionName> Mission() const { return latest_; }

    /// The first mission comes after `delay` seconds, any other after the outro.
    void Present(const MissionCompletion& mission, float delay = 0) {
        // `exchange` gives back the old value, so an empty one marks the first mission. `latest_`
        // changes at once, before any animation, because the screen compares it with the next list
        // while the outro may still be running.
        const bool isFirst = !std::exchange(latest_, mission.mission.name);
        change_ = engine::Run(Loop(), isFirst ? Enter(mission, delay) : Replace(mission));
    }
    void Dismiss() { change_ = engine::Run(Loop(), Leave()); }

Q_SIGNALS:
    void rewardClicked();

private:
    void Created() override {
        // An unknown streak is checked first: with -1 of 3 days the mission is not claimable, and
        // the popup explains why. The claim is for `shown_`, not `latest_`, as that is what the
        // child sees. A second click during the outro claims the same mission again, gets false
        // from the controller and celebrates nothing.
        On(&MissionLinePresenter::rewardClicked, [this] {
            if (needsInternet())
                controller_->ShowNoInternetPopup();
            else if (claimable() &&
                     storage_->Keeps(this, FamilyChange::ClaimMission,
                                     [this] { paid_ = controller_->ClaimMission(shown_); }) &&
                     std::exchange(paid_, false))
                Q_EMIT scene_->rewardPaid(reward(), rewardButton());
        });
    }
    // The routines go on using this node after their waits, so one that is still running has to
    // end with it.
    void OnDestroy() override { change_.Dispose(); }

    // The mission is taken by value, here and in `Replace`, because the routine outlives the call
    // and the list that the reference came from may be gone after the wait.
    engine::Routine Enter(MissionCompletion mission, float delay) {
        co_await engine::Wait{delay};
        PresentLine(mission);
    }
    // The old values stay in place until the outro is over, so the click handler can still read
    // the reward it has just claimed.
    engine::Routine Replace(MissionCompletion mission) {
        co_await PlayRandomizeAndWait(animator(), "Outro");
        PresentLine(mission);
    }
    // The screen drops its pointer when it calls `Dismiss`, so the line is on its own here and
    // destroys itself.
    engine::Routine Leave() {
        co_await PlayRandomizeAndWait(animator(), "Outro");
        Destroy();
    }

    void PresentLine(const MissionCompletion& completion) {
        shown_ = completion.mission;
        nameId.Set(shown_.NameId());
        icon.Set(shown_.Icon());
        reward.Set(shown_.reward);
        objective.Set(shown_.countObjective);
        // Brushing 12 times for an objective of 7 shows 7 of 7. A streak that is not known stays
        // negative.
        progression.Set(std::min(completion.progression, shown_.countObjective));
        claimable.Set(completion.IsCompleted());
        needsInternet.Set(completion.NeedsInternet());
        // Comes last, so that the line already has its new values when it appears.
        animator()->play("Intro");
    }

    engine::Injected<IMissionsScreenController> controller_{this};
    engine::Injected<MissionsScenePresenter> scene_{this};
    engine::Injected<StorageFullNotice> storage_{this};
    std::optional<MissionName> latest_;
    // Carries the controller's answer out of the callback, as `Keeps` has a result of its own. It
    // is reset when read, so one payment is celebrated once.
    bool paid_ = false;
    MissionDefinition shown_;
    rx::Subscription change_;
};
ZORBEL_QML_TYPE(MissionLinePresenter);

/// Keeps a line for each chain of missions that has not ended.
class MissionsScreenPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QQuickItem*, list)
    /// Seconds from one line's entry to the next.
    ZORBEL_PROPERTY(float, missionsInstantiationDelta)
    ZORBEL_PROPERTY(bool, allDone)

    using Missions = std::vector<MissionCompletion>;

    void Install(di::Container& container) override { MissionsScreenInstaller(container); }

    void Start() override {
        controller_->ShowPopup().Subscribe(Life(), [this] {
            popups_->Create("core/streak/NoInternetPopup.qml", this,
                            logger_->GetEvent(GlobalAnalyticsEvent::ScreenEngagement_CloseNoInternetPopup));
        });
        // The sizes tell what happened. A claim that opens the next mission of its chain leaves as
        // many as before, and one that ends its chain leaves fewer, say 4 missions for 5 lines.
        controller_->CurrentMissions().Subscribe(Life(), [this](const Missions& missions) {
            if (lines_.empty())
                SetUpLines(missions);
            else if (lines_.size() == missions.size())
                ReplaceChangedLines(missions);
            else
                CloseRanks(missions);
            allDone.Set(missions.empty());
        });
    }

    void SetUpLines(const Missions& missions) {
        for (const MissionCompletion& mission : missions) {
            auto* line = Instantiate("rewards/missions/MissionLine.qml", list()).Find<MissionLinePresenter>();
            line->row.Set(static_cast<int>(lines_.size()));
            // With a delta of 0.2 the rows 0, 1 and 2 enter after 0, 0.2 and 0.4 seconds.
            line->Present(mission, line->row() * missionsInstantiationDelta());
            lines_.push_back(line);
        }
        // Only the first mission that can be claimed gets the tooltip. Its index fits `lines_`
        // too, since that was empty before the loop.
        if (const auto first = std::ranges::find_if(missions, &MissionCompletion::IsCompleted); first != missions.end())
            lines_[first - missions.begin()]->tooltip()->Initialize();
    }

    // Compares row by row, so it counts on the unchanged missions keeping their places in the
    // list. A line whose mission has the same name is left alone and plays nothing.
    void ReplaceChangedLines(const Missions& missions) {
        for (std::size_t row = 0; row < missions.size(); ++row) {
            if (lines_[row]->Mission() != missions[row].mission.name)
                lines_[row]->Present(missions[row]);
        }
    }

    /// A chain has ended: its line goes, and those below move up.
    void CloseRanks(const Missions& missions) {
        // Empties `lines_` and fills it again with those that stay, so its size is always the next
        // free row. If the second of three lines goes, the first keeps row 0 and the third moves
        // to row 1.
        for (MissionLinePresenter* line : std::exchange(lines_, {})) {
            if (std::ranges::any_of(missions, [&](const auto& each) { return each.mission.name == line->Mission(); })) {
                line->row.Set(static_cast<int>(lines_.size()));
                lines_.push_back(line);
            } else {
                line->Dismiss();
            }
        }
    }

    engine::Injected<IMissionsScreenController> controller_{this};
    engine::Injected<IPopupFactory> popups_{this};
    engine::Injected<IAnalyticsEventLogger<GlobalAnalyticsEvent>> logger_{this};
    // In the order of the rows, so an index here is also an index into the missions.
    std::vector<MissionLinePresenter*> lines_;
};
ZORBEL_QML_TYPE(MissionsScreenPresenter);

} // namespace Zorbel::Rewards

#include "MissionsScreen.moc"
