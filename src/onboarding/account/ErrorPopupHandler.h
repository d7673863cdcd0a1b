#pragma once

#include "backend/transport/http/BackendExceptions.h"
#include "onboarding/flow/OnboardingAnalytics.h"
#include "onboarding/flow/OnboardingNavigation.h"

namespace engine {
class Blueprint;
class Node;
} // namespace engine
namespace Zorbel {
class IPopupFactory;
}
namespace Vantrel {
class Popup;
}

namespace Zorbel::Onboarding {

/// Tells the parent why a request has failed. Every failure gets a popup, which goes with the screen that owns it.
class ErrorPopupHandler {
public:
    using Action = std::function<void()>;
    using Event = std::optional<OnboardingAnalyticsEvent>;

    ErrorPopupHandler(engine::Node* owner, IPopupFactory& popups, OnboardingAnalytics& analytics,
                      OnboardingStateMachine& screens)
        : owner_(owner), popups_(popups), analytics_(analytics), screens_(screens) {}

    /// The popup for an error of any kind: that the server took too long where a request left and no answer came (it
    /// may have been carried out), no connection where the device is offline, a refusal's own popup, and that
    /// something went wrong for anything else, the backend's error pages included. Its button runs `action`, and logs
    /// `event` unless the network was at fault.
    void ShowFailure(const rx::Error& error, Action action = {}, Event event = {});
    /// The same, but where the account exists already it offers to log in. So it does when a code is refused that an
    /// earlier request without answer may have spent in making the account.
    void ShowSignUpFailure(const rx::Error& error, bool codeMayBeSpent = false);
    /// The same, but where there is no such account it offers to sign up.
    void ShowLoginFailure(const rx::Error& error);
    void ShowTimeoutErrorPopup(Action action = {});
    void ShowNetworkUnreachablePopup(Action action = {});

private:
    void OfferLogin(const engine::Blueprint& blueprint);
    Vantrel::Popup& ShowErrorPopup(const engine::Blueprint& blueprint, Action action, Event primaryEvent = {},
                                   Event secondaryEvent = {});

    engine::Node* owner_;
    IPopupFactory& popups_;
    OnboardingAnalytics& analytics_;
    OnboardingStateMachine& screens_;
};

} // namespace Zorbel::Onboarding
