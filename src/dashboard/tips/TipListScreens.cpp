/*
 * Shows a list of tips and a single tip, and carries the chosen TipList from screen to screen. The
 * list is bound into the container of the screen being opened, so every event between the two
 * screens has to hand it over again. Presenters pass clicks to the analytics decorator, which logs
 * and then forwards to the controller that sends the event.
 */
#include "dashboard/shell/ScreenController.h"
#include "dashboard/shell/ScreenPresenter.h"
#include "ui/tips/Tips.h"

namespace Zorbel::Dashboard {

// Joins the dashboard's navigation with the tip list interface from the shared tips code, which
// contributes RequestDetailScreen.
class IParentalDashboardTipListScreenController : public IParentalDashboardScreenController,
                                                  public ITipListScreenController {};

class ITipDetailScreenController : public IParentalDashboardScreenController {};

namespace {

using enum ParentalDashboardAnalyticsEvent;

// Tells the tip's name apart from other strings in the container. The binding and the injected
// field must use the same id.
constexpr char kTipName[] = "TipName";

class TipListScreenController final
    : public ParentalDashboardScreenController<IParentalDashboardTipListScreenController> {
public:
    TipListScreenController(DashboardStateMachine& machine, const TipList& tipList)
        : ParentalDashboardScreenController(machine), tipList_(tipList) {}

    void RequestDetailScreen(const QString& tipName) override {
        // The name and the list are captured as copies, so the bindings for the next screen do not
        // refer back to anything owned by this one.
        Send(Event::Next, [tipName, tipList = tipList_](di::Container& screen) {
            screen.BindValue(tipName).WithId(kTipName);
            screen.BindValue(tipList);
        });
    }

private:
    const TipList& tipList_;
};

class TipListScreenAnalyticsDecorator final
    : public ScreenAnalyticsDecorator<IParentalDashboardTipListScreenController> {
public:
    TipListScreenAnalyticsDecorator(IParentalDashboardTipListScreenController& controller, DashboardLogger& logger,
                                    const TipList& tipList)
        : ScreenAnalyticsDecorator(controller, logger), tipList_(tipList) {}

    // For a tip called X in the list of type HTP, the event gets the suffix _X and the screen is
    // logged as HTP_X. Logging comes first, before the request can change the screen.
    void RequestDetailScreen(const QString& tipName) override {
        logger_.LogEventWithSuffix(ScreenEngagement_GoToTipDetail, "_" + tipName);
        logger_.LogScreen(tipList_.tipType + "_" + tipName);
        controller_.RequestDetailScreen(tipName);
    }
    void RequestPreviousScreen() override { Logged(ScreenEngagement_GoBackToTipSelection).RequestPreviousScreen(); }

private:
    const TipList& tipList_;
};

class TipDetailScreenController final : public ParentalDashboardScreenController<ITipDetailScreenController> {
public:
    TipDetailScreenController(DashboardStateMachine& machine, const TipList& tipList)
        : ParentalDashboardScreenController(machine), tipList_(tipList) {}

    // Replaces the plain Back of the base, because the list screen needs its list again. Without
    // this binding it would fall back on the troubleshooting list, even for a reader who came from
    // the how-to-play tips.
    void RequestPreviousScreen() override {
        Send(Event::Back, [tipList = tipList_](di::Container& screen) { screen.BindValue(tipList); });
    }

private:
    const TipList& tipList_;
};

class TipDetailScreenAnalyticsDecorator final : public ScreenAnalyticsDecorator<ITipDetailScreenController> {
public:
    TipDetailScreenAnalyticsDecorator(ITipDetailScreenController& controller, DashboardLogger& logger,
                                      const TipList& tipList)
        : ScreenAnalyticsDecorator(controller, logger), tipList_(tipList) {}

    // The event depends on the list being returned to. A list of another type goes back without an
    // event, so a new type needs a branch here.
    void RequestPreviousScreen() override {
        if (tipList_.tipType == "HTP")
            logger_.LogEvent(ScreenEngagement_GoBackToHowToPlay);
        else if (tipList_.tipType == "Tips")
            logger_.LogEvent(ScreenEngagement_GoBackToTroubleshoot);
        controller_.RequestPreviousScreen();
    }

private:
    const TipList& tipList_;
};

} // namespace

/// The tips of one list, as a grid of buttons.
class TipListScreenPresenter : public ParentalDashboardScreenPresenter<IParentalDashboardTipListScreenController> {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, titleTextId)
    ZORBEL_PROPERTY(QStringList, tips)

    void Install(di::Container& container) override {
        // A default for a screen opened without a list; one handed over by the previous screen is
        // kept.
        container.BindValue(TroubleshootTipList()).IfNotBound();
        InstallController<TipListScreenController>(container);
        // Bound here and not through InstallController, whose decorators get no further interface.
        // Code that asks for ITipListScreenController thus gets the decorated controller, and its
        // taps are logged too.
        container.Decorate<IParentalDashboardTipListScreenController, TipListScreenAnalyticsDecorator>()
            .As<ITipListScreenController>();
    }

    void SetupNavigationTrigger() override {
        titleTextId.Set(tipList_->titleTextId);
        tips.Set(tipList_->tips);
        On(&DashboardScreen::backClicked, [this] { controller_->RequestPreviousScreen(); });
    }

    engine::Injected<TipList> tipList_{this};
};
ZORBEL_QML_TYPE(TipListScreenPresenter);

/// One tip in full, under the title of its list.
class TipDetailScreenPresenter : public ParentalDashboardScreenPresenter<ITipDetailScreenController> {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, titleTextId)
    ZORBEL_PROPERTY(QString, tipName)

    void Install(di::Container& container) override {
        InstallController<TipDetailScreenController, TipDetailScreenAnalyticsDecorator>(container);
    }

    void SetupNavigationTrigger() override {
        titleTextId.Set(tipList_->titleTextId);
        tipName.Set(*tipName_);
        On(&DashboardScreen::backClicked, [this] { controller_->RequestPreviousScreen(); });
    }

    // Comes from the binding made by the list screen's controller, not from a default as on the
    // list screen.
    engine::Injected<TipList> tipList_{this};
    engine::Injected<QString> tipName_{this, kTipName};
};
ZORBEL_QML_TYPE(TipDetailScreenPresenter);

} // namespace Zorbel::Dashboard

#include "TipListScreens.moc"
