/*
 * Offers two ways to log in on one screen and ends the onboarding after either. A wait for the
 * magic link begins with the object and is held in login_; a password attempt takes its place
 * there, and a failure or a login the device did not keep leads back to the wait. Either login
 * runs into a sync, whose success forces the flow to complete. One gate, shared by logins and
 * sync, tells the form when it may send, and a decorator around the controller logs what the
 * family does.
 */
#include "onboarding/email/CheckYourInboxController.h"

#include "backend/session/IAccountConnectionService.h"
#include "core/sync/SyncService.h"
#include "onboarding/account/ErrorPopupHandler.h"
#include "onboarding/account/NewAccountSetup.h"
#include "onboarding/account/RequestGate.h"
#include "onboarding/flow/OnboardingControllerState.h"
#include "platform/rx/Subject.h"

namespace Zorbel::Onboarding {
namespace {

using enum OnboardingAnalyticsEvent;

class CheckYourInboxController : public ICheckYourInboxController {
public:
    CheckYourInboxController(Vantrel::IAccountConnectionService& connection, ISyncService& sync,
                             OnboardingStateMachine& screens, const OnboardingControllerState& state,
                             ErrorPopupHandler& errors, NewAccountSetup& setup)
        : connection_(connection), sync_(sync), screens_(screens), state_(state), errors_(errors), setup_(setup) {
        // Waiting for a link leaves the gate open, so that a password can be sent in the meantime.
        // It is this subscription that closes the gate once a link comes in.
        linkOpenings_ = connection_.WaitForMagicLinkLoggedIn().Subscribe([this] { gate_.Close(); });
        WaitForMagicLink();
    }

    QString Email() const override { return state_.email; }
    const rx::ReadOnlyReactiveProperty<bool>& CanRequest() const override { return gate_.CanRequest(); }
    rx::Observable<bool> IsLoggedIn() const override {
        return connection_.CurrentAccount().Select(
            [](const Vantrel::AccountPtr& account) { return account != nullptr; });
    }
    rx::Observable<> RequestError() const override { return requestError_; }

    rx::Observable<> RequestMagicLink() override {
        // Asking for another e-mail touches neither the gate nor login_, so the wait for a link
        // goes on. The form hears of a failure through requestError_ before the popup is
        // requested.
        return connection_.RequestMagicLink(state_.email).Catch<rx::Error>([this](const rx::Error& error) {
            requestError_.OnNext({});
            errors_.ShowFailure(error);
            return rx::Empty<rx::Unit>();
        });
    }

    void LoginWithTemporaryPassword(const QString& password) override {
        gate_.Close();
        // The password attempt has taken the place of the wait in login_. Without a new wait after
        // the failure, no login would be ready for a link that is opened later.
        const auto onFailure = [this](const rx::Error& error) {
            errors_.ShowFailure(error, [this] { WaitForMagicLink(); });
        };
        const auto login = setup_.LogIn([this, password](const NewAccountSetup::SetUp& setUp) {
            return connection_.LoginWithTemporaryPassword(state_.email, password, setUp);
        });
        login_ = gate_.Guard(OrWaitAgain(login), onFailure).Subscribe([this] { SynchroniseAfterLogin(); });
    }

    // Closing this popup does not try yet again, or a lasting failure would leave no way off the screen.
    void RetrySync() override {
        Synchronise([this](const rx::Error& error) { ShowSyncFailure(error); });
    }

    void GoBackToLogin() override {
        // If the flow refuses the step back, the family stays on this screen, so the running login
        // or wait and the account must stay untouched.
        if (!screens_.HandleEvent(OnboardingEvents::Back))
            return;
        login_ = {};
        if (const auto account = connection_.CurrentAccount().Value())
            account->Logout();
    }

private:
    void WaitForMagicLink() {
        const auto onFailure = [this](const rx::Error& error) {
            errors_.ShowFailure(
                error, [this] { WaitForMagicLink(); }, PopupError_Ok_InvalidMagicLink);
        };
        login_ = gate_.Guard(LinkLogin(), onFailure).Subscribe([this] { SynchroniseAfterLogin(); });
    }

    rx::Observable<> LinkLogin() {
        return OrWaitAgain(setup_.LogIn([this](const NewAccountSetup::SetUp& setUp) {
            return connection_.LoginWithMagicLink(state_.email, setUp);
        }));
    }

