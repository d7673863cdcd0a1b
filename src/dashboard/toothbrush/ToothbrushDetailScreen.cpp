/*
 * Shows a child's toothbrush, its wear and the date of the last replacement, and offers a new
 * choice or the shop. Created copies the profile's data into the properties once; later changes to
 * the profile do not reach them. Clicks go through the analytics decorator to the controller,
 * which sends a navigation event or opens a link. A tap on the condition first asks in a popup.
 */
#include "core/locale/LocaleDateTimeFormatter.h"
#include "core/locale/ShopPages.h"
#include "core/popups/PopupFactory.h"
#include "core/variants/Flavours.h"
#include "dashboard/shell/ScreenController.h"
#include "dashboard/shell/ScreenPresenter.h"
#include "dashboard/toothbrush/BrushStateMap.h"
#include "foundation/localization/LocaleManagers.h"
#include "platform/engine/time/Clock.h"
#include "platform/host/Links.h"
#include "platform/host/Settings.h"
#include "ui/toothbrushes/ToothbrushSelection.h"

namespace Zorbel::Dashboard {

using enum ParentalDashboardAnalyticsEvent;
using Vantrel::ToothbrushModel;

/// What can be done about a child's toothbrush.
class IToothbrushDetailController : public IParentalDashboardScreenController {
public:
    virtual void RequestToothbrushSelectionScreen() = 0;
    /// At the brush heads, or at the toothbrushes for a child who has none of them.
    virtual void OpenHalvencoShopPage() = 0;
};

namespace {

class ToothbrushDetailScreenController final : public ParentalDashboardScreenController<IToothbrushDetailController> {
public:
    ToothbrushDetailScreenController(DashboardStateMachine& machine, Vantrel::ProfilePtr profile,
                                     host::Settings& settings, host::ILauncher& launcher)
        : ParentalDashboardScreenController(machine), profile_(std::move(profile)), settings_(settings),
          launcher_(launcher) {}

    // Hands over the child without naming an origin, so the selection does not treat the child as
    // newly created.
    void RequestToothbrushSelectionScreen() override { Send(Event::GoToToothbrushSelection, Handover{profile_}); }

    void OpenHalvencoShopPage() override {
        // Read at the tap and not taken from the presenter's hasBrush, so the page fits the model
        // the profile has at that moment.
        const bool hasNone = profile_->BrushModel().Value() == ToothbrushModel::None;
        launcher_.OpenUrl(
            ShopPageLink(settings_, hasNone ? ShopPage::KidsToothbrushes : ShopPage::ReplacementBrushHeads));
    }

private:
    Vantrel::ProfilePtr profile_;
    const host::Settings& settings_;
    host::ILauncher& launcher_;
};

class ToothbrushDetailAnalyticsDecorator final : public ScreenAnalyticsDecorator<IToothbrushDetailController> {
public:
    using ScreenAnalyticsDecorator::ScreenAnalyticsDecorator;

    void RequestPreviousScreen() override { Logged(ScreenEngagement_GoBackToProfiles).RequestPreviousScreen(); }
    void RequestToothbrushSelectionScreen() override {
        Logged(ScreenEngagement_GoToToothbrushSelection).RequestToothbrushSelectionScreen();
    }
    // The same event is logged for both shop pages, so it also counts parents whose child has no
    // toothbrush yet.
    void OpenHalvencoShopPage() override { Logged(ScreenEngagement_BuyReplacementToothbrush).OpenHalvencoShopPage(); }
};

} // namespace

class ToothbrushDetailScreenPresenter : public ParentalDashboardScreenPresenter<IToothbrushDetailController> {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, applicationName)
    ZORBEL_PROPERTY(QString, profileName)
    ZORBEL_PROPERTY(bool, hasBrush)
    ZORBEL_PROPERTY(QString, brushName)
    ZORBEL_PROPERTY(QUrl, brushIcon)
    ZORBEL_PROPERTY(QUrl, conditionIcon)
    ZORBEL_PROPERTY(QString, conditionTextId)
    ZORBEL_PROPERTY(QString, lastUpdatedDate)
    ZORBEL_PROPERTY(bool, hasShop)

Q_SIGNALS:
    void toothbrushTypeClicked();
    void toothbrushConditionClicked();
    void buyReplacementClicked();

private:
    void Install(di::Container& container) override {
        InstallController<ToothbrushDetailScreenController, ToothbrushDetailAnalyticsDecorator>(container);
    }

