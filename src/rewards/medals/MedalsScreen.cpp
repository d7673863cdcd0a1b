/*
 * Builds the medals screen from the mission table and the game progress, and opens a popup for a
 * medal that is clicked. The screen creates a section for each family, and the section creates a
 * medal for each of its missions and hands back the last unseen one. The screen then scrolls to
 * that medal and has it celebrate. Medals are marked as seen in the progress while the sections
 * are built, so the glow during this visit lives only in the medal nodes.
 */
#include "core/locale/LocaleDateTimeFormatter.h"
#include "core/popups/PopupFactory.h"
#include "core/progress/ReactiveGameProgress.h"
#include "platform/engine/animation/Animator.h"
#include "rewards/missions/MissionsAnalytics.h"
#include "rewards/missions/MissionsProgressComputer.h"
#include "ui/scrolling/ScrollExtension.h"
#include "ui/tooltips/TooltipController.h"

namespace Zorbel::Rewards {

/// A medal from close up: what it is for, and when it was won.
class MedalPopupPresenter : public Vantrel::SingleChoicePopup {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, nameId)
    ZORBEL_PROPERTY(QUrl, icon)
    ZORBEL_PROPERTY(QString, date)

public:
    void Present(const MissionDefinition& mission, const CompletedMission& record) {
        nameId.Set(mission.NameId());
        icon.Set(mission.Icon());
        date.Set(formatter_->GetDetailedDate(record.timeStamp));
    }

private:
    engine::Injected<ILocaleDateTimeFormatter> formatter_{this};
};
ZORBEL_QML_TYPE(MedalPopupPresenter);

/// The medal of one mission, or the empty place for it.
class MedalPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(engine::Animator*, animator)
    ZORBEL_PROPERTY(QString, nameId)
    ZORBEL_PROPERTY(QUrl, icon)
    ZORBEL_PROPERTY(bool, completed)
    ZORBEL_PROPERTY(bool, glowing)

public:
    /// `record` is null until the mission has been claimed.
    void Present(const MissionDefinition& mission, const CompletedMission* record, bool seen) {
        nameId.Set(mission.NameId());
        icon.Set(mission.Icon());
        // An unclaimed mission gets its name and picture but no glow and no click handler, so its
        // empty place cannot be opened.
        if (!record)
            return;
        completed.Set(true);
        glowing.Set(!seen);
        if (!seen)
            animator()->play("ANIM_StateMedal");
        // The mission and the record are copied, so that a later click does not depend on `record`
        // still pointing at a live entry.
        On(&MedalPresenter::clicked, [this, mission, claim = *record] { Open(mission, claim); });
    }

    /// Celebrates it, unless the child has opened it already.
    void Claim() {
        // The scroll leaves time to open the medal before this call; `Open` has then cleared
        // `glowing`, and the animation would come too late.
        if (glowing())
            animator()->play("ANIM_NewMedal");
    }

Q_SIGNALS:
    void clicked();

private:
    // Ends the glow on this node only. The progress needs no change, as the section has already
    // marked the medal as seen.
    void Open(const MissionDefinition& mission, const CompletedMission& record) {
        animator()->play("default_state");
        glowing.Set(false);
        logger_->LogEventWithSuffix(MissionsAnalyticsEvent::ScreenEngagement_OpenMedalPopup, "_" + mission.NameId());
        popups_->Create<MedalPopupPresenter>("rewards/medals/MedalPopup.qml", this).Present(mission, record);
    }

    engine::Injected<IPopupFactory> popups_{this};
    engine::Injected<MissionsEventLogger> logger_{this};
};
ZORBEL_QML_TYPE(MedalPresenter);

/// The medals of one family. Showing one marks it as seen.
class MedalsSectionPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QQuickItem*, medalsContainer)
    ZORBEL_PROPERTY(QString, family)

public:
    /// Gives the last medal that had not been seen, if there is one.
    MedalPresenter* Present(MissionFamily presented) {
        family.Set(data::EnumName(presented));
        MedalPresenter* newest = nullptr;
        for (const auto& [name, mission] : *missionMap_) {
            if (mission.family != presented)
                continue;
            const bool completed = rules_->IsCompleted(*progress_, mission);
            // Read before `See` changes it and passed to the medal as it was; read afterwards, it
            // would be true for every claimed medal and none would glow.
            const bool seen = rules_->IsSeen(*progress_, mission);
            // Only a claimed medal can have a tooltip. The setting is read once, so a later change
            // does not alter medals that are already there.
            MedalPresenter* medal = CreateMedal(completed && tooltips_->ShowTooltips().Value());
            if (completed && !seen) {
                rules_->See(*progress_, mission);
                // Later missions overwrite earlier ones: with unseen medals in places 2 and 5, the
                // fifth is returned. The order is that of the table, not of the claims.
                newest = medal;
            }
            medal->Present(mission, progress_->completedMissions.Find(mission.NameId()), seen);
        }
        return newest;
    }

private:
    // Both blueprints must contain a `MedalPresenter`, since the caller uses the result without a
    // check.
    MedalPresenter* CreateMedal(bool withTooltip) {
        const char* blueprint = withTooltip ? "rewards/medals/MedalWithTooltip.qml" : "rewards/medals/Medal.qml";
        return Instantiate(blueprint, medalsContainer()).Find<MedalPresenter>();
    }

    engine::Injected<ReactiveGameProgress> progress_{this};
    engine::Injected<MissionMap> missionMap_{this};
    engine::Injected<IMissionsProgressComputer> rules_{this};
    engine::Injected<ITooltipController> tooltips_{this};
};
ZORBEL_QML_TYPE(MedalsSectionPresenter);

/// A section for each family. It scrolls to the newest medal and celebrates it.
class MedalsScreenPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QQuickItem*, content)
    ZORBEL_PROPERTY(QQuickItem*, scrollRect)

    void Start() override {
        MedalPresenter* newest = nullptr;
        for (const MissionFamily family : Families()) {
            auto* section = Instantiate("rewards/medals/MedalsSection.qml", content()).Find<MedalsSectionPresenter>();
            // Called for every family even after a medal has been found, because it also fills the
            // section. An unseen medal in a later section takes precedence.
            if (MedalPresenter* medal = section->Present(family))
                newest = medal;
        }
        if (newest) {
            // The celebration waits for the scroll to report, so that the medal is in view. With
            // nothing unseen, the screen stays at its start.
            ScrollExtension::ScrollTo(Loop(), *scrollRect(), *newest, Qt::Vertical, 1).Subscribe(Life(), [newest] {
                newest->Claim();
            });
        }
    }

    /// In the order of their first missions.
    std::vector<MissionFamily> Families() const {
        // Missions of the families A, B, A, C give A, B, C. A family without missions does not
        // appear, and so gets no empty section.
        std::vector<MissionFamily> families;
        for (const auto& [name, mission] : *missionMap_) {
            if (std::ranges::find(families, mission.family) == families.end())
                families.push_back(mission.family);
        }
        return families;
    }

    engine::Injected<MissionMap> missionMap_{this};
};
ZORBEL_QML_TYPE(MedalsScreenPresenter);

} // namespace Zorbel::Rewards

#include "MedalsScreen.moc"
