/*
 * Holds the parent at the consent step and offers to send the e-mail again, to change the address
 * or to leave. The presenter passes taps to the controller, which asks the account facade and
 * moves the state machine. Consent is given outside the app, so the controller downloads the
 * account whenever the app returns from the background, and goes on once the account says that
 * consent was given. The decorator logs the calls that come from the presenter, while calls the
 * controller makes on itself bypass it.
 */
#include "backend/session/IAccountFacade.h"
#include "backend/transport/http/BackendExceptions.h"
#include "core/lifecycle/Background.h"
#include "core/locale/ContactLinkProvider.h"
#include "dashboard/shell/ScreenController.h"
#include "dashboard/shell/ScreenPresenter.h"
#include "foundation/localization/LocaleManagers.h"
#include "platform/host/Links.h"
#include "ui/errors/ErrorPopups.h"

namespace Zorbel::Dashboard {

/// Stands before the gate until a parent has given consent, which they do from an e-mail.
class IConsentNeededScreenController : public IParentalDashboardScreenController {
public:
    /// Emits when the e-mail is on its way. If consent has been given meanwhile, leaves and ends without a value.
    virtual rx::Observable<> ResendEmail() = 0;
    virtual void OpenContactLink() = 0;
};

namespace {

using enum ParentalDashboardAnalyticsEvent;

// One class serves both the screen and the return from the background, so both use the same
// account and state machine.
class ConsentNeededScreenController final : public ParentalDashboardScreenController<IConsentNeededScreenController>,
                                            public IBackFromBackgroundController {
public:
    ConsentNeededScreenController(DashboardStateMachine& machine, Vantrel::IAccountFacade& account,
                                  IContactLinkProvider& contactLinks, Vantrel::ICurrentLanguageProvider& languages,
                                  Vantrel::SystemLocaleInfoProvider& locale, host::ILauncher& launcher)
        : ParentalDashboardScreenController(machine), account_(account), contactLinks_(contactLinks),
          languages_(languages), locale_(locale), launcher_(launcher) {}

    rx::Observable<> ResendEmail() override {
        // A refusal because consent already exists is no failure for the parent: the screen is
        // left, and the stream completes without a value. Any other error is passed on, so that
        // the presenter can show it.
        return account_.RequestParentalConsentEmail().Catch([this](const rx::Error& error) -> rx::Observable<> {
            const auto refusal = rx::ErrorAs<Vantrel::ConnectionErrorException>(error);
            if (!refusal || refusal->ErrorID() != Vantrel::ConnectionErrorID::AccountAlreadyHasParentalConsent)
                return rx::Throw<rx::Unit>(error);
            // Called on the controller itself, so no going back is logged that the parent did not
            // ask for.
            RequestPreviousScreen();
            return rx::Empty();
        });
    }

    void OpenContactLink() override {
        // Region and language are read at the tap, so a change of language made before it is
        // respected.
        launcher_.OpenUrl(contactLinks_.GetLink(locale_.GetSystemRegionEnum(), languages_.CurrentLanguage().Value()));
    }

    // Refreshes the account before leaving. It waits for completion rather than for a value, so a
    // failed download, offline for instance, still lets the parent out.
    void RequestPreviousScreen() override {
        DownloadAccount().SubscribeCompleted(life_, [this] { Force(Event::Back); });
    }

    void HandleGoingToBackground() override {}
    void HandleBackFromBackground() override {
        // Acts on a value, unlike RequestPreviousScreen: when the download fails nothing is
        // emitted and the screen stays. It also stays when the fresh account still lacks consent.
        DownloadAccount().Subscribe(life_, [this] {
            if (account_.ParentalConsentGiven().Value())
                Force(Event::Next);
        });
    }

private:
    // Ends at the first value or at an error, whichever comes first. Errors become a plain
    // completion, so callers tell success from failure by whether a value arrived.
    rx::Observable<> DownloadAccount() { return account_.DownloadAccount().Take(1).CatchIgnore(); }

    Vantrel::IAccountFacade& account_;
    const IContactLinkProvider& contactLinks_;
    const Vantrel::ICurrentLanguageProvider& languages_;
    const Vantrel::SystemLocaleInfoProvider& locale_;
    host::ILauncher& launcher_;
    rx::Lifetime life_;
};

class ConsentNeededScreenAnalyticsDecorator final : public ScreenAnalyticsDecorator<IConsentNeededScreenController> {
public:
    using ScreenAnalyticsDecorator::ScreenAnalyticsDecorator;

    void RequestNextScreen() override { Logged(ScreenEngagement_GoToMathChallenge).RequestNextScreen(); }
    void RequestPreviousScreen() override { Logged(ScreenEngagement_GoBackToHome).RequestPreviousScreen(); }
    rx::Observable<> ResendEmail() override {
        return Logged(ScreenEngagement_RequestParentalConsentEmail).ResendEmail();
    }
    void OpenContactLink() override { Logged(ScreenEngagement_ChangeEmailAddress).OpenContactLink(); }
};

} // namespace

class ConsentNeededScreenPresenter : public ParentalDashboardScreenPresenter<IConsentNeededScreenController> {
    Q_OBJECT
    /// The seconds for which another e-mail cannot be asked for.
    ZORBEL_PROPERTY(int, requestCooldown, 5)
    ZORBEL_PROPERTY(QString, email)
    ZORBEL_PROPERTY(bool, sending)
    ZORBEL_PROPERTY(bool, sent)
    ZORBEL_PROPERTY(bool, leaving)

Q_SIGNALS:
    void resendClicked();
    void changeEmailClicked();

private:
    void Install(di::Container& container) override {
        container.Bind<ConsentNeededScreenController>()
            .As<IConsentNeededScreenController, IBackFromBackgroundController>();
        // Wraps the screen's interface alone, so the background calls reach the controller without
        // being logged.
        container.Decorate<IConsentNeededScreenController, ConsentNeededScreenAnalyticsDecorator>();
        BackFromBackgroundInstaller(container);
    }

    void Created() override { email.Set(account_->Email()); }

    void SetupNavigationTrigger() override {
        On(&ConsentNeededScreenPresenter::resendClicked, [this] { Resend(); });
        On(&ConsentNeededScreenPresenter::changeEmailClicked, [this] {
            popups_->Create<Vantrel::DoubleChoicePopup>("dashboard/consent/ChangeEmailPopup.qml", this)
                .SetPrimary([this] { controller_->OpenContactLink(); });
        });
        On(&DashboardScreen::backClicked, [this] {
            // Set before the request, because the screen stays up until the account download has
            // ended.
            leaving.Set(true);
            controller_->RequestPreviousScreen();
        });
    }

    void Resend() {
        sending.Set(true);
        // Completion clears the sending flag even when no value came, as happens when consent
        // turns out to have been given already. In that case sent stays false, since no e-mail
        // went out.
        CatchErrorAndShowPopup(controller_->ResendEmail(), *popups_, this)
            .DoOnCompleted([this] { sending.Set(false); })
            .Subscribe(Life(), [this] {
                // The value comes before the completion, so sent is already true when sending
                // turns false, and there is no gap between the two. With the default cooldown,
                // sent turns false again after 5 seconds.
                sent.Set(true);
                After(static_cast<float>(requestCooldown()), [this] { sent.Set(false); });
            });
    }

    engine::Injected<Vantrel::IAccountFacade> account_{this};
    engine::Injected<IPopupFactory> popups_{this};
};

ZORBEL_QML_TYPE(ConsentNeededScreenPresenter);

} // namespace Zorbel::Dashboard

#include "ConsentNeededScreen.moc"
