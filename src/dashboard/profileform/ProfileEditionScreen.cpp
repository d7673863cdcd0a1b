/*
 * Changes the name and birthday of a child, or deletes the child after a confirmation. The
 * presenter checks the form, keeps the busy flag and shows errors, while the controller calls the
 * profile facade and navigates. The two paths leave differently: after an edit the presenter goes
 * back to the profiles, after a deletion the controller does so itself. The decorator in between
 * logs the parent's requests.
 */
#include "dashboard/profileform/ProfileForm.h"
#include "dashboard/shell/ScreenController.h"
#include "dashboard/shell/ScreenPresenter.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "ui/errors/ErrorPopups.h"
#include "ui/errors/StorageFullNotice.h"
#include "ui/profiles/ProfilePresenter.h"

namespace Zorbel::Dashboard {

using enum ParentalDashboardAnalyticsEvent;
using Vantrel::ProfilePtr;

/// Changes or deletes the child that the screen was opened for.
class IProfileEditionScreenController : public IParentalDashboardScreenController {
public:
    virtual const ProfilePtr& SelectedProfile() const = 0;
    /// Stores the change during the call. The stream sends it, and emits even if the backend cannot be reached.
    virtual rx::Observable<> EditProfile(const QString& name, std::optional<QDate> birthday) = 0;
    /// Leaves for the profiles once the backend has deleted it.
    virtual rx::Observable<> DeleteProfile() = 0;
    virtual void GoBackToProfiles() = 0;
};

namespace {

class ProfileEditionScreenController final : public ParentalDashboardScreenController<IProfileEditionScreenController> {
public:
    ProfileEditionScreenController(DashboardStateMachine& machine, Vantrel::IProfileFacade& profiles,
                                   ProfilePtr profile)
        : ParentalDashboardScreenController(machine), profiles_(profiles), profile_(std::move(profile)) {}

    const ProfilePtr& SelectedProfile() const override { return profile_; }

    // The form covers name and birthday only, so the brushing duration and the pause to spit are
    // passed on with their present values to remain as they are.
    rx::Observable<> EditProfile(const QString& name, std::optional<QDate> birthday) override {
        return profiles_.EditProfile(*profile_, Vantrel::ProfileName(name), birthday,
                                     profile_->BrushingDuration().Value(), profile_->PauseToSpit().Value());
    }
    rx::Observable<> DeleteProfile() override {
        // Leaves when the deletion emits, so an error keeps the parent on the screen. The call
        // stays inside the controller and logs no going back, as the deletion was logged already.
        return profiles_.DeleteProfile(*profile_).Do([this] { GoBackToProfiles(); });
    }
    void GoBackToProfiles() override { Force(Event::GoToProfiles); }

private:
    Vantrel::IProfileFacade& profiles_;
    ProfilePtr profile_;
};

class ProfileEditionAnalyticsDecorator final : public ScreenAnalyticsDecorator<IProfileEditionScreenController> {
public:
    using ScreenAnalyticsDecorator::ScreenAnalyticsDecorator;

    const ProfilePtr& SelectedProfile() const override { return controller_.SelectedProfile(); }
    rx::Observable<> EditProfile(const QString& name, std::optional<QDate> birthday) override {
        return Logged(ScreenEngagement_EditProfile).EditProfile(name, birthday);
    }
    rx::Observable<> DeleteProfile() override { return Logged(ScreenEngagement_DeleteProfile).DeleteProfile(); }
    void GoBackToProfiles() override { Logged(ScreenEngagement_GoBackToProfiles).GoBackToProfiles(); }
};

} // namespace

class ProfileEditionScreenPresenter : public ParentalDashboardScreenPresenter<IProfileEditionScreenController> {
    Q_OBJECT
    ZORBEL_PROPERTY(Zorbel::Dashboard::ProfileFormPresenter*, form)
    ZORBEL_PROPERTY(Zorbel::ProfilePresenter*, portrait)
    ZORBEL_PROPERTY(bool, canDelete)
    ZORBEL_PROPERTY(bool, busy)

Q_SIGNALS:
    void saveClicked();
    void deleteClicked();

private:
    void Install(di::Container& container) override {
        InstallController<ProfileEditionScreenController, ProfileEditionAnalyticsDecorator>(container);
    }

