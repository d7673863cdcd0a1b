/*
 * Shows one recent brushing of a child on the jaw and lets the parent step through the others.
 * Install binds a navigation controller that holds the child, then a list controller filled with
 * the checkups within kHistorySpan and started at the QDateTime found in the container. The
 * presenter follows the list's streams and turns button signals into requests, so a tap moves the
 * list and the list then changes the screen. Both controllers sit behind decorators that log what
 * the parent does before passing it on.
 */
#include "dashboard/checkup/CheckupComponent.h"
#include "dashboard/checkup/CheckupListController.h"
#include "dashboard/checkup/CheckupRetrievers.h"
#include "dashboard/shell/ScreenController.h"
#include "dashboard/shell/ScreenPresenter.h"
#include "ui/profiles/ProfilePresenter.h"

namespace Zorbel::Dashboard {

class IJawCheckupScreenController : public IParentalDashboardScreenController {
public:
    virtual Vantrel::ProfilePtr SelectedProfile() const = 0;
    virtual void GoBackToDetail() = 0;
};

namespace {

using enum ParentalDashboardAnalyticsEvent;

class JawCheckupScreenController final : public ParentalDashboardScreenController<IJawCheckupScreenController> {
public:
    JawCheckupScreenController(DashboardStateMachine& machine, Vantrel::ProfilePtr profile)
        : ParentalDashboardScreenController(machine), profile_(std::move(profile)) {}

    Vantrel::ProfilePtr SelectedProfile() const override { return profile_; }
    // The child travels with the event, so that the screen it leads to can be opened for the same
    // one.
    void GoBackToDetail() override { Send(Event::Back, Handover{.profile = profile_}); }

private:
    Vantrel::ProfilePtr profile_;
};

class JawCheckupScreenAnalyticsDecorator final : public ScreenAnalyticsDecorator<IJawCheckupScreenController> {
public:
    using ScreenAnalyticsDecorator::ScreenAnalyticsDecorator;

    Vantrel::ProfilePtr SelectedProfile() const override { return controller_.SelectedProfile(); }
    void GoBackToDetail() override { Logged(ScreenEngagement_GoBackToProfileDetail).GoBackToDetail(); }
};

class CheckupListAnalyticsDecorator final : public ICheckupListController {
public:
    CheckupListAnalyticsDecorator(ICheckupListController& controller, DashboardLogger& logger)
        : controller_(controller), logger_(logger) {}

    // The streams pass through unlogged, since reading them is not an action of the parent.
    rx::Observable<Vantrel::Checkup> CurrentCheckup() const override { return controller_.CurrentCheckup(); }
    rx::Observable<bool> IsLast() const override { return controller_.IsLast(); }
    rx::Observable<bool> IsFirst() const override { return controller_.IsFirst(); }
    void RequestNextBrushing() override {
        // Logged before the list decides whether it can move, so a request made at the end of the
        // list is counted as well.
        logger_.LogEvent(ScreenEngagement_GoToNextBrushing);
        controller_.RequestNextBrushing();
    }
    void RequestPreviousBrushing() override {
        logger_.LogEvent(ScreenEngagement_GoToPreviousBrushing);
        controller_.RequestPreviousBrushing();
    }

private:
    ICheckupListController& controller_;
    DashboardLogger& logger_;
};

void CheckupListInstaller(di::Container& container) {
    CheckupInstaller(container);
    // Runs against the screen's container, where the child and the starting time must be bound.
    // The span is the same 30 days that the day cards use, so a brushing 29 days old with a line
    // there is in this list too. If the time matches no checkup, the list starts at the newest.
    container.BindFactory<ICheckupListController>([](di::Container& screen) {
        return std::make_unique<CheckupListController>(
            screen.Resolve<ICheckupRetriever>().GetCheckupsFor(screen.Resolve<Vantrel::IProfile>(), kHistorySpan),
            screen.Resolve<QDateTime>());
    });
    container.Decorate<ICheckupListController, CheckupListAnalyticsDecorator>();
}

} // namespace

/// One brushing at a time on the jaw, with buttons to the newer and the older one.
class JawCheckupScreenPresenter : public ParentalDashboardScreenPresenter<IJawCheckupScreenController> {
    Q_OBJECT
    ZORBEL_PROPERTY(Zorbel::ProfilePresenter*, profile)
    ZORBEL_PROPERTY(Zorbel::Dashboard::CheckupComponent*, checkup)
    ZORBEL_PROPERTY(bool, isFirst)
    ZORBEL_PROPERTY(bool, isLast)

Q_SIGNALS:
    void nextBrushingClicked();
    void previousBrushingClicked();

private:
    void Install(di::Container& container) override {
        InstallController<JawCheckupScreenController, JawCheckupScreenAnalyticsDecorator>(container);
        CheckupListInstaller(container);
    }

    void SetupNavigationTrigger() override {
        profile()->Present(controller_->SelectedProfile());
        list_->CurrentCheckup().Subscribe(Life(), [this](const Vantrel::Checkup& shown) { checkup()->Present(shown); });
        // First means newest, as the checkups come newest first. With brushings on 1 and 2 March,
        // isFirst is true for 2 March and isLast for 1 March. With none at all, both are true.
        Follow(isFirst, list_->IsFirst());
        Follow(isLast, list_->IsLast());

        On(&DashboardScreen::backClicked, [this] { controller_->GoBackToDetail(); });
        On(&JawCheckupScreenPresenter::nextBrushingClicked, [this] { list_->RequestNextBrushing(); });
        On(&JawCheckupScreenPresenter::previousBrushingClicked, [this] { list_->RequestPreviousBrushing(); });
    }

    engine::Injected<ICheckupListController> list_{this};
};
ZORBEL_QML_TYPE(JawCheckupScreenPresenter);

} // namespace Zorbel::Dashboard

#include "JawCheckupScreen.moc"
