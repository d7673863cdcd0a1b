/*
 * Answers questions about one child's progress and passes changes on to it. The progress comes in
 * with each call and nothing of it is kept here. Reading and equipping an item share one choice of
 * member, so both use the same slot.
 */
#include "core/progress/ProgressComputer.h"

namespace Zorbel {
namespace {

// A kind other than `Mask` and `Jaw` means the beam. `auto&` carries constness through, so the
// getter and the setter can share this.
auto& Equipped(auto& progress, ShopItemType itemType) {
    return itemType == ShopItemType::Mask  ? progress.equippedMaskId
           : itemType == ShopItemType::Jaw ? progress.equippedJawId
                                           : progress.equippedBeamId;
}

} // namespace

int ProgressComputer::ComputeTotalStars(const ReactiveGameProgress& progress) const {
    int stars = 0;
    for (const auto& [key, world] : progress.progression)
        stars += world.Stars();
    return stars;
}

int ProgressComputer::ComputeCurrentDiamonds(const ReactiveGameProgress& progress) const {
    return progress.diamonds.Value();
}

void ProgressComputer::AddDiamonds(ReactiveGameProgress& progress, int diamonds) const {
    progress.AddDiamonds(diamonds);
}

std::optional<QString> ProgressComputer::GetEquippedItem(const ReactiveGameProgress& progress,
                                                         ShopItemType itemType) const {
    return Equipped(progress, itemType).Value();
}

void ProgressComputer::SetEquippedItem(ReactiveGameProgress& progress, const IItemDescriptor& descriptor) const {
    Equipped(progress, descriptor.ItemType()).Set(descriptor.Identifier());
}

ZorbelFavoriteColor ProgressComputer::GetFavoriteColor(const ReactiveGameProgress& progress) const {
    return ColorFromWord(progress.favoriteColor.Value());
}

} // namespace Zorbel