    /// A login that the device could not keep ends without an answer, once the family has been told: the screen then
    /// waits for the link again, and the next opening of one tries again.
    rx::Observable<> OrWaitAgain(const rx::Observable<>& login) {
        // Shared by both halves of the chain: the first sets it on a value, the second reads it
        // once the first has completed. An error skips the second half and reaches the caller's
        // Guard.
        const auto answered = std::make_shared<bool>(false);
        return login.Do([answered] { *answered = true; }).Concat(rx::Defer([this, answered] {
            // Concat goes on to this part after a successful login as well, so without the check a
            // new wait would start behind it.
            if (*answered)
                return rx::Empty<rx::Unit>();
            // Guard opens the gate only when the whole stream ends, and this one now goes on
            // waiting, so the gate has to be opened here.
            gate_.Open();
            // LinkLogin wraps its own login in OrWaitAgain, so two refused logins in a row lead to
            // a third wait. Only the Defer keeps this from recursing endlessly while the stream is
            // being built.
            return LinkLogin();
        }));
    }

    /// The sync leaves what it could not fetch to the next one. It fails only if the login has ended meanwhile, and
    /// then link and password are to be tried again.
    void SynchroniseAfterLogin() {
        Synchronise([this](const rx::Error& error) { ShowSyncFailure(error, [this] { WaitForMagicLink(); }); });
    }

    void Synchronise(std::function<void(const rx::Error&)> onFailure) {
        // A retry comes with the gate open, because Guard opened it when the last sync failed.
        // After a success it stays closed while the flow moves on.
        gate_.Close();
        syncing_ = gate_.Guard(sync_.SyncProgressAndBrushings(), std::move(onFailure)).Subscribe([this] {
            screens_.ForceEvent(OnboardingEvents::CompleteOnboarding);
        });
    }

    void ShowSyncFailure(const rx::Error& error, ErrorPopupHandler::Action action = {}) {
        errors_.ShowFailure(error, std::move(action), PopupError_Ok_ErrorSync);
    }

    Vantrel::IAccountConnectionService& connection_;
    ISyncService& sync_;
    OnboardingStateMachine& screens_;
    const OnboardingControllerState& state_;
    ErrorPopupHandler& errors_;
    NewAccountSetup& setup_;
    RequestGate gate_;
    rx::Subject<> requestError_;
    // The subscriptions are declared after the gate and the subject, so they are destroyed first
    // and their callbacks cannot reach a member that is gone.
    rx::Subscription linkOpenings_;
    /// By link or by password, never both at once.
    rx::Subscription login_;
    rx::Subscription syncing_;
};

// Logs a resend only when it has succeeded, as a failed one gives no value, but a password login
// as soon as it is asked for, whatever comes of it.
class CheckYourInboxAnalyticsDecorator : public ICheckYourInboxController {
public:
    CheckYourInboxAnalyticsDecorator(ICheckYourInboxController& controller, OnboardingAnalytics& analytics)
        : controller_(controller), analytics_(analytics) {}

    QString Email() const override { return controller_.Email(); }
    const rx::ReadOnlyReactiveProperty<bool>& CanRequest() const override { return controller_.CanRequest(); }
    rx::Observable<bool> IsLoggedIn() const override { return controller_.IsLoggedIn(); }
    rx::Observable<> RequestError() const override { return controller_.RequestError(); }
    rx::Observable<> RequestMagicLink() override {
        return controller_.RequestMagicLink().Do([this] { analytics_.LogEvent(OutsideAction_SendLoginCodeAgain); });
    }
    void LoginWithTemporaryPassword(const QString& password) override {
        analytics_.LogEvent(OutsideAction_LoginWithPassword);
        controller_.LoginWithTemporaryPassword(password);
    }
    void RetrySync() override { controller_.RetrySync(); }
    void GoBackToLogin() override { controller_.GoBackToLogin(); }

private:
    ICheckYourInboxController& controller_;
    OnboardingAnalytics& analytics_;
};

} // namespace

void CheckYourInboxInstaller(di::Container& container) {
    container.Bind<CheckYourInboxController>().As<ICheckYourInboxController>();
    container.Decorate<ICheckYourInboxController, CheckYourInboxAnalyticsDecorator>();
}

} // namespace Zorbel::Onboarding
