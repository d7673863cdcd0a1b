/*
 * Shows the current child's settings, brush and brushings, and sends what the parent changes to
 * the controller. A click on a card sets the current profile, and the subscription to it redraws
 * the screen. Subscriptions that concern the displayed child live in `showing_`, which is emptied
 * at each redraw; those that concern the screen use its own lifetime. Values flow both ways
 * between the profile and the controls, and a comparison in Edit keeps them from going round in
 * circles.
 */
#include "backend/session/IRemindersFacade.h"
#include "core/popups/PopupFactory.h"
#include "dashboard/history/ProfileDetailGenerator.h"
#include "dashboard/profiles/BrushDuration.h"
#include "dashboard/profiles/IDetailedProfileListController.h"
#include "dashboard/profiles/ProfileListPresenter.h"
#include "dashboard/shell/ScreenPresenter.h"
#include "dashboard/toothbrush/BrushStateMap.h"
#include "foundation/preferences/Toggles.h"
#include "platform/engine/time/Clock.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "ui/errors/ErrorPopups.h"
#include "ui/errors/StorageFullNotice.h"
#include "ui/forms/Fields.h"

namespace Zorbel::Dashboard {

using Vantrel::ProfilePtr;

/// A row of children above the settings, toothbrush and brushings of the one who is playing.
class DetailedProfileListScreenPresenter : public ParentalDashboardScreenPresenter<IDetailedProfileListController> {
    Q_OBJECT
    ZORBEL_PROPERTY(Zorbel::Dashboard::BrushDuration*, brushDuration)
    ZORBEL_PROPERTY(Zorbel::RadioButton*, spitRadioButton)
    ZORBEL_PROPERTY(Zorbel::Dashboard::ProfileDetailGenerator*, profileDetailGenerator)

    ZORBEL_PROPERTY(bool, hasBetaTest)
    ZORBEL_PROPERTY(bool, hasProfile)
    /// The card that is in the middle of the row when the screen opens.
    ZORBEL_PROPERTY(int, centredCard)
    ZORBEL_PROPERTY(QUrl, toothBrushIcon)
    ZORBEL_PROPERTY(QString, toothBrushTextId)

Q_SIGNALS:
    void createClicked();
    void betaTestClicked();
    void brushClicked();
    void detailsClicked();

private:
    void Install(di::Container& container) override {
        DetailedProfileListControllerInstaller(container);
        ProfileListInstaller(container);
    }

    void Created() override { hasBetaTest.Set(betaTestToggle_->Enabled()); }
    // The callbacks in `showing_` write to the controls of this screen, so they are cut here
    // instead of waiting for the members to be destroyed.
    void OnDestroy() override { showing_.Clear(); }

    void SetupNavigationTrigger() override {
        using Self = DetailedProfileListScreenPresenter;
        On(&Self::backClicked, [this] { controller_->RequestBackToHome(); });
        On(&Self::createClicked, [this] { controller_->RequestProfileCreationScreen(); });
        On(&Self::betaTestClicked, [this] { controller_->RequestBetaTestScreen(); });
        On(&Self::brushClicked, [this] { controller_->RequestToothbrushDetail(Current()); });
        On(&Self::detailsClicked, [this] { controller_->RequestDetailsScreen(Current()); });

        Find<ProfileListPresenter>()->OnProfileClicked().Subscribe(
            Life(), [this](const ProfilePtr& profile) { Select(profile); });
        // The subscription delivers the current profile at once, so this line also draws the
        // screen for the first time.
        profiles_->CurrentProfile().Subscribe(Life(), [this](const ProfilePtr& profile) { Show(profile); });

        const auto& all = profiles_->Profiles();
        // With three children of whom the second is current, this gives 1. If the current one is
        // not in the list, the search stops at its end and the result is 3.
        centredCard.Set(static_cast<int>(std::ranges::find(all, Current()) - all.begin()));
        ProposeReminders();
    }

    ProfilePtr Current() const { return profiles_->CurrentProfile().Value(); }

    /// Choosing the same child again shows the brushings that a sync has brought since.
    void Select(const ProfilePtr& profile) {
        // Setting a reactive property to the value it already holds notifies nobody, so the
        // current child has to be redrawn directly.
        if (profile == Current())
            Show(profile);
        else
            profiles_->CurrentProfile().Set(profile);
    }

