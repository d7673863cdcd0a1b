#include "core/analytics/AnalyticsBindings.h"
#include "core/animation/AbstractIntroOutroPresenter.h"
#include "core/popups/PopupFactory.h"
#include "core/scenes/ZorbelNavigation.h"
#include "core/startup/CellularDownloadQuestion.h"
#include "foundation/preferences/Toggles.h"
#include "platform/host/Device.h"
#include "platform/host/Links.h"
#include "ui/releasenotes/ReleaseNotes.h"
#include "worldmap/home/HomeAnalyticsEvent.h"
#include "worldmap/home/HomeMenuController.h"

namespace Zorbel::Home {

/// The root of the home scene.
class HomeSceneInstaller : public engine::Node {
    Q_OBJECT

    void Install(di::Container& container) override {
        BindAnalytics<HomeAnalyticsEvent>(container, ":/worldmap/home/analytics.json");
        HomeMenuInstaller(container);
        ReleaseNoteInstaller(container, ReleaseNoteActivityLabel::lastUpdatedVersion_Home);
        container.Decorate<IReleaseNoteController, ReleaseNoteAnalyticsDecorator<HomeAnalyticsEvent>>(
            HomeAnalyticsEvent::ScreenEngagement_ReleaseNoteConfirmed);
    }
};
ZORBEL_QML_TYPE(HomeSceneInstaller);

/// The buttons of the home scene, in either of its layouts.
class HomeMenuPresenter : public AbstractIntroOutroPresenter {
    Q_OBJECT
    /// The new layout leaves the photo booth to the map's menu, and has no gallery.
    ZORBEL_PROPERTY(bool, newLayout, true)
    ZORBEL_PROPERTY(bool, consentGiven, true)
    ZORBEL_PROPERTY(bool, hasUnseenMasks)
    ZORBEL_PROPERTY(bool, hasOldToothbrush)
    ZORBEL_PROPERTY(bool, waiting)

Q_SIGNALS:
    void playClicked();
    void shopPhotoBoothClicked();
    void parentalDashboardClicked();
    void galleryClicked();
    void tutorialClicked();

private:
    /// Lets the button spring back before another program covers the game.
    static constexpr float kGalleryDelay = 0.5f;

    void Start() override {
        AbstractIntroOutroPresenter::Start();
        newLayout.Set(worldmapMenuToggle_->Enabled());
        Follow(consentGiven, controller_->ParentalConsentGiven());
        Follow(hasUnseenMasks, controller_->HasUnseenMasks());
        Follow(hasOldToothbrush, controller_->HasOldToothbrush());
        Follow(waiting, controller_->IsWaiting());

        using Self = HomeMenuPresenter;
        On(&Self::playClicked, [this] { controller_->OnPlayClicked(); });
        On(&Self::shopPhotoBoothClicked, [this] { controller_->OnShopPhotoBoothClicked(); });
        On(&Self::parentalDashboardClicked, [this] { controller_->OnParentalDashboardClicked(); });
        On(&Self::galleryClicked, [this] { After(kGalleryDelay, [this] { controller_->OnGalleryClicked(); }); });
        On(&Self::tutorialClicked, [this] { controller_->OnTutorialClicked(); });
    }

    engine::Injected<IHomeMenuController> controller_{this};
    engine::Injected<Vantrel::WorldmapMenuToggle> worldmapMenuToggle_{this};
};
ZORBEL_QML_TYPE(HomeMenuPresenter);

/// Says why the map came back without its islands. When only the ban on mobile data stood in the way, it asks, as the
/// start-up does, whether to download over it; yes lifts the ban and plays again.
class WorldsUnavailablePresenter : public engine::Node {
    Q_OBJECT

    void Start() override {
        if (!unavailable_ || !*unavailable_)
            return;
        if (cellular_->Enabled() || network_->InternetReachability() != host::Reachability::Cellular) {
            popups_->Create("worldmap/home/WorldsUnreachablePopup.qml", this);
            return;
        }
        AskForCellularDownload(*popups_, this)
            .Setup(
                [this] {
                    cellular_->ForceAs(Vantrel::ForcedState::On);
                    menu_->OnPlayClicked();
                },
                [] {});
    }

    engine::MaybeInjected<bool> unavailable_{this, Navigation::InjectionID::WorldsUnavailable};
    engine::Injected<Vantrel::DownloadOnCellularToggle> cellular_{this};
    engine::Injected<host::INetwork> network_{this};
    engine::Injected<IPopupFactory> popups_{this};
    engine::Injected<IHomeMenuController> menu_{this};
};
ZORBEL_QML_TYPE(WorldsUnavailablePresenter);

/// Shows the maker's logo beside the game's, except in the children's line, whose logo stands alone.
class LogoPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QQuickItem*, halvencoLogo)

    void Created() override { halvencoLogo()->setVisible(!flavour_->IsPipsoKidsBuild()); }

    engine::Injected<Vantrel::AppFlavourToggle> flavour_{this};
};
ZORBEL_QML_TYPE(LogoPresenter);

/// The way back to the home-screen platform that started the game, on devices that have one.
class GoToVitrioHome : public engine::Node {
    Q_OBJECT

Q_SIGNALS:
    void clicked();

private:
    void Created() override {
        setVisible(toggle_->Enabled());
        On(&GoToVitrioHome::clicked, [this] { launcher_->LaunchApp(toggle_->Value().value_or(QString())); });
    }

    engine::Injected<Vantrel::VitrioToggle> toggle_{this};
    engine::Injected<host::ILauncher> launcher_{this};
};
ZORBEL_QML_TYPE(GoToVitrioHome);

} // namespace Zorbel::Home

#include "HomeScene.moc"
