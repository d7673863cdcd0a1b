#pragma once

#include "core/items/ItemSelectors.h"

namespace engine {
class Random;
}

namespace Zorbel {

class BeamAssetListLoader;
class IMaskUnlockedComputer;
class IProgressComputer;
class IWorldDescriptor;
class JawAssetListLoader;
class ReactiveGameProgress;

/// A mask that was chosen beforehand; null for none.
class BrushingMaskSelector : public IMaskSelector {
public:
    explicit BrushingMaskSelector(const IMaskDescriptor* mask) : selectedMask_(mask) {}

    const rx::ReadOnlyReactiveProperty<const IMaskDescriptor*>& SelectedMask() const override { return selectedMask_; }

private:
    rx::ReactiveProperty<const IMaskDescriptor*> selectedMask_;
};

/// One of the world's masks that the child owns, drawn once; none if there is none.
class RandomMaskSelector final : public BrushingMaskSelector {
public:
    RandomMaskSelector(const IWorldDescriptor& world, const ReactiveGameProgress& progress,
                       const IMaskUnlockedComputer& maskUnlockedComputer, engine::Random& random);
};

/// Loads the jaws and selects the one equipped by then, or the default.
class BrushingJawSelector final : public IJawSelector {
public:
    BrushingJawSelector(const IJawDescriptor& defaultJaw, JawAssetListLoader& loader,
                        const ReactiveGameProgress& progress, const IProgressComputer& progressComputer);

    const rx::ReadOnlyReactiveProperty<const IJawDescriptor*>& SelectedJaw() const override { return selectedJaw_; }

private:
    rx::DerivedProperty<const IJawDescriptor*> selectedJaw_;
};

/// Loads the beams and selects the one equipped by then, or the default.
class BrushingBeamSelector final : public IBeamSelector {
public:
    BrushingBeamSelector(const IBeamDescriptor& defaultBeam, BeamAssetListLoader& loader,
                         const ReactiveGameProgress& progress, const IProgressComputer& progressComputer);

    const rx::ReadOnlyReactiveProperty<const IBeamDescriptor*>& SelectedBeam() const override { return selectedBeam_; }

private:
    rx::DerivedProperty<const IBeamDescriptor*> selectedBeam_;
};

} // namespace Zorbel