    void Show(const ProfilePtr& profile) {
        // Has to come first. Otherwise the previous child's subscriptions would go on writing to
        // the shared controls, and a change of a control would be stored for that child too.
        showing_.Clear();
        hasProfile.Set(profile != nullptr);
        profileDetailGenerator()->CreateDailyCheckupSummaries(profile);
        // Without a child, the generator above has still been told, but the brush and the settings
        // keep what they last showed and nothing is subscribed.
        if (!profile)
            return;
        ShowSettings(profile);
        // Runs at once and again after each replacement. The state is worked out from the time at
        // that moment, so the mere passing of time does not refresh the icon.
        profile->LastBrushReplacement().Subscribe(showing_, [this, profile] {
            const auto state = BrushStateMap(Vantrel::CheckProfileBrushSate(*profile, false, clock_->Now()));
            toothBrushIcon.Set(state.sprite);
            toothBrushTextId.Set(state.localizedId);
        });
    }

    /// The controls follow the profile, which a sync may change; a control that differs from it has been changed.
    void ShowSettings(const ProfilePtr& profile) {
        // The profile must reach the controls before the controls are listened to. In the other
        // order, a stepper still at 120 from the previous child would count as an edit of a child
        // whose goal is 180, and would be stored.
        profile->BrushingDuration().Subscribe(showing_, [this](int seconds) { brushDuration()->SetValue(seconds); });
        profile->PauseToSpit().Subscribe(showing_, [this](bool pause) { spitRadioButton()->SetValue(pause); });
        // Each control sends its own new value with the other setting as the profile has it, so
        // one edit changes one setting.
        brushDuration()->Duration().Subscribe(
            showing_, [this, profile](int seconds) { Edit(*profile, seconds, profile->PauseToSpit().Value()); });
        spitRadioButton()->State().Subscribe(
            showing_, [this, profile](bool pause) { Edit(*profile, profile->BrushingDuration().Value(), pause); });
    }

    /// An edit that the phone could not keep is undone on screen too, and the popup says why.
    void Edit(Vantrel::IProfile& profile, int seconds, bool pause) {
        // Stops the echo. A step from 180 to 190 differs from the profile and goes on; once the
        // profile holds 190 and sets the stepper to it, both agree and nothing more is sent. The
        // undo below ends here in the same way.
        if (seconds == profile.BrushingDuration().Value() && pause == profile.PauseToSpit().Value())
            return;
        // Reads the profile when the error arrives, so the controls return to what it holds then,
        // not to a copy taken before the edit.
        const auto undo = [this, &profile](const rx::Error&) {
            brushDuration()->SetValue(profile.BrushingDuration().Value());
            spitRadioButton()->SetValue(profile.PauseToSpit().Value());
        };
        storage_->Keeps(this, FamilyChange::BrushingGoal, [&] {
            // The undo sits before the popup in the chain, so the controls are put back first. The
            // subscription uses the screen's lifetime and not `showing_`, because choosing another
            // child must not drop an edit that is under way.
            CatchErrorAndShowPopup(controller_->EditProfile(profile, seconds, pause).DoOnError(undo), *popups_, this)
                .Subscribe(Life(), [] {});
        });
    }

    void ProposeReminders() {
        // The previous screen may be absent, hence the test before it is read. Only an arrival
        // from the math challenge counts, so coming back from another dashboard screen does not
        // bring the proposal up again.
        const bool fromGate = previousScreen_ && *previousScreen_ == ParentalDashboardScreens::MathChallenge;
        if (!fromGate || !proposalToggle_->Enabled() || reminders_->IsAnyDailyReminderActive().Value())
            return;
        using enum ParentalDashboardAnalyticsEvent;
        popups_
            ->Create<Vantrel::DoubleChoicePopup>("dashboard/profiles/RemindersProposal.qml", this, {},
                                                 logger_->GetEvent(ScreenEngagement_CloseRemindersNotificationPopup))
            .SetPrimary([this] { controller_->RequestRemindersScreen(); });
    }

    engine::Injected<Vantrel::IProfileFacade> profiles_{this};
    engine::Injected<Vantrel::IRemindersFacade> reminders_{this};
    engine::Injected<Vantrel::BetaTestToggle> betaTestToggle_{this};
    engine::Injected<Vantrel::RemindersNotificationToggle> proposalToggle_{this};
    engine::MaybeInjected<ParentalDashboardScreens> previousScreen_{this};
    engine::Injected<IPopupFactory> popups_{this};
    engine::Injected<DashboardLogger> logger_{this};
    engine::Injected<engine::Clock> clock_{this};
    engine::Injected<StorageFullNotice> storage_{this};
    rx::Lifetime showing_;
};

ZORBEL_QML_TYPE(DetailedProfileListScreenPresenter);

} // namespace Zorbel::Dashboard

#include "DetailedProfileListScreen.moc"