    void SetupNavigationTrigger() override {
        const ProfilePtr& profile = controller_->SelectedProfile();
        portrait()->Present(profile);
        form()->Fill(*profile);
        // The owner's profile can be edited here, but deletion is not offered for it.
        canDelete.Set(!profile->IsOwner());

        On(&DashboardScreen::backClicked, [this] { controller_->GoBackToProfiles(); });
        On(&ProfileEditionScreenPresenter::saveClicked, [this] { Save(); });
        On(&ProfileEditionScreenPresenter::deleteClicked, [this] {
            ConfirmDeletion();
            logger_->LogEvent(ScreenEngagement_GoToProfileDeletionPopup);
        });
    }

    void Save() {
        if (!form()->Check())
            return;
        busy.Set(true);
        // The edit is sent later if the backend cannot take it now, so only the device can fail it.
        const auto saved = std::make_shared<bool>(false);
        // The change is stored while the arguments are evaluated, so before Keeps runs. The flag
        // works as follows: a value sets saved, and the completion then leaves busy true until the
        // screen is gone. A completion without a value, or an error, makes the form usable again.
        const auto saving =
            storage_->Keeps(this, FamilyChange::Rename, controller_->EditProfile(form()->Name(), form()->Birthday()))
                .Do([saved] { *saved = true; })
                .DoOnCompleted([this, saved] { busy.Set(*saved); })
                .DoOnError([this](const rx::Error&) { busy.Set(false); });
        // Goes back on a value alone. When saving fails the parent stays here with what they
        // typed.
        CatchErrorAndShowPopup(saving, *popups_, this, {.blueprint = "ui/errors/ErrorPopup.qml"})
            .Subscribe(Life(), [this] { controller_->GoBackToProfiles(); });
    }

    void ConfirmDeletion() {
        auto& popup =
            popups_->Create<Vantrel::DoubleChoicePopup>("dashboard/profileform/DeleteProfilePopup.qml", this, {},
                                                        logger_->GetEvent(ScreenEngagement_CancelProfileDeletion));
        // Puts the child's current stored name into the text, not what may have been typed into
        // the form meanwhile.
        popup.SetReplacements({controller_->SelectedProfile()->Name().Value()});
        // Nothing is deleted, and busy is not set, until the parent confirms.
        popup.SetPrimary([this] { Delete(); });
    }

    void Delete() {
        busy.Set(true);
        // An error alone clears busy. After a success it stays set, because the controller is
        // already leaving for the profiles.
        const auto request = controller_->DeleteProfile().DoOnError([this](const rx::Error&) { busy.Set(false); });
        // Trying again opens the confirmation popup anew instead of repeating the request, so each
        // attempt is confirmed separately. The subscriber is empty because the controller
        // navigates from within the stream, but the subscription is still needed to tie the
        // request to the screen's life.
        CatchErrorAndShowPopup(request, *popups_, this,
                               {.retry = true,
                                .primaryEvent = logger_->GetEvent(ScreenEngagement_DeleteProfileNoInternetTryAgain),
                                .secondaryEvent = logger_->GetEvent(ScreenEngagement_DeleteProfileNoInternetCancel),
                                .primaryAction = [this] { ConfirmDeletion(); }})
            .Subscribe(Life(), [] {});
    }

    engine::Injected<IPopupFactory> popups_{this};
    engine::Injected<DashboardLogger> logger_{this};
    engine::Injected<StorageFullNotice> storage_{this};
};

ZORBEL_QML_TYPE(ProfileEditionScreenPresenter);

} // namespace Zorbel::Dashboard

#include "ProfileEditionScreen.moc"
