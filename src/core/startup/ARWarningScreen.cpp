/*
 * Shows the safety warning once the backend has reported, and clears the startup condition when
 * the player accepts it. On a build for China without a connected account the terms popup is
 * opened as well, and its secondary choice quits the application.
 */
#include "core/startup/ARWarningScreen.h"

#include "core/popups/PopupFactory.h"
#include "core/startup/BackendStartedCondition.h"
#include "core/variants/Flavours.h"
#include "platform/host/Application.h"

namespace Zorbel {

ZORBEL_QML_TYPE(ARWarningCondition);

void ARWarningCondition::Created() {
    Follow(acknowledged, IsSatisfied());
    // Tests presence, then value: a reload bound with false still has to show the warning.
    if (isDownloadRetry_ && *isDownloadRetry_)
        return ClearCondition();
    backend_->OnBackendStarted().Subscribe(Life(), [this](bool accountConnected) { ShowWarning(accountConnected); });
}

void ARWarningCondition::ShowWarning(bool accountConnected) {
    analytics_->LogScreen("Startup_ARWarning");
    applicationName.Set(flavour_->Flavour().applicationName);
    splashScreen_->HideSplashScreen();
    On(&ARWarningCondition::okClicked, [this] {
        analytics_->LogEvent(StartupAnalyticsEvent::ScreenEngagement_ArWarningValidation);
        ClearCondition();
    });
    if (flavourToggle_->IsChinaBuild() && !accountConnected) {
        popups_->Create<Vantrel::DoubleChoicePopup>("core/startup/TermsPopup.qml", this).SetSecondary([this] {
            application_->Quit();
        });
    }
}

} // namespace Zorbel
