/*
 * Picks a popup for a failed request and wires its buttons. Sign-up and login failures first look
 * for the refusals that are better answered by moving to another screen, and leave the rest to the
 * general case. That one tries causes from the device and the network before it asks what the
 * backend refused. Nearly all paths end in one helper that creates the popup for the owning screen
 * and attaches the action and the analytics events.
 */
#include "onboarding/account/ErrorPopupHandler.h"

#include "core/popups/PopupFactory.h"
#include "ui/errors/ErrorPopups.h"

namespace Zorbel::Onboarding {
namespace {

using enum OnboardingAnalyticsEvent;
using enum Vantrel::ConnectionErrorID;

// An error that is no refusal from the backend counts as UnknownError, so callers can compare IDs
// without checking the type first.
Vantrel::ConnectionErrorID ErrorID(const rx::Error& error) {
    const auto* refusal = rx::ErrorAs<Vantrel::ConnectionErrorException>(error);
    return refusal ? refusal->ErrorID() : UnknownError;
}

/// The popup for a refusal that the parent can do something about; null for any other error.
const char* RefusalPopupFor(Vantrel::ConnectionErrorID errorID) {
    // Null sends ShowFailure on to the general popup. The sign-up and login paths use the result
    // unchecked, which holds because they ask only for IDs that have a case here.
    switch (errorID) {
    case EmailAlreadyExists:
    case SMSAccountAlreadyExists: return "onboarding/account/AccountExistsPopup.qml";
    case NoAccountRegistered:
    case AccountIsNotValid: return "onboarding/account/AccountNotFoundPopup.qml";
    case InvalidMagicLink: return "onboarding/account/InvalidLinkPopup.qml";
    case ExpiredMagicLink: return "onboarding/account/ExpiredLinkPopup.qml";
    // A password is a six-digit code too, so it shares its popup with the SMS code.
    case WrongOrMissingPassword:
    case WrongPassword:
    case InvalidSMSCode: return "onboarding/account/WrongCodePopup.qml";
    case InvalidPhoneNumber: return "onboarding/account/WrongNumberPopup.qml";
    case TooManyAttempts: return "onboarding/account/LockedOutPopup.qml";
    default: return nullptr;
    }
}

/// The minutes, begun ones included, that a lock-out has left; one at least.
qint64 MinutesToWait(const rx::Error& error) {
    // The cast is not checked for null: call this only once ErrorID has given TooManyAttempts,
    // which proves the type. Rounding up makes 61 seconds 2 minutes.
    const auto left =
        std::chrono::ceil<std::chrono::minutes>(rx::ErrorAs<Vantrel::ConnectionErrorException>(error)->RetryAfter());
    return std::max<qint64>(left.count(), 1);
}

} // namespace

void ErrorPopupHandler::ShowFailure(const rx::Error& error, Action action, Event event) {
    if (DeviceFaultPopup(error))
        ErrorPopup{.primaryAction = std::move(action)}.Show(popups_, owner_, error);
    else if (Vantrel::WentUnanswered(error))
        ShowTimeoutErrorPopup(std::move(action));
    else if (rx::ErrorAs<Vantrel::NetworkUnreachableException>(error))
        ShowNetworkUnreachablePopup(std::move(action));
    else if (const char* refusal = RefusalPopupFor(ErrorID(error))) {
        // The popup is kept by reference because the lock-out text has a placeholder for the
        // minutes, filled in after creation.
        auto& popup = ShowErrorPopup(refusal, std::move(action), event);
        if (ErrorID(error) == TooManyAttempts)
            popup.SetReplacements({MinutesToWait(error)});
    } else
        ShowErrorPopup(ErrorPopupFor(error), std::move(action), event);
}

void ErrorPopupHandler::ShowSignUpFailure(const rx::Error& error, bool codeMayBeSpent) {
    const auto errorID = ErrorID(error);
    if (errorID == EmailAlreadyExists || errorID == SMSAccountAlreadyExists)
        OfferLogin(RefusalPopupFor(errorID));
    else if (errorID == InvalidSMSCode && codeMayBeSpent)
        OfferLogin("onboarding/account/AccountMayExistPopup.qml");
    else
        ShowFailure(error);
}

void ErrorPopupHandler::OfferLogin(const engine::Blueprint& blueprint) {
    // The opening is logged here, while the two events passed below belong to the popup's buttons.
    analytics_.LogEvent(PopupEngagement_OpenExistingUserId);
    // The button's action captures this handler, which must therefore outlive the popup.
    ShowErrorPopup(
        blueprint, [this] { screens_.ForceEvent(OnboardingEvents::GoToLogin); },
        ScreenEngagement_GoToSignupAfterExistingUserId, PopupDisengagement_CloseExistingUserId);
}

void ErrorPopupHandler::ShowLoginFailure(const rx::Error& error) {
    const auto errorID = ErrorID(error);
    // Errors other than refusals arrive here as UnknownError and so take the general path as well.
    if (errorID != NoAccountRegistered && errorID != AccountIsNotValid)
        return ShowFailure(error);
    analytics_.LogEvent(PopupEngagement_OpenNonexistentUserId);
    ShowErrorPopup(
        RefusalPopupFor(errorID), [this] { screens_.ForceEvent(OnboardingEvents::GoBackToWelcome); },
        ScreenEngagement_GoToGetStartedAfterInvalidUserId, PopupDisengagement_CloseInvalidUserId);
}

void ErrorPopupHandler::ShowTimeoutErrorPopup(Action action) {
    ShowErrorPopup("onboarding/account/TimeoutErrorPopup.qml", std::move(action));
}

void ErrorPopupHandler::ShowNetworkUnreachablePopup(Action action) {
    ShowErrorPopup("ui/errors/NetworkErrorPopup.qml", std::move(action));
}

// The blueprint's root decides the wiring and must be a double-choice or a single-choice popup;
// for anything else the reference cast throws std::bad_cast. Passing a secondaryEvent marks the
// second button as a real alternative, which then gets an empty action: closing the offer to log
// in, for instance, does not change the screen.
Vantrel::Popup& ErrorPopupHandler::ShowErrorPopup(const engine::Blueprint& blueprint, Action action, Event primaryEvent,
                                                  Event secondaryEvent) {
    // An event left out becomes nullopt, so the popup is created without one for that button.
    const auto record = [this](Event event) { return event ? analytics_.GetEvent(*event) : std::nullopt; };
    auto& popup = popups_.Create<Vantrel::Popup>(blueprint, owner_, record(primaryEvent), record(secondaryEvent));
    // A caller that knows of no choice gets its action run whichever way the popup is closed.
    if (auto* choice = dynamic_cast<Vantrel::DoubleChoicePopup*>(&popup))
        choice->Setup(action, secondaryEvent ? Action() : action);
    else
        dynamic_cast<Vantrel::SingleChoicePopup&>(popup).Setup(std::move(action));
    return popup;
}

} // namespace Zorbel::Onboarding