    void Created() override {
        // One reading serves the flag, the name and the picture, so the three agree.
        const ToothbrushModel model = profile_->BrushModel().Value();
        applicationName.Set(flavours_->Flavour().applicationName);
        profileName.Set(profile_->Name().Value());
        hasBrush.Set(model != ToothbrushModel::None);
        // The name is filled in with applicationName, which therefore has to be set before this
        // line.
        brushName.Set(texts_->Translate(ToothbrushNameId(model), {applicationName()}));
        brushIcon.Set(ToothbrushPicture(model));

        // Wear is judged against the injected clock at creation, so it does not advance while the
        // screen stays open.
        const auto condition = BrushStateMap(Vantrel::CheckProfileBrushSate(*profile_, false, clock_->Now()));
        conditionIcon.Set(condition.sprite);
        conditionTextId.Set(condition.localizedId);
        // Converted to local time first, so that the day is the player's own: 23:30 UTC already
        // belongs to the next day at UTC+2.
        lastUpdatedDate.Set(formatter_->GetDetailedDate(profile_->LastBrushReplacement().Value().toLocalTime()));
        // Goes by the region of the system, not by the language of the texts: a device set to
        // another region shows no shop, even in English.
        hasShop.Set(locale_->GetSystemRegionEnum() == Vantrel::Region::US);
    }

    void SetupNavigationTrigger() override {
        using Self = ToothbrushDetailScreenPresenter;
        On(&Self::backClicked, [this] { controller_->RequestPreviousScreen(); });
        On(&Self::toothbrushTypeClicked, [this] { controller_->RequestToothbrushSelectionScreen(); });
        On(&Self::buyReplacementClicked, [this] { controller_->OpenHalvencoShopPage(); });
        // The one click that does not go straight to the controller.
        On(&Self::toothbrushConditionClicked, [this] { AskAboutReplacement(); });
    }

    void AskAboutReplacement() {
        // The event is given to the popup and not logged at this point. The popup also receives
        // this presenter, on which its primary action depends.
        auto& popup =
            popups_->Create<Vantrel::DoubleChoicePopup>("dashboard/toothbrush/ReplaceToothbrushPopup.qml", this,
                                                        logger_->GetEvent(ScreenEngagement_ReplaceToothbrush));
        // Uses the name as copied in Created, the same one the screen shows.
        popup.SetReplacements({profileName()});
        // Agreeing takes the same way as a tap on the toothbrush type, so the decorator logs
        // GoToToothbrushSelection here as well. The profile is not changed by the answer itself,
        // and the other choice gets no action here.
        popup.SetPrimary([this] { controller_->RequestToothbrushSelectionScreen(); });
    }

    engine::Injected<Vantrel::IProfile> profile_{this};
    engine::Injected<GlobalFlavourProvider> flavours_{this};
    engine::Injected<Vantrel::ICurrentLanguageProvider> texts_{this};
    engine::Injected<ILocaleDateTimeFormatter> formatter_{this};
    engine::Injected<Vantrel::SystemLocaleInfoProvider> locale_{this};
    engine::Injected<engine::Clock> clock_{this};
    engine::Injected<IPopupFactory> popups_{this};
    engine::Injected<DashboardLogger> logger_{this};
};

ZORBEL_QML_TYPE(ToothbrushDetailScreenPresenter);

} // namespace Zorbel::Dashboard

#include "ToothbrushDetailScreen.moc"
