/*
 * Offers a few developer options on a dashboard screen whose only navigation is back. The
 * presenter sends the back click through its controller, which requests the previous screen.
 */
#include "dashboard/shell/ScreenController.h"
#include "dashboard/shell/ScreenPresenter.h"
#include "devtools/options/ToggleOptions.h"

namespace Zorbel::Dashboard {

class IBetaTestScreenController : public IParentalDashboardScreenController {
public:
    virtual void RequestBackToProfileList() = 0;
};

namespace {

class BetaTestScreenController final : public ParentalDashboardScreenController<IBetaTestScreenController> {
public:
    using ParentalDashboardScreenController::ParentalDashboardScreenController;
    void RequestBackToProfileList() override { RequestPreviousScreen(); }
};

} // namespace

/// The few developer options that testing families may try.
class BetaTestScreenPresenter : public ParentalDashboardScreenPresenter<IBetaTestScreenController> {
    Q_OBJECT

    void Install(di::Container& container) override {
        // Only a controller is given here, with no analytics decorator around it.
        InstallController<BetaTestScreenController>(container);
        // This list decides which options the screen's container binds. Another option for
        // families has to be added here, and the rest of the developer options stay out.
        DevTools::BindOptions<DevTools::PositioningTipsOption, DevTools::BrushAlertThresholdOption,
                              DevTools::BrushingTipsDurationOption>(container);
    }

    void SetupNavigationTrigger() override {
        On(&DashboardScreen::backClicked, [this] { controller_->RequestBackToProfileList(); });
    }
};
ZORBEL_QML_TYPE(BetaTestScreenPresenter);

} // namespace Zorbel::Dashboard

#include "BetaTestScreen.moc"
