/*
 * Puts up the mask button and fills its menu with one entry for going without a mask and one for
 * each mask of the world. A click on an entry or on the background goes through `Choose` to the
 * controller, and `Choose` itself touches no widget. The controller's `SelectedMask` then notifies
 * the button and the entries, which redraw themselves, and the menu closes.
 */
#include "core/assets/AssetLoader.h"
#include "core/worlds/IWorldDescriptor.h"
#include "platform/engine/nodes/Node.h"
#include "worldmap/masks/MaskSelectionController.h"

namespace Zorbel::WorldMap {

/// A button that shows a mask, or a bare face.
class SelectableMask : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QUrl, icon)
    ZORBEL_PROPERTY(bool, locked)
    ZORBEL_PROPERTY(bool, unseen)
    ZORBEL_PROPERTY(bool, selected)

public:
    void Display(const IMaskDescriptor* mask) {
        // A bare face is drawn with the first mask of the no-mask world, which must therefore have
        // at least one.
        const IMaskDescriptor* shown = mask ? mask : noMaskWorld_->MaskDescriptors().front();
        // Drops a load still under way, so that the icon of an earlier mask cannot arrive late and
        // replace this one.
        loading_.Clear();
        sprites_->LoadAsset(shown->ShopIcon()).Subscribe(loading_, [this](const engine::Sprite* sprite) {
            icon.Set(sprite ? sprite->url : QUrl());
        });
    }

Q_SIGNALS:
    void clicked();

private:
    void OnDestroy() override { loading_.Clear(); }

    engine::Injected<IWorldDescriptor> noMaskWorld_{this, Worlds::InjectionID::NoMask};
    engine::Injected<IAssetLoaderT<engine::Sprite>> sprites_{this};
    rx::Lifetime loading_;
};
ZORBEL_QML_TYPE(SelectableMask);

/// The island's mask button, and the menu of the world's masks that it opens.
class MaskSelectionPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(Zorbel::WorldMap::SelectableMask*, maskMenuButton)
    ZORBEL_PROPERTY(QQuickItem*, maskContainer)
    ZORBEL_PROPERTY(bool, menuOpen)

Q_SIGNALS:
    void backgroundClicked();

private:
    void Start() override {
        AddEntry(nullptr);
        for (const IMaskDescriptor* mask : world_->MaskDescriptors())
            AddEntry(mask);

        On(maskMenuButton(), &SelectableMask::clicked, [this] { menuOpen.Set(true); });
        // Choosing the current mask again still notifies the subscribers, and that is what closes
        // the menu.
        On(&MaskSelectionPresenter::backgroundClicked, [this] { Choose(masks_->SelectedMask().Value()); });
        masks_->SelectedMask().Subscribe(Life(), [this](const IMaskDescriptor* mask) {
            maskMenuButton()->Display(mask);
            maskMenuButton()->unseen.Set(mask && masks_->HasUnseenMasks(*world_));
            menuOpen.Set(false);
        });
    }

    void AddEntry(const IMaskDescriptor* mask) {
        auto& entry = dynamic_cast<SelectableMask&>(Instantiate("worldmap/masks/MaskEntry.qml", maskContainer()));
        entry.setObjectName("Mask_" + (mask ? mask->Identifier() : "None"));
        entry.Display(mask);
        entry.locked.Set(mask && !masks_->IsMaskUnlocked(*mask));
        // Tied to the entry's life, not the presenter's, because the lambda holds a reference to
        // the entry.
        masks_->SelectedMask().Subscribe(entry.Life(), [this, &entry, mask](const IMaskDescriptor* selected) {
            entry.selected.Set(selected == mask);
            entry.unseen.Set(mask && masks_->IsMaskUnseen(*mask));
        });
        On(&entry, &SelectableMask::clicked, [this, mask] { Choose(mask); });
    }

    void Choose(const IMaskDescriptor* mask) {
        // Seen first, selected second: the unseen marks are read again when the selection
        // notifies, so the other order would leave old marks showing.
        masks_->SeeMasks(*world_);
        masks_->SelectMask(mask);
    }

    engine::Injected<IWorldDescriptor> world_{this};
    engine::Injected<IMaskSelectionController> masks_{this};
};
ZORBEL_QML_TYPE(MaskSelectionPresenter);

} // namespace Zorbel::WorldMap

#include "MaskSelectionPresenter.moc"
