/*
 * Carries out what the settings screen asks and logs the requests. One class does the work: it
 * calls the account, the language and country providers and the toggles, or emits a link on
 * uriRequested_ for the presenter to open. The other stands in front of it, logs an event and then
 * forwards the call; plain queries are forwarded without an event. Calls that the inner class
 * makes on itself do not pass through the decorator, so they add no second event.
 */
#include "dashboard/settings/SettingsScreenController.h"

#include "backend/session/IAccountFacade.h"
#include "core/legal/TermsOfUse.h"
#include "core/locale/ContactLinkProvider.h"
#include "core/locale/ShopPages.h"
#include "dashboard/review/AppReview.h"
#include "foundation/localization/LocaleManagers.h"
#include "foundation/preferences/Toggles.h"
#include "platform/host/Settings.h"
#include "platform/rx/Subject.h"

namespace Zorbel::Dashboard {
namespace {

using enum ParentalDashboardAnalyticsEvent;
using Vantrel::ForcedState;

class SettingsScreenController final : public ParentalDashboardScreenController<ISettingsScreenController> {
public:
    // Keeps references to the arguments after machine, so those objects must outlive the
    // controller.
    SettingsScreenController(DashboardStateMachine& machine, Vantrel::IAccountFacade& account,
                             const Vantrel::IPersistentKeyValueStorage& storage,
                             Vantrel::ICurrentLanguageProvider& languages, Vantrel::ICurrentCountryProvider& countries,
                             const Vantrel::SystemLocaleInfoProvider& locale, const IContactLinkProvider& contactLinks,
                             const Vantrel::AppFlavourToggle& flavour, IAppStoreReviewer& reviewer,
                             const TermsOfUseAndPrivacyPolicyLinkProvider& legalLinks,
                             Vantrel::DownloadOnCellularToggle& cellular, Vantrel::MusicToggle& music,
                             const host::Settings& settings)
        : ParentalDashboardScreenController(machine), account_(account), storage_(storage), languages_(languages),
          countries_(countries), locale_(locale), contactLinks_(contactLinks), flavour_(flavour), reviewer_(reviewer),
          legalLinks_(legalLinks), cellular_(cellular), music_(music), settings_(settings) {}

    bool AllowUserDataRequest() const override { return !flavour_.IsChinaBuild(); }
    QString AccountID() const override { return storage_.GetString("LastAccountIdentifier", {}); }
    // Handed out as an Observable, so callers can subscribe but not emit.
    rx::Observable<QString> URIRequested() const override { return uriRequested_; }

    rx::Observable<> RequestUserData() override { return account_.RequestUserData(); }
    void EditLanguage(Vantrel::Language language) override { languages_.SetLanguage(language); }
    void EditCountry(const QString& country) override { countries_.ChangeCountry(country); }
    void Logout() override { account_.Logout(); }
    rx::Observable<> DeleteAccount() override { return account_.DeleteAccount(); }
    // These two are for the analytics alone.
    void DeleteAccountPopupEvent() override {}
    void CancelDeleteAccount() override {}

    // The call stays within this object, so the decorator's RequestNextScreen, which logs the same
    // GoToAbout event, does not log it again.
    void OpenAbout() override { RequestNextScreen(); }
    void OpenReminders() override { Send(Event::GoToReminders); }
    // With the reviewer that SettingsScreenInstaller binds, this does nothing.
    void OpenRateApp() override { reviewer_.AskForReview(); }
    void OpenContactUsPage() override {
        // Region and language are read at each request, so the link follows a language changed
        // while the screen is open.
        uriRequested_.OnNext(
            contactLinks_.GetLink(locale_.GetSystemRegionEnum(), languages_.CurrentLanguage().Value()));
    }
    void OpenTermsOfUsePage() override { uriRequested_.OnNext(legalLinks_.TermsOfUseLink()); }
    void OpenPrivacyPolicyPage() override { uriRequested_.OnNext(legalLinks_.PrivacyPolicyLink()); }
    void OpenHelpPage() override {
        // In this build help leads to the contact link; the decorator has logged GoToHelp by then,
        // and ContactUS is not logged. In the others "/help" is appended as it stands, so a
        // setting that ended in a slash would give two.
        if (flavour_.IsPipsoKidsBuild())
            OpenContactUsPage();
        else
            uriRequested_.OnNext(settings_.Get("links.support") + "/help");
    }
    void OpenHalvencoShopPage() override { uriRequested_.OnNext(ShopPageLink(settings_, ShopPage::KidsToothbrushes)); }

