#pragma once

#include "dashboard/shell/ScreenController.h"
#include "foundation/localization/Language.h"

namespace Zorbel::Dashboard {

/// The settings of the account and of the app.
class ISettingsScreenController : public IParentalDashboardScreenController {
public:
    virtual bool AllowUserDataRequest() const = 0;
    /// The e-mail address or phone number last logged in with.
    virtual QString AccountID() const = 0;
    /// The links that the `Open...Page` operations ask to have opened.
    virtual rx::Observable<QString> URIRequested() const = 0;

    virtual rx::Observable<> RequestUserData() = 0;
    virtual void EditLanguage(Vantrel::Language language) = 0;
    virtual void EditCountry(const QString& country) = 0;
    virtual void Logout() = 0;
    virtual void DeleteAccountPopupEvent() = 0;
    virtual rx::Observable<> DeleteAccount() = 0;
    virtual void CancelDeleteAccount() = 0;
    virtual void OpenAbout() = 0;
    virtual void OpenContactUsPage() = 0;
    virtual void OpenTermsOfUsePage() = 0;
    virtual void OpenPrivacyPolicyPage() = 0;
    virtual void OpenHelpPage() = 0;
    virtual void OpenReminders() = 0;
    virtual void OpenRateApp() = 0;
    virtual void OpenHalvencoShopPage() = 0;
    virtual void UpdateCellularToggle(bool value) = 0;
    virtual void UpdateMusicToggle(bool value) = 0;
};

/// Binds the controller behind its analytics.
void SettingsScreenInstaller(di::Container& container);

} // namespace Zorbel::Dashboard
