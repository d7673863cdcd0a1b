/*
 * Shows the settings and passes clicks on to the screen's controller. Created fills the
 * properties, and SetupNavigationTrigger connects clicks and switches to the controller's
 * operations. Links come back from the controller as a stream and are opened here. Changes of
 * switches, language and country go through storage_, while the data request and the account
 * deletion go through Await, which holds busy and handles errors. The language and country shown
 * come from the providers, not from a popup's answer.
 */
#include "core/diagnostics/BuildInformation.h"
#include "dashboard/settings/SettingsScreenController.h"
#include "dashboard/settings/countries/Countries.h"
#include "dashboard/shell/ScreenPresenter.h"
#include "foundation/localization/LocaleManagers.h"
#include "foundation/preferences/Toggles.h"
#include "foundation/text/Format.h"
#include "platform/host/Links.h"
#include "ui/errors/ErrorPopups.h"
#include "ui/errors/StorageFullNotice.h"
#include "ui/forms/Fields.h"

namespace Zorbel::Dashboard {

/// Every setting as a row. While a request runs, nothing else can be done.
class SettingsScreenPresenter : public ParentalDashboardScreenPresenter<ISettingsScreenController> {
    Q_OBJECT
    ZORBEL_PROPERTY(Zorbel::RadioButton*, cellularDataButton)
    ZORBEL_PROPERTY(Zorbel::RadioButton*, musicRadioButton)

    ZORBEL_PROPERTY(QString, accountID)
    /// Empty when the build has no version.
    ZORBEL_PROPERTY(QString, buildInformation)
    ZORBEL_PROPERTY(QString, languageNameId)
    ZORBEL_PROPERTY(QString, countryName)
    ZORBEL_PROPERTY(bool, hasReminders)
    ZORBEL_PROPERTY(bool, hasShop)
    ZORBEL_PROPERTY(bool, hasRateApp)
    ZORBEL_PROPERTY(bool, hasUserDataRequest)
    ZORBEL_PROPERTY(bool, busy)

Q_SIGNALS:
    void languageClicked();
    void countryClicked();
    void remindersClicked();
    void aboutClicked();
    void helpClicked();
    void contactUsClicked();
    void termsOfUseClicked();
    void privacyPolicyClicked();
    void shopClicked();
    void rateAppClicked();
    void requestUserDataClicked();
    void logoutClicked();
    void deleteAccountClicked();

private:
    using Self = SettingsScreenPresenter;
    using Analytics = ParentalDashboardAnalyticsEvent;

    void Install(di::Container& container) override { SettingsScreenInstaller(container); }

    void Created() override {
        accountID.Set(controller_->AccountID());
        hasReminders.Set(remindersToggle_->Enabled());
        hasRateApp.Set(!flavour_->IsChinaBuild());
        hasUserDataRequest.Set(controller_->AllowUserDataRequest());
        cellularDataButton()->SetValue(cellularToggle_->Enabled());
        musicRadioButton()->SetValue(musicToggle_->Enabled());
        // The version is trimmed for this test alone, so one made of spaces counts as none.
        // Version 1.2 with build 34 gives "1.2_34".
        if (!build_->Version().trimmed().isEmpty())
            buildInformation.Set(
                Vantrel::Format("{0}_{1}", {build_->Version(), QString::number(build_->BuildNumber())}));

        // Either change refreshes both names, since the country's name is translated into the
        // current language.
        languages_->CurrentLanguage().Subscribe(Life(), [this] { ShowLocale(); });
        countries_->CurrentCountry().Subscribe(Life(), [this] { ShowLocale(); });
    }

    void SetupNavigationTrigger() override {
        using Controller = ISettingsScreenController;
        On(&DashboardScreen::backClicked, [this] { controller_->RequestPreviousScreen(); });
        Forward(&Self::remindersClicked, &Controller::OpenReminders);
        Forward(&Self::aboutClicked, &Controller::OpenAbout);
        Forward(&Self::helpClicked, &Controller::OpenHelpPage);
        Forward(&Self::contactUsClicked, &Controller::OpenContactUsPage);
        Forward(&Self::termsOfUseClicked, &Controller::OpenTermsOfUsePage);
        Forward(&Self::privacyPolicyClicked, &Controller::OpenPrivacyPolicyPage);
        Forward(&Self::shopClicked, &Controller::OpenHalvencoShopPage);
        Forward(&Self::rateAppClicked, &Controller::OpenRateApp);
        Forward(&Self::logoutClicked, &Controller::Logout);
        On(&Self::languageClicked, [this] {
            Pick<Vantrel::Language>("dashboard/settings/LanguagePickerPopup.qml", languages_->CurrentLanguage().Value(),
                                    [this](Vantrel::Language language) { controller_->EditLanguage(language); });
        });
        On(&Self::countryClicked, [this] {
            Pick<QString>("dashboard/settings/CountryPickerPopup.qml", countries_->CurrentCountry().Value(),
                          [this](const QString& country) { controller_->EditCountry(country); });
        });
        // These two are not forwarded: the first returns an observable that has to be subscribed
        // to, and the second asks the parent to confirm.
        On(&Self::requestUserDataClicked, [this] { RequestUserData(); });
        On(&Self::deleteAccountClicked, [this] { AskToDeleteAccount(); });

        Follow(*cellularDataButton(), *cellularToggle_, &ISettingsScreenController::UpdateCellularToggle);
        Follow(*musicRadioButton(), *musicToggle_, &ISettingsScreenController::UpdateMusicToggle);
        // The controller opens no link itself; its page operations emit the link, and this
        // subscription opens it.
        controller_->URIRequested().Subscribe(Life(), [this](const QString& link) { launcher_->OpenUrl(link); });
    }

