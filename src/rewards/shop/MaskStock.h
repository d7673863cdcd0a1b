#pragma once

#include "core/items/BrushingMaskLoader.h"

namespace Zorbel {
class IMaskUnlockedComputer;
class ReactiveGameProgress;
} // namespace Zorbel

namespace Zorbel::Rewards {

/// Leaves out of the list of masks the gifts that are still to be earned: having no price, they would be free to take.
class MaskStock final : public IBrushingMaskLoader {
public:
    MaskStock(IBrushingMaskLoader& allMasks, const ReactiveGameProgress& progress,
              const IMaskUnlockedComputer& maskRules);

    void LoadMasks() override { allMasks_.LoadMasks(); }
    const rx::ReadOnlyReactiveProperty<std::optional<std::vector<WorldMasks>>>& LoadedMaskDictionary() const override {
        return allMasks_.LoadedMaskDictionary();
    }
    const LoadedAssets<IMaskDescriptor>& LoadedMaskList() const override { return stock_; }

private:
    IBrushingMaskLoader& allMasks_;
    rx::DerivedProperty<std::optional<MaskList>> stock_;
};

} // namespace Zorbel::Rewards
