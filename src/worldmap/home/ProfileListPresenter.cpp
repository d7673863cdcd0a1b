/*
 * Shows the children of the account as cards in a carousel and keeps the centred card and the
 * playing child in step. Created subscribes to the controller for added and removed profiles, and
 * the first true of Synchronized runs BecomeReady, which releases the clouds and links the
 * carousel with the current index in both directions. cards_ mirrors the order of the controller's
 * list, so a position in it serves as panel index and profile index alike. A tap on the playing
 * child's card opens the colour popup, whose result goes through storage_ to the colour
 * controller.
 */
#include "core/popups/PopupFactory.h"
#include "core/profiles/ProfileControllers.h"
#include "core/progress/ProgressComputer.h"
#include "core/progress/ReactiveGameProgressRepository.h"
#include "core/scenes/ZorbelNavigation.h"
#include "ui/carousel/CarouselPresenter.h"
#include "ui/colors/FavoriteColorInput.h"
#include "ui/errors/StorageFullNotice.h"
#include "ui/profiles/ProfilePresenter.h"
#include "worldmap/home/HomeAnalyticsEvent.h"
#include "worldmap/home/ProfileListController.h"

namespace Zorbel::Home {

/// The popup in which a child picks another favourite colour.
class HomeProfileColorChangerPresenter : public Vantrel::EditablePopup<ZorbelFavoriteColor> {
    Q_OBJECT
    ZORBEL_PROPERTY(Zorbel::FavoriteColorInput*, guardianColor)

public:
    void SetFormsValue(const ZorbelFavoriteColor& color, const QVariantList& = {}) override {
        guardianColor()->CurrentColor().Set(color);
    }
    // Reads the same property that SetFormsValue writes, so this class keeps no copy of the colour
    // that could lag behind the input.
    ZorbelFavoriteColor GetFormsValue() const override { return guardianColor()->CurrentColor().Value(); }
};
ZORBEL_QML_TYPE(HomeProfileColorChangerPresenter);

/// A card for each child; the one at the centre plays. It holds the clouds until the account is fresh.
class ProfileListPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(Zorbel::CarouselPresenter*, scrollView)

    void Install(di::Container& container) override { container.Bind<ProfileListController>(); }

    void Created() override {
        loadingListener_->WaitForSceneToLoad();
        controller_->AddedProfiles().Subscribe(Life(), [this](const auto& profile) { AddCard(profile); });
        controller_->RemovedProfiles().Subscribe(Life(), [this](const auto& profile) { RemoveCard(*profile); });
        // Where drops a false and Take(1) ends after the first true, so the carousel is wired up
        // once.
        controller_->Synchronized().Where(std::identity()).Take(1).Subscribe(Life(), [this] { BecomeReady(); });
    }

    void BecomeReady() {
        loadingListener_->NotifyReady();
        // The jump comes before panelChanged is connected below, so setting the starting panel is
        // not reported back as the child's choice.
        scrollView()->JumpToPanel(controller_->CurrentProfileIndex().Value());
        controller_->CurrentProfileIndex().Subscribe(Life(), [this](int index) {
            if (index != ProfileListController::kNotListed)
                scrollView()->GoToPanel(index);
        });
        On(scrollView(), &CarouselPresenter::panelChanged,
           [this](int index) { controller_->UpdateCurrentProfileIndex(index); });
    }

    void AddCard(const Vantrel::ProfilePtr& profile) {
        auto& card = ProfilePresenter::Create(*this, "ui/profiles/ProfileCard.qml", scrollView(), profile);
        PlaceInListOrder(cards_, card, controller_->ListedPosition(profile.get()));
        card.OnProfileClicked().Subscribe(Life(), [this](const Vantrel::ProfilePtr& clicked) {
            // The position is looked up at the tap, since cards added or removed in the meantime
            // shift it.
            if (PositionOf(*clicked) == controller_->CurrentProfileIndex().Value())
                OpenFavoriteColorPicker(*clicked);
        });
    }

    void RemoveCard(const Vantrel::IProfile& profile) {
        // With panel 2 targeted, removing card 1 shifts the centred child to position 1, so the
        // carousel steps back to follow; removing card 3 shifts nothing before it.
        const int position = PositionOf(profile);
        cards_.at(position)->Destroy();
        cards_.erase(cards_.begin() + position);
        // A card that went from behind the centre moves nothing, and must not change who plays.
        if (position <= scrollView()->targetPanel())
            scrollView()->GoToPreviousPanel();
    }

    int PositionOf(const Vantrel::IProfile& profile) const {
        const auto found = std::ranges::find_if(cards_, [&](const auto* card) { return card->IsDisplaying(profile); });
        // Gives the size of cards_, which is no valid index, when no card shows the profile.
        return static_cast<int>(found - cards_.begin());
    }

    void OpenFavoriteColorPicker(Vantrel::IProfile& profile) {
        using enum HomeAnalyticsEvent;
        // A child with a picture gets no colour popup, and nothing is logged.
        if (profile.PictureURI().Value())
            return;
        auto& changer = popups_->Create<HomeProfileColorChangerPresenter>(
            "worldmap/home/ColorChangerPopup.qml", this, logger_->GetEvent(ScreenEngagement_GoBackToHomeColorSuccess),
            logger_->GetEvent(ScreenEngagement_GoBackToHomeColorCancel));
        changer.SetFormsValue(progressComputer_->GetFavoriteColor(progressRepository_->Fetch(profile)));
        changer.SetPrimary([this](ZorbelFavoriteColor color) {
            // ChangeProfileColor is given no profile; the tap handler opens the popup just for the
            // playing child.
            storage_->Keeps(this, FamilyChange::FavoriteColor,
                            [&] { colorController_->ChangeProfileColor(ColorWord(color)); });
        });
        logger_->LogEvent(ScreenEngagement_GoToColorChange);
    }

    engine::Injected<ProfileListController> controller_{this};
    engine::Injected<ProfileColorController> colorController_{this};
    engine::Injected<IReactiveGameProgressRepository> progressRepository_{this};
    engine::Injected<IProgressComputer> progressComputer_{this};
    engine::Injected<ILoadingListener> loadingListener_{this};
    engine::Injected<IPopupFactory> popups_{this};
    engine::Injected<HomeEventLogger> logger_{this};
    engine::Injected<StorageFullNotice> storage_{this};
    // Plain pointers to nodes that end through Destroy, so RemoveCard takes a pointer out in the
    // same step.
    std::vector<ProfilePresenter*> cards_;
};
ZORBEL_QML_TYPE(ProfileListPresenter);

} // namespace Zorbel::Home

#include "ProfileListPresenter.moc"
