/*
 * Derives the shop's masks from the full list, dropping those without a price that are not
 * unlocked yet.
 */
#include "rewards/shop/MaskStock.h"

#include "core/items/MaskUnlockedComputer.h"

namespace Zorbel::Rewards {

MaskStock::MaskStock(IBrushingMaskLoader& allMasks, const ReactiveGameProgress& progress,
                     const IMaskUnlockedComputer& maskRules)
    : allMasks_(allMasks),
      stock_(allMasks.LoadedMaskList().Select([&progress, &maskRules](std::optional<MaskList> masks) {
          // A list that is not loaded stays absent, and so differs from a loaded one that ends up
          // empty.
          if (masks) {
              std::erase_if(*masks, [&](const IMaskDescriptor* mask) {
                  return mask->Price() <= 0 && !maskRules.IsUnlocked(progress, *mask);
              });
          }
          return masks;
      })) {}

} // namespace Zorbel::Rewards
