#include "onboarding/account/ErrorPopupHandler.h"

#include "core/popups/PopupFactory.h"
#include "ui/errors/ErrorPopups.h"

namespace Zorbel::Onboarding {
namespace {

using enum OnboardingAnalyticsEvent;
using enum Vantrel::ConnectionErrorID;

Vantrel::ConnectionErrorID ErrorID(const rx::Error& error) {
    const auto* refusal = rx::ErrorAs<Vantrel::ConnectionErrorException>(error);
    return refusal ? refusal->ErrorID() : UnknownError;
}

const char* ErrorPopupFor(Vantrel::ConnectionErrorID errorID) {
    switch (errorID) {
    case EmailAlreadyExists:
    case SMSAccountAlreadyExists: return "onboarding/account/AccountExistsPopup.qml";
    case NoAccountRegistered:
    case AccountIsNotValid: return "onboarding/account/AccountNotFoundPopup.qml";
    case InvalidMagicLink: return "onboarding/account/InvalidLinkPopup.qml";
    case ExpiredMagicLink: return "onboarding/account/ExpiredLinkPopup.qml";
    case WrongOrMissingPassword:
    case WrongPassword:
    case InvalidSMSCode: return "onboarding/account/WrongCodePopup.qml";
    default: return "ui/errors/ErrorPopup.qml";
    }
}

} // namespace

void ErrorPopupHandler::ShowFailure(const rx::Error& error, Action action, Event event) {
    if (const char* deviceFault = DeviceFaultPopup(error))
        ErrorPopup{.blueprint = deviceFault, .primaryAction = std::move(action)}.Show(popups_, owner_);
    else if (rx::ErrorAs<Vantrel::NetworkUnreachableException>(error))
        ShowNetworkUnreachablePopup(std::move(action));
    else if (rx::ErrorAs<Vantrel::NetworkException>(error))
        ShowErrorPopup("onboarding/account/TimeoutErrorPopup.qml", std::move(action));
    else
        ShowErrorPopup(ErrorPopupFor(ErrorID(error)), std::move(action), event);
}

void ErrorPopupHandler::ShowSignUpFailure(const rx::Error& error) {
    const auto errorID = ErrorID(error);
    if (errorID != EmailAlreadyExists && errorID != SMSAccountAlreadyExists)
        return ShowFailure(error);
    analytics_.LogEvent(PopupEngagement_OpenExistingUserId);
    ShowErrorPopup(
        ErrorPopupFor(errorID), [this] { screens_.ForceEvent(OnboardingEvents::GoToLogin); },
        ScreenEngagement_GoToSignupAfterExistingUserId, PopupDisengagement_CloseExistingUserId);
}

void ErrorPopupHandler::ShowLoginFailure(const rx::Error& error) {
    const auto errorID = ErrorID(error);
    if (errorID != NoAccountRegistered && errorID != AccountIsNotValid)
        return ShowFailure(error);
    analytics_.LogEvent(PopupEngagement_OpenNonexistentUserId);
    ShowErrorPopup(
        ErrorPopupFor(errorID), [this] { screens_.ForceEvent(OnboardingEvents::GoBackToWelcome); },
        ScreenEngagement_GoToGetStartedAfterInvalidUserId, PopupDisengagement_CloseInvalidUserId);
}

void ErrorPopupHandler::ShowNetworkUnreachablePopup(Action action) {
    ShowErrorPopup("ui/errors/NetworkErrorPopup.qml", std::move(action));
}

void ErrorPopupHandler::ShowErrorPopup(const char* blueprint, Action action, Event primaryEvent, Event secondaryEvent) {
    const auto record = [this](Event event) { return event ? analytics_.GetEvent(*event) : std::nullopt; };
    auto& popup = popups_.Create<Vantrel::Popup>(blueprint, owner_, record(primaryEvent), record(secondaryEvent));
    // A caller that knows of no choice gets its action run whichever way the popup is closed.
    if (auto* choice = dynamic_cast<Vantrel::DoubleChoicePopup*>(&popup))
        choice->Setup(action, secondaryEvent ? Action() : action);
    else
        dynamic_cast<Vantrel::SingleChoicePopup&>(popup).Setup(std::move(action));
}

} // namespace Zorbel::Onboarding