    // Takes operations without argument or result. The member pointer is called on *controller_
    // through virtual dispatch, so a decorator bound in front of the controller still sees the
    // call.
    void Forward(void (Self::*click)(), void (ISettingsScreenController::*operation)()) {
        On(click, [this, operation] { std::invoke(operation, *controller_); });
    }

    /// A switch that the phone could not keep goes back to what it kept.
    void Follow(RadioButton& button, const Vantrel::FeatureToggleOnOff& toggle,
                void (ISettingsScreenController::*update)(bool)) {
        // The lambda holds references to button and toggle, so both must outlive the subscription.
        // The toggle is read only after Keeps has returned false: if it still says off, a button
        // just switched on returns to off.
        button.State().Subscribe(Life(), [this, &button, &toggle, update](bool on) {
            if (!storage_->Keeps(this, FamilyChange::SettingsSwitch, [&] { std::invoke(update, *controller_, on); }))
                button.SetValue(toggle.Enabled());
        });
    }

    void ShowLocale() {
        languageNameId.Set(languages_->NativeName(languages_->CurrentLanguage().Value()));
        countryName.Set(CountryName(countries_->CurrentCountry().Value(), *languages_));
        // The shop depends on the system region that locale_ gives, not on the country in
        // countries_.
        hasShop.Set(locale_->GetSystemRegionEnum() == Vantrel::Region::US);
    }

    // T must be the value type of the popup in the blueprint, here Language or QString. Callers
    // write it out because it cannot be deduced from a lambda passed as a std::function.
    template <class T>
    void Pick(const engine::Blueprint& picker, const T& current, std::function<void(const T&)> save) {
        auto& popup = popups_->Create<Vantrel::EditablePopup<T>>(picker, this);
        popup.SetFormsValue(current);
        // What the phone could not keep is said; the screen keeps showing what it kept.
        popup.SetPrimary([this, save = std::move(save)](const T& chosen) {
            // The inner lambda captures save and chosen by reference, which holds only as long as
            // Keeps runs it before returning. The result can be ignored, as ShowLocale follows the
            // providers and nothing has to be put back.
            storage_->Keeps(this, FamilyChange::SettingsChoice, [&] { save(chosen); });
        });
    }

    // The confirmation popup belongs to success alone; errors are handled inside Await.
    void RequestUserData() {
        Await(controller_->RequestUserData(), [this] {
            popups_->Create("dashboard/settings/UserDataRequestedPopup.qml", this,
                            logger_->GetEvent(Analytics::ScreenEngagement_RequestUserDataSuccess));
        });
    }

    static constexpr char kNotDeletedPopup[] = "dashboard/settings/AccountNotDeletedPopup.qml";

    void AskToDeleteAccount() {
        // The deletion logs out, which leaves for the onboarding.
        popups_->Create<Vantrel::DoubleChoicePopup>("dashboard/settings/DeleteAccountPopup.qml", this)
            .Setup([this] { DeleteAccount(); }, [this] { controller_->CancelDeleteAccount(); });
        // Reported once the popup is up, whatever the parent then chooses. The first choice
        // deletes the account, the second only reports the cancellation.
        controller_->DeleteAccountPopupEvent();
    }

    // The blueprint given here reaches the error handling as notCarriedOut; RequestUserData leaves
    // it empty.
    void DeleteAccount() {
        Await(
            controller_->DeleteAccount(), [] {}, kNotDeletedPopup);
    }

    void Await(const rx::Observable<>& request, std::function<void()> succeeded, engine::Blueprint notCarriedOut = {}) {
        // Set before subscribing, so that a request which completes at once still leaves busy
        // false at the end.
        busy.Set(true);
        CatchErrorAndShowPopup(request, *popups_, this,
                               {.notCarriedOut = std::move(notCarriedOut),
                                .primaryEvent = logger_->GetEvent(Analytics::ScreenEngagement_RequestUserDataError)})
            .DoOnCompleted([this] { busy.Set(false); })
            .Subscribe(Life(), std::move(succeeded));
    }

    engine::Injected<IBuildInformation> build_{this};
    engine::Injected<DashboardLogger> logger_{this};
    engine::Injected<IPopupFactory> popups_{this};
    engine::Injected<host::ILauncher> launcher_{this};
    engine::Injected<Vantrel::ICurrentLanguageProvider> languages_{this};
    engine::Injected<Vantrel::ICurrentCountryProvider> countries_{this};
    engine::Injected<Vantrel::SystemLocaleInfoProvider> locale_{this};
    engine::Injected<Vantrel::AppFlavourToggle> flavour_{this};
    engine::Injected<Vantrel::RemindersToggle> remindersToggle_{this};
    engine::Injected<Vantrel::DownloadOnCellularToggle> cellularToggle_{this};
    engine::Injected<Vantrel::MusicToggle> musicToggle_{this};
    engine::Injected<StorageFullNotice> storage_{this};
};
ZORBEL_QML_TYPE(SettingsScreenPresenter);

} // namespace Zorbel::Dashboard

#include "SettingsScreen.moc"
