/*
 * Declares the startup step that stays unsatisfied until the safety warning is acknowledged,
 * together with the properties and the signal that tie it to its screen.
 */
#pragma once

#include "core/startup/StartupAnalytics.h"
#include "core/startup/StartupCondition.h"
#include "platform/engine/nodes/Node.h"

namespace host {
class IApplication;
class ISplashScreen;
} // namespace host
namespace Vantrel {
class AppFlavourToggle;
}

namespace Zorbel {

class BackendStartedCondition;
class GlobalFlavourProvider;
class IPopupFactory;

/// The safety warning of every launch, which takes the splash screen's place and waits for an OK.
class ARWarningCondition : public engine::Node, public StartupCondition {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, applicationName)
    ZORBEL_PROPERTY(bool, acknowledged)

Q_SIGNALS:
    void okClicked();

private:
    void Created() override;
    // Runs on the backend's report and connects the OK, so an OK before that has no effect.
    void ShowWarning(bool accountConnected);

    // Bound when the scene was reloaded to retry a download: true if the warning had been
    // acknowledged by then. Absent and false both lead to the warning.
    engine::MaybeInjected<bool> isDownloadRetry_{this, Startup::InjectionID::ReloadStatus};
    engine::Injected<BackendStartedCondition> backend_{this};
    engine::Injected<Vantrel::AppFlavourToggle> flavourToggle_{this};
    engine::Injected<GlobalFlavourProvider> flavour_{this};
    engine::Injected<host::ISplashScreen> splashScreen_{this};
    engine::Injected<host::IApplication> application_{this};
    engine::Injected<IPopupFactory> popups_{this};
    engine::Injected<StartupAnalytics> analytics_{this};
};

} // namespace Zorbel
