/*
 * Adds a child to the family from a form. A validated form first goes through the consent check,
 * which may put a popup in between, and then to the creation request. The new profile is handed to
 * the toothbrush selection. The busy flag covers the whole path and must be cleared wherever that
 * path ends without leaving the screen: on refusal, on an error, or when the request completes
 * without a profile.
 */
#include "core/profiles/ProfileControllers.h"
#include "dashboard/profileform/ProfileForm.h"
#include "dashboard/shell/ScreenController.h"
#include "dashboard/shell/ScreenPresenter.h"
#include "ui/colors/FavoriteColorInput.h"
#include "ui/errors/ErrorPopups.h"
#include "ui/errors/StorageFullNotice.h"

namespace Zorbel::Dashboard {

using enum ParentalDashboardAnalyticsEvent;
using Vantrel::ProfilePtr;

/// The ways out of the form that adds a child.
class ProfileCreationScreenController final
    : public ParentalDashboardScreenController<IParentalDashboardScreenController> {
public:
    using ParentalDashboardScreenController::ParentalDashboardScreenController;

    void GoBackToProfiles() { RequestPreviousScreen(); }
    void GoToToothbrushSelection(const ProfilePtr& profile) {
        // Names this screen as the origin and passes the new child on, so that the next screen
        // knows whom the toothbrush is for.
        Force(Event::GoToToothbrushSelection, Handover{profile, ParentalDashboardScreens::ProfileCreation});
    }
};

namespace {

class ProfileCreationAnalyticsDecorator final : public IProfileCreationController {
public:
    ProfileCreationAnalyticsDecorator(IProfileCreationController& controller, DashboardLogger& logger)
        : controller_(controller), logger_(logger) {}

    bool CheckName(const QString& fieldText) const override { return controller_.CheckName(fieldText); }
    bool CheckBirthday(std::optional<QDate> birthday) const override { return controller_.CheckBirthday(birthday); }

    // Logs on every call that finds consent to be required, so it should be called once for each
    // attempt and not as a mere query.
    bool CheckConsentRequired(std::optional<QDate> birthday) const override {
        const bool required = controller_.CheckConsentRequired(birthday);
        if (required)
            logger_.LogEvent(ScreenEngagement_AskConsentPopup);
        return required;
    }

    rx::Observable<ProfilePtr> CreateProfile(const QString& name, std::optional<QDate> birthday,
                                             const QString& color) override {
        // Logged when the request is made, whatever its outcome.
        logger_.LogEvent(ScreenEngagement_CreateProfile);
        return controller_.CreateProfile(name, birthday, color);
    }

private:
    IProfileCreationController& controller_;
    DashboardLogger& logger_;
};

} // namespace

class ProfileCreationScreenPresenter : public ParentalDashboardScreenPresenter<ProfileCreationScreenController> {
    Q_OBJECT
    ZORBEL_PROPERTY(Zorbel::Dashboard::ProfileFormPresenter*, form)
    ZORBEL_PROPERTY(Zorbel::FavoriteColorInput*, guardianColor)
    ZORBEL_PROPERTY(bool, busy)

Q_SIGNALS:
    void validateClicked();

private:
    void Install(di::Container& container) override {
        container.Bind<ProfileCreationScreenController>();
        container.Decorate<IProfileCreationController, ProfileCreationAnalyticsDecorator>();
    }

    void SetupNavigationTrigger() override {
        On(&DashboardScreen::backClicked, [this] { controller_->GoBackToProfiles(); });
        On(&ProfileCreationScreenPresenter::validateClicked, [this] { Validate(); });
    }

    void Validate() {
        // A form that fails its check ends here, before busy is set, and can be corrected at once.
        if (!form()->Check())
            return;
        busy.Set(true);
        if (creation_->CheckConsentRequired(form()->Birthday()))
            AskConsent();
        else
            CreateProfile();
    }

    // Creation starts from the confirming choice alone. Busy is already set at this point, so the
    // refusing choice has to clear it to give the form back.
    void AskConsent() {
        popups_
            ->Create<Vantrel::DoubleChoicePopup>("dashboard/profileform/ChildConsentPopup.qml", this,
                                                 logger_->GetEvent(ScreenEngagement_AskConsentPopupConfirm),
                                                 logger_->GetEvent(ScreenEngagement_AskConsentPopupCancel))
            .Setup([this] { CreateProfile(); }, [this] { busy.Set(false); });
    }

    void CreateProfile() {
        const QString color = ColorWord(guardianColor()->CurrentColor().Value());
        // Shared by the callbacks below, which run after this method has returned. It tells a
        // completion after a profile from one without.
        const auto created = std::make_shared<bool>(false);
        // With a profile, created turns true before the completion, so busy stays true while the
        // next screen takes over. A completion without one sets busy to false, and so does an
        // error. These steps come before the popup handling below, so that they still see the
        // error itself.
        const auto request = storage_
                                 ->KeepsAsItSends(this, FamilyChange::AddChild,
                                                  creation_->CreateProfile(form()->Name(), form()->Birthday(), color))
                                 .Do([created](const ProfilePtr&) { *created = true; })
                                 .DoOnCompleted([this, created] { busy.Set(*created); })
                                 .DoOnError([this](const rx::Error&) { busy.Set(false); });
        // The move to the next screen hangs on the value, so neither an error nor an empty
        // completion leads there.
        CatchErrorAndShowPopup(request, *popups_, this,
                               {.primaryEvent = logger_->GetEvent(ScreenEngagement_EditProfileNoInternetCancel)})
            .Subscribe(Life(), [this](const ProfilePtr& profile) { controller_->GoToToothbrushSelection(profile); });
    }

    engine::Injected<IProfileCreationController> creation_{this};
    engine::Injected<IPopupFactory> popups_{this};
    engine::Injected<DashboardLogger> logger_{this};
    engine::Injected<StorageFullNotice> storage_{this};
};

ZORBEL_QML_TYPE(ProfileCreationScreenPresenter);

} // namespace Zorbel::Dashboard

#include "ProfileCreationScreen.moc"
