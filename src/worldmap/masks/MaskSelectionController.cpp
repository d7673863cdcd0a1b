/*
 * Holds the mask selected on the map and answers whether masks are unlocked or unseen by applying
 * the mask rules to the progress. With the gear toggle on, the selection also follows the equipped
 * mask in the progress once the masks have loaded. A decorator wraps the controller and logs
 * selections made through the interface. Those the controller makes itself bypass the decorator
 * and are not logged.
 */
#include "worldmap/masks/MaskSelectionController.h"

#include "core/items/BrushingMaskLoader.h"
#include "core/items/BrushingSelectors.h"
#include "core/items/MaskUnlockedComputer.h"
#include "core/progress/ProgressInstallers.h"
#include "foundation/preferences/Toggles.h"
#include "worldmap/island/DetailedWorldmap.h"

namespace Zorbel::WorldMap {
namespace {

using Mask = const IMaskDescriptor*;

/// `masks` begins with the one that stands for a bare face.
Mask EquippedAmong(const MaskList& masks, const std::optional<QString>& equippedId) {
    // An identifier that matches no mask falls back to the first entry, so `masks` must not be
    // empty.
    const auto found = std::ranges::find(masks, equippedId.value_or(QString()), &IMaskDescriptor::Identifier);
    return found == masks.end() ? masks.front() : *found;
}

class MaskSelectionController final : public IMaskSelectionController {
public:
    // The first choice is in place from the start. With the toggle off it stays until `SelectMask`
    // is called, and no masks are loaded from here.
    MaskSelectionController(const RandomMaskSelector& firstChoice, ReactiveGameProgress& progress,
                            const IMaskUnlockedComputer& maskRules, IBrushingMaskLoader& maskLoader,
                            const Vantrel::SelectYourGearToggle& selectYourGearToggle)
        : progress_(progress), maskRules_(maskRules), selectedMask_(firstChoice.SelectedMask().Value()) {
        if (!selectYourGearToggle.Enabled())
            return;
        // The filter has to come before the combination, because `EquippedAmong` is given the
        // dereferenced list. After that, a change of the equipped identifier replaces whatever was
        // selected by hand.
        following_ = maskLoader.LoadedMaskList()
                         .Where([](const auto& masks) { return masks.has_value(); })
                         .CombineLatest(progress.equippedMaskId,
                                        [](const auto& masks, const auto& id) { return EquippedAmong(*masks, id); })
                         .Subscribe([this](Mask mask) { SelectMask(mask); });
        maskLoader.LoadMasks();
    }

    const rx::ReadOnlyReactiveProperty<Mask>& SelectedMask() const override { return selectedMask_; }
    // Observers are notified even when the same mask is selected again.
    void SelectMask(Mask mask) override { selectedMask_.SetAndForceNotify(mask); }
    bool IsMaskUnlocked(const IMaskDescriptor& mask) const override { return maskRules_.IsUnlocked(progress_, mask); }
    bool IsMaskUnseen(const IMaskDescriptor& mask) const override { return maskRules_.IsUnseenMap(progress_, mask); }
    bool HasUnseenMasks(const IWorldDescriptor& world) const override {
        return maskRules_.HasNotSeenAtLeastOneMaskOfWorldInWorldMap(progress_, world);
    }
    void SeeMasks(const IWorldDescriptor& world) override { maskRules_.SeeAllMasksWorldMap(progress_, world); }

private:
    ReactiveGameProgress& progress_;
    const IMaskUnlockedComputer& maskRules_;
    rx::ReactiveProperty<Mask> selectedMask_;
    rx::Subscription following_;
};

class MaskSelectionAnalyticsDecorator final : public IMaskSelectionController {
public:
    MaskSelectionAnalyticsDecorator(IMaskSelectionController& masks, DetailedWorldmapEventLogger& logger)
        : masks_(masks), logger_(logger) {}

    void SelectMask(Mask mask) override {
        // A null mask is a valid choice here and is logged with the suffix `_NoMask`. The event is
        // logged before the selection is passed on, so it precedes whatever the observers do in
        // response.
        logger_.LogEventWithSuffix(DetailedWorldmapAnalyticsEvent::ScreenEngagement_SelectMask,
                                   '_' + (mask ? mask->Identifier() : "NoMask"));
        masks_.SelectMask(mask);
    }

    const rx::ReadOnlyReactiveProperty<Mask>& SelectedMask() const override { return masks_.SelectedMask(); }
    bool IsMaskUnlocked(const IMaskDescriptor& mask) const override { return masks_.IsMaskUnlocked(mask); }
    bool IsMaskUnseen(const IMaskDescriptor& mask) const override { return masks_.IsMaskUnseen(mask); }
    bool HasUnseenMasks(const IWorldDescriptor& world) const override { return masks_.HasUnseenMasks(world); }
    void SeeMasks(const IWorldDescriptor& world) override { masks_.SeeMasks(world); }

private:
    IMaskSelectionController& masks_;
    DetailedWorldmapEventLogger& logger_;
};

} // namespace

void MaskSelectionInstaller(di::Container& container) {
    MaskLoaderInstaller(container);
    container.Bind<RandomMaskSelector>();
    container.Bind<MaskSelectionController>().As<IMaskSelectionController>();
    // Wraps the binding made just above, so whoever resolves the interface gets the logging
    // version.
    container.Decorate<IMaskSelectionController, MaskSelectionAnalyticsDecorator>();
}

} // namespace Zorbel::WorldMap
