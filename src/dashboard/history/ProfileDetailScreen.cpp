/*
 * Shows one child with their recent day cards and leads on to a checkup, to the profile's edition
 * or back to the profiles. The controller holds the child it was opened for and sends it along
 * with each forward event. Taps on the edit and back buttons arrive through the presenter, whereas
 * the lines of the day cards find the controller in the container and call it themselves.
 */
#include "dashboard/history/IProfileDetailController.h"
#include "dashboard/history/ProfileDetailGenerator.h"
#include "dashboard/shell/ScreenPresenter.h"
#include "ui/profiles/ProfilePresenter.h"

namespace Zorbel::Dashboard {
namespace {

using enum ParentalDashboardAnalyticsEvent;

class ProfileDetailScreenController final : public ParentalDashboardScreenController<IProfileDetailController> {
public:
    ProfileDetailScreenController(DashboardStateMachine& machine, Vantrel::ProfilePtr selectedProfile)
        : ParentalDashboardScreenController(machine), profile_(std::move(selectedProfile)) {}

    Vantrel::ProfilePtr SelectedProfile() const override { return profile_; }
    void RequestSummaryScreen(const QDateTime& brushingDate) override {
        // The time picks out the brushing for the checkup browser, which starts at the checkup of
        // that very instant. The profile tells it whose brushings to fetch.
        Send(Event::Next, Handover{.profile = profile_, .brushingDate = brushingDate});
    }
    void RequestProfileEditionScreen() override { Send(Event::EditProfile, Handover{.profile = profile_}); }

private:
    Vantrel::ProfilePtr profile_;
};

// Every way out is logged here, including those that the day card lines ask for, as they are
// handed the decorated controller.
class ProfileDetailAnalyticsDecorator final : public ScreenAnalyticsDecorator<IProfileDetailController> {
public:
    using ScreenAnalyticsDecorator::ScreenAnalyticsDecorator;

    Vantrel::ProfilePtr SelectedProfile() const override { return controller_.SelectedProfile(); }
    void RequestSummaryScreen(const QDateTime& brushingDate) override {
        Logged(ScreenEngagement_GoToCheckup).RequestSummaryScreen(brushingDate);
    }
    void RequestProfileEditionScreen() override {
        Logged(ScreenEngagement_GoToProfileEdition).RequestProfileEditionScreen();
    }
    // Overrides the general step back in order to log it under this screen's own event.
    void RequestPreviousScreen() override { Logged(ScreenEngagement_GoBackToProfiles).RequestPreviousScreen(); }
};

} // namespace

/// A child's card above their day cards.
class ProfileDetailScreenPresenter : public ParentalDashboardScreenPresenter<IProfileDetailController> {
    Q_OBJECT
    ZORBEL_PROPERTY(Zorbel::ProfilePresenter*, profile)
    ZORBEL_PROPERTY(Zorbel::Dashboard::ProfileDetailGenerator*, profileDetailGenerator)

Q_SIGNALS:
    void editClicked();

private:
    void Install(di::Container& container) override {
        InstallController<ProfileDetailScreenController, ProfileDetailAnalyticsDecorator>(container);
    }

    void SetupNavigationTrigger() override {
        profile()->Present(controller_->SelectedProfile());
        // Returns before the cards are there: empty is set at once, and the cards follow over the
        // next frames.
        profileDetailGenerator()->CreateDailyCheckupSummaries(controller_->SelectedProfile());
        On(&DashboardScreen::backClicked, [this] { controller_->RequestPreviousScreen(); });
        On(&ProfileDetailScreenPresenter::editClicked, [this] { controller_->RequestProfileEditionScreen(); });
    }
};
ZORBEL_QML_TYPE(ProfileDetailScreenPresenter);

} // namespace Zorbel::Dashboard

#include "ProfileDetailScreen.moc"
