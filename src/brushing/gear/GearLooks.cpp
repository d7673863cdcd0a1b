/*
 * Builds a stream of looks from whichever item is selected or bound, falling back on the default
 * item, and serves jaws and beams through one template.
 */
#include "brushing/gear/GearLooks.h"

#include "core/assets/AssetLoader.h"
#include "core/items/ItemSelectors.h"
#include "platform/di/Container.h"

namespace Zorbel::Brushing {
namespace {

using Look = const engine::BlueprintData*;

template <class Selector, class Item>
rx::Observable<QVariantMap> LookOf(di::Container& container,
                                   const rx::ReadOnlyReactiveProperty<const Item*>& (Selector::*selected)() const,
                                   engine::BlueprintReference (Item::*blueprint)() const, std::string_view defaultId) {
    auto& loader = container.Resolve<IAssetLoaderT<engine::BlueprintData>>();
    const auto load = [&loader, blueprint](const Item* item) { return loader.LoadAsset((item->*blueprint)()); };
    const Item* standIn = &container.Resolve<Item>(defaultId);

    const Selector* selector = container.TryResolve<Selector>();
    // Without a selector the stream has a single item, the bound one, or null if there is none.
    const rx::Observable<const Item*> items =
        selector ? (selector->*selected)().AsObservable() : rx::Return<const Item*>(container.TryResolve<Item>());
    // Shared by the copies of the lambdas below, so that the default is held back once any look
    // has been shown.
    const auto shown = std::make_shared<bool>(false);
    // `Switch` drops a load that a newer selection has overtaken. A null look, from a failed load,
    // is replaced by the default, and dropped if that fails too. If the default itself is
    // selected, both branches may deliver it, and `DistinctUntilChanged` lets it through once.
    return items.Select([=](const Item* item) { return load(item ? item : standIn); })
        .Switch()
        .SelectMany([=](Look look) { return look ? rx::Return(look) : load(standIn); })
        .Merge(rx::Defer([=] { return load(standIn); }).Where([shown](Look) { return !*shown; }))
        .Where([](Look look) { return look != nullptr; })
        .Do([shown](Look) { *shown = true; })
        .DistinctUntilChanged()
        .Select([](Look look) { return look->fields; });
}

} // namespace

rx::Observable<QVariantMap> JawLook(di::Container& container) {
    return LookOf(container, &IJawSelector::SelectedJaw, &IJawDescriptor::JawBlueprint, "Items.DefaultJaw");
}

rx::Observable<QVariantMap> BeamLook(di::Container& container) {
    return LookOf(container, &IBeamSelector::SelectedBeam, &IBeamDescriptor::BeamBlueprint, "Items.DefaultBeam");
}

} // namespace Zorbel::Brushing
