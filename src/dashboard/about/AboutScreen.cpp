/*
 * Shows the application's name and turns two clicks into controller calls. The presenter talks
 * only to the interface, behind which a decorator pairs each call with an analytics event and the
 * controller does the work: it requests the previous screen, or hands a web address to the
 * launcher.
 */
#include "core/variants/Flavours.h"
#include "dashboard/shell/ScreenController.h"
#include "dashboard/shell/ScreenPresenter.h"
#include "platform/host/Links.h"
#include "platform/host/Settings.h"

namespace Zorbel::Dashboard {

class IAboutScreenController : public IParentalDashboardScreenController {
public:
    virtual void GoBackToSettings() = 0;
    virtual void GoToVantrelWebsite() = 0;
};

namespace {

using enum ParentalDashboardAnalyticsEvent;

class AboutScreenController final : public ParentalDashboardScreenController<IAboutScreenController> {
public:
    // The launcher and settings are held by reference, so both must outlive the controller.
    AboutScreenController(DashboardStateMachine& machine, host::ILauncher& launcher, const host::Settings& settings)
        : ParentalDashboardScreenController(machine), launcher_(launcher), settings_(settings) {}

    void GoBackToSettings() override { RequestPreviousScreen(); }
    // The address is looked up on each click, not kept from construction.
    void GoToVantrelWebsite() override { launcher_.OpenUrl(settings_.Get("links.maker")); }

private:
    host::ILauncher& launcher_;
    const host::Settings& settings_;
};

// Each override names its own event and forwards to the method of the same name, so a new
// interface method needs an override here too.
class AboutScreenAnalyticsDecorator final : public ScreenAnalyticsDecorator<IAboutScreenController> {
public:
    using ScreenAnalyticsDecorator::ScreenAnalyticsDecorator;
    void GoBackToSettings() override { Logged(ScreenEngagement_GoBackToSettings).GoBackToSettings(); }
    void GoToVantrelWebsite() override { Logged(ScreenEngagement_GoToVantrelWebsite).GoToVantrelWebsite(); }
};

} // namespace

/// What the game is, and who made it.
class AboutScreenPresenter : public ParentalDashboardScreenPresenter<IAboutScreenController> {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, applicationName)

Q_SIGNALS:
    void poweredByVantrelClicked();

private:
    void Install(di::Container& container) override {
        InstallController<AboutScreenController, AboutScreenAnalyticsDecorator>(container);
    }

    void SetupNavigationTrigger() override {
        // The name is copied once during setup; a later change of flavour would not reach this
        // property by itself.
        applicationName.Set(flavourProvider_->Flavour().applicationName);
        On(&DashboardScreen::backClicked, [this] { controller_->GoBackToSettings(); });
        On(&AboutScreenPresenter::poweredByVantrelClicked, [this] { controller_->GoToVantrelWebsite(); });
    }

    engine::Injected<GlobalFlavourProvider> flavourProvider_{this};
};
ZORBEL_QML_TYPE(AboutScreenPresenter);

} // namespace Zorbel::Dashboard

#include "AboutScreen.moc"
