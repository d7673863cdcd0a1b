/*
 * Stores the toothbrush chosen for a child and decides which dashboard screen comes next. The
 * choice lives in the selection controller until it is confirmed, while the profile holds what has
 * been stored, so it matters which of the two a line reads. Confirming runs from the presenter's
 * Save() through the analytics decorator to the screen controller, which writes the profile and
 * the brush head's reminder. The value that comes back lets the presenter move on, by way of a
 * popup if the child had no toothbrush before.
 */
#include "core/notifications/GameNotifications.h"
#include "core/popups/PopupFactory.h"
#include "core/variants/Flavours.h"
#include "dashboard/shell/ScreenPresenter.h"
#include "dashboard/toothbrush/ToothbrushFlow.h"
#include "foundation/localization/Language.h"
#include "platform/engine/storage/Storage.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "ui/errors/StorageFullNotice.h"
#include "ui/toothbrushes/ToothbrushSelection.h"

namespace Zorbel::Dashboard {

using enum ParentalDashboardAnalyticsEvent;
using Vantrel::ProfilePtr;
using Vantrel::ToothbrushModel;

/// Gives a child the toothbrush that the picker shows as chosen.
class IToothbrushSelectionScreenController : public IParentalDashboardScreenController {
public:
    virtual Vantrel::IProfile& SelectedProfile() const = 0;
    /// Also starts a new brush head. Emits whatever the backend answers: the choice is stored by then.
    virtual rx::Observable<> SaveBrushSelection() = 0;
};

namespace {

/// The choice, which starts at the child's present toothbrush.
class ParentalDashboardToothbrushSelectionController final : public IToothbrushSelectionController {
public:
    // Reads the profile once: a later change to the profile does not reach the picker, and a
    // change in the picker does not reach the profile until SaveBrushSelection().
    explicit ParentalDashboardToothbrushSelectionController(Vantrel::IProfile& profile)
        : model_(profile.BrushModel().Value()) {}