    // A false value forces the toggle Off explicitly; it does not merely lift an earlier On.
    void UpdateCellularToggle(bool value) override { cellular_.ForceAs(value ? ForcedState::On : ForcedState::Off); }
    void UpdateMusicToggle(bool value) override { music_.ForceAs(value ? ForcedState::On : ForcedState::Off); }

private:
    Vantrel::IAccountFacade& account_;
    const Vantrel::IPersistentKeyValueStorage& storage_;
    Vantrel::ICurrentLanguageProvider& languages_;
    Vantrel::ICurrentCountryProvider& countries_;
    const Vantrel::SystemLocaleInfoProvider& locale_;
    const IContactLinkProvider& contactLinks_;
    const Vantrel::AppFlavourToggle& flavour_;
    IAppStoreReviewer& reviewer_;
    const TermsOfUseAndPrivacyPolicyLinkProvider& legalLinks_;
    Vantrel::DownloadOnCellularToggle& cellular_;
    Vantrel::MusicToggle& music_;
    const host::Settings& settings_;
    rx::Subject<QString> uriRequested_;
};

// Bound in place of the controller, so an operation added to the interface has to be overridden
// here too, with its event, and forwarded to controller_.
class SettingsScreenAnalyticsDecorator final : public ScreenAnalyticsDecorator<ISettingsScreenController> {
public:
    using ScreenAnalyticsDecorator::ScreenAnalyticsDecorator;

    bool AllowUserDataRequest() const override { return controller_.AllowUserDataRequest(); }
    QString AccountID() const override { return controller_.AccountID(); }
    // This is the inner controller's own stream, so the links it emits reach subscribers without
    // passing through here.
    rx::Observable<QString> URIRequested() const override { return controller_.URIRequested(); }

    void RequestNextScreen() override { Logged(ScreenEngagement_GoToAbout).RequestNextScreen(); }
    void RequestPreviousScreen() override { Logged(ScreenEngagement_GoBackToHome).RequestPreviousScreen(); }
    // The event tells of the request, not of its outcome: it is logged at the call, before the
    // caller can subscribe to the observable.
    rx::Observable<> RequestUserData() override { return Logged(ScreenEngagement_GetMyPersonalData).RequestUserData(); }
    void Logout() override { Logged(ScreenEngagement_LogOut).Logout(); }
    void DeleteAccountPopupEvent() override {
        Logged(ScreenEngagement_GoToConfirmationPopup).DeleteAccountPopupEvent();
    }
    // Logged when the deletion is asked for, so one that fails later has this event too.
    rx::Observable<> DeleteAccount() override { return Logged(ScreenEngagement_DeleteMyAccount).DeleteAccount(); }
    void CancelDeleteAccount() override { Logged(ScreenEngagement_ClosePopUp).CancelDeleteAccount(); }
    void OpenAbout() override { Logged(ScreenEngagement_GoToAbout).OpenAbout(); }
    void OpenContactUsPage() override { Logged(ScreenEngagement_ContactUS).OpenContactUsPage(); }
    void OpenTermsOfUsePage() override { Logged(ScreenEngagement_GoToTermsOfUse).OpenTermsOfUsePage(); }
    void OpenPrivacyPolicyPage() override { Logged(ScreenEngagement_GoToPrivacyPolicy).OpenPrivacyPolicyPage(); }
    void OpenHelpPage() override { Logged(ScreenEngagement_GoToHelp).OpenHelpPage(); }
    void OpenReminders() override { Logged(ScreenEngagement_GoToReminders).OpenReminders(); }
    void OpenRateApp() override { Logged(ScreenEngagement_GoToAppRating).OpenRateApp(); }
    void OpenHalvencoShopPage() override { Logged(ScreenEngagement_GoToHalvencoShop).OpenHalvencoShopPage(); }

    // The suffix is the enumerator's name, so renaming a Language value changes what is logged.
    void EditLanguage(Vantrel::Language language) override {
        LoggedWith(ScreenEngagement_EditLanguage, data::EnumName(language)).EditLanguage(language);
    }
    // Country "FR" adds the suffix "_FR".
    void EditCountry(const QString& country) override {
        LoggedWith(ScreenEngagement_EditCountry, country).EditCountry(country);
    }
    // The suffix tells the state asked for, "_ON" for true and "_OFF" for false, and is logged
    // before the toggle is forced.
    void UpdateCellularToggle(bool value) override {
        LoggedWith(ScreenEngagement_ToggleCellular, value ? "ON" : "OFF").UpdateCellularToggle(value);
    }
    void UpdateMusicToggle(bool value) override {
        LoggedWith(ScreenEngagement_ToggleMusic, value ? "ON" : "OFF").UpdateMusicToggle(value);
    }

private:
    // Logs first, then returns the inner controller, so the operation chained on the result runs
    // after the event.
    ISettingsScreenController& LoggedWith(ParentalDashboardAnalyticsEvent event, const QString& value) {
        logger_.LogEventWithSuffix(event, "_" + value);
        return controller_;
    }
};

} // namespace

void SettingsScreenInstaller(di::Container& container) {
    container.Bind<NoOpAppStoreReviewer>().As<IAppStoreReviewer>();
    container.Bind<SettingsScreenController>().As<ISettingsScreenController>();
    // Wraps the controller bound above, so whoever asks for ISettingsScreenController gets the
    // logging class.
    container.Decorate<ISettingsScreenController, SettingsScreenAnalyticsDecorator>();
}

} // namespace Zorbel::Dashboard
