#pragma once

#include "core/items/ItemDescriptors.h"
#include "core/progress/FavoriteColor.h"
#include "core/progress/ReactiveGameProgress.h"

namespace Zorbel {

/// What many screens ask of a child's progress, and the two commonest changes.
class IProgressComputer {
public:
    virtual ~IProgressComputer() = default;

    /// Of every world in the document, whether or not it is on the map.
    virtual int ComputeTotalStars(const ReactiveGameProgress& progress) const = 0;
    virtual int ComputeCurrentDiamonds(const ReactiveGameProgress& progress) const = 0;
    virtual void AddDiamonds(ReactiveGameProgress& progress, int diamonds) const = 0;
    /// Absent if nothing of the kind was ever equipped.
    virtual std::optional<QString> GetEquippedItem(const ReactiveGameProgress& progress,
                                                   ShopItemType itemType) const = 0;
    virtual void SetEquippedItem(ReactiveGameProgress& progress, const IItemDescriptor& descriptor) const = 0;
    virtual ZorbelFavoriteColor GetFavoriteColor(const ReactiveGameProgress& progress) const = 0;
};

/// Holds no state.
class ProgressComputer final : public IProgressComputer {
public:
    int ComputeTotalStars(const ReactiveGameProgress& progress) const override;
    int ComputeCurrentDiamonds(const ReactiveGameProgress& progress) const override;
    void AddDiamonds(ReactiveGameProgress& progress, int diamonds) const override;
    std::optional<QString> GetEquippedItem(const ReactiveGameProgress& progress, ShopItemType itemType) const override;
    void SetEquippedItem(ReactiveGameProgress& progress, const IItemDescriptor& descriptor) const override;
    ZorbelFavoriteColor GetFavoriteColor(const ReactiveGameProgress& progress) const override;
};

} // namespace Zorbel