    const rx::ReadOnlyReactiveProperty<ToothbrushModel>& SelectedToothbrushModel() const override { return model_; }
    const rx::ReadOnlyReactiveProperty<bool>& HasSelectedToothbrush() const override { return hasSelected_; }
    void SelectToothbrushModel(ToothbrushModel model) override { model_.Set(model); }

private:
    rx::ReactiveProperty<ToothbrushModel> model_;
    // True from the start because a model, possibly None, is already chosen when the picker opens;
    // nothing in this class changes it.
    rx::ReactiveProperty<bool> hasSelected_{true};
};

class ToothbrushSelectionScreenController final
    : public ToothbrushFlowController<IToothbrushSelectionScreenController> {
public:
    ToothbrushSelectionScreenController(DashboardStateMachine& machine, ProfilePtr profile,
                                        const ParentalDashboardScreens* previousScreen,
                                        Vantrel::IProfileFacade& profiles, IToothbrushSelectionController& selection,
                                        BrushReplacementNotificationScheduler& notifications, engine::Storage& storage)
        : ToothbrushFlowController(machine, std::move(profile), previousScreen), profiles_(profiles),
          selection_(selection), notifications_(notifications), storage_(storage) {}

    // Dereferenced without a check, so the controller must be given a profile.
    Vantrel::IProfile& SelectedProfile() const override { return *received_.profile; }

    // The new brush head's reminder is written beside the device's notifications and put in their place once the
    // choice is stored: the two are one change.
    rx::Observable<> SaveBrushSelection() override {
        const auto choice =
            profiles_.SetToothbrushModel(SelectedProfile(), selection_.SelectedToothbrushModel().Value(), [this] {
                // Scheduling comes first, so that the reminder is already written when the storage
                // is staged.
                notifications_.ScheduleNotification(SelectedProfile());
                storage_.Stage();
            });
        // Any other failure is the next sync's to mend.
        return choice
            .Catch<rx::Error>([](const rx::Error& error) {
                // A full storage goes on as an error; any other error becomes a stream that ends
                // without a value. DefaultIfEmpty() then turns that end into one value, without
                // which the presenter's callback would not run. A failed sync thus gives Empty,
                // then one Unit, and the screen moves on.
                return rx::ErrorAs<engine::StorageFull>(error) ? rx::Throw<rx::Unit>(error) : rx::Empty();
            })
            .DefaultIfEmpty();
    }

    void RequestPreviousScreen() override { Send(OrProfiles(Event::Back), received_); }
    void RequestNextScreen() override {
        // Reads the stored model, not the picker's, so this finds the right way on only after
        // SaveBrushSelection() has stored the choice.
        const bool hasNone = SelectedProfile().BrushModel().Value() == ToothbrushModel::None;
        Force(hasNone ? Event::GoToNoToothbrush : OrProfiles(Event::Next), received_);
    }

private:
    Vantrel::IProfileFacade& profiles_;
    const IToothbrushSelectionController& selection_;
    BrushReplacementNotificationScheduler& notifications_;
    engine::Storage& storage_;
};

class ToothbrushSelectionScreenAnalyticsDecorator final
    : public ScreenAnalyticsDecorator<IToothbrushSelectionScreenController> {
public:
    ToothbrushSelectionScreenAnalyticsDecorator(IToothbrushSelectionScreenController& controller,
                                                DashboardLogger& logger, IToothbrushSelectionController& selection)
        : ScreenAnalyticsDecorator(controller, logger), selection_(selection) {}

    Vantrel::IProfile& SelectedProfile() const override { return controller_.SelectedProfile(); }
    void RequestPreviousScreen() override { Logged(ScreenEngagement_GoToToothbrushDetail).RequestPreviousScreen(); }

    rx::Observable<> SaveBrushSelection() override {
        // Logged on the call, before anything is stored, so a save that fails is counted too.
        const QString model = ToBackendString(selection_.SelectedToothbrushModel().Value());
        logger_.LogEventWithSuffix(ScreenEngagement_SelectToothbrush, '_' + model);
        return controller_.SaveBrushSelection();
    }

private:
    const IToothbrushSelectionController& selection_;
};

} // namespace

class ToothbrushSelectionScreenPresenter
    : public ParentalDashboardScreenPresenter<IToothbrushSelectionScreenController> {
    Q_OBJECT
    ZORBEL_PROPERTY(bool, busy)

Q_SIGNALS:
    void confirmClicked();

private:
    void Install(di::Container& container) override {
        // The controller stores from this selection and the decorator logs from it; the two agree
        // only while both are given the same one.
        container.Bind<ParentalDashboardToothbrushSelectionController>().As<IToothbrushSelectionController>();
        InstallController<ToothbrushSelectionScreenController, ToothbrushSelectionScreenAnalyticsDecorator>(container);
    }

    void SetupNavigationTrigger() override {
        On(&DashboardScreen::backClicked, [this] { controller_->RequestPreviousScreen(); });
        On(&ToothbrushSelectionScreenPresenter::confirmClicked, [this] { Save(); });
    }

    ToothbrushModel Model() const { return controller_->SelectedProfile().BrushModel().Value(); }

    void Save() {
        // Cleared on completion and not on a value, so a stream that ends without one frees the
        // screen although it does not move on.
        busy.Set(true);
        // Taken before the save, which changes what Model() returns. From None to a brush
        // congratulates; from one brush to another, or from None to None, goes straight on.
        const bool hadNone = Model() == ToothbrushModel::None;
        // Only a choice that was kept moves on.
        storage_->Keeps(this, FamilyChange::Toothbrush, controller_->SaveBrushSelection())
            .DoOnCompleted([this] { busy.Set(false); })
            .Subscribe(Life(), [this, hadNone] {
                if (hadNone && Model() != ToothbrushModel::None)
                    Congratulate();
                else
                    controller_->RequestNextScreen();
            });
    }

    // The request for the next screen is handed to the popup, so Save() must not make it as well.
    void Congratulate() {
        auto& popup = popups_->Create("dashboard/toothbrush/UpdatedToothbrushPopup.qml", this,
                                      logger_->GetEvent(ScreenEngagement_ConfirmCompatibleToothbrushSelection));
        // The order matters: the child's name first, then the brush's name, in which the app's
        // name has already been filled in.
        popup.SetReplacements({controller_->SelectedProfile().Name().Value(),
                               texts_->Translate(ToothbrushNameId(Model()), {flavours_->Flavour().applicationName})});
        popup.Setup([this] { controller_->RequestNextScreen(); });
    }

    engine::Injected<IPopupFactory> popups_{this};
    engine::Injected<DashboardLogger> logger_{this};
    engine::Injected<StorageFullNotice> storage_{this};
    engine::Injected<Vantrel::ICurrentLanguageProvider> texts_{this};
    engine::Injected<GlobalFlavourProvider> flavours_{this};
};

ZORBEL_QML_TYPE(ToothbrushSelectionScreenPresenter);

} // namespace Zorbel::Dashboard

#include "ToothbrushSelectionScreen.moc"
