/*
 * Builds the mask, jaw and beam descriptors from JSON assets. `ReadItem` parses one record type
 * for all three kinds and fills the shared fields, then hands the record back so that each `Read`
 * can add its own blueprint references.
 */
#include "core/items/ItemDescriptors.h"

#include "platform/data/Json.h"

namespace Zorbel {
namespace {

struct ItemRecord {
    QString identifier;
    QString icon;
    QString image;
    int price = 0;
    bool isPlayable = true;
    std::optional<data::Json> look;
    std::optional<data::Json> deathFx;
    DATA_FIELDS(identifier, icon, image, price, isPlayable, look, deathFx)
};

template <class Descriptor>
std::pair<Descriptor, ItemRecord> ReadItem(const engine::AssetAddress& address) {
    const auto record = data::FromJson<ItemRecord>(engine::ReadJsonAsset(address));
    Descriptor item;
    item.identifier = record.identifier;
    // Icon and image are names in the file, resolved against the item's own address.
    item.shopIcon = engine::SpriteReference(engine::ResolveAssetName(address, record.icon));
    item.shopImage = engine::SpriteReference(engine::ResolveAssetName(address, record.image));
    item.price = record.price;
    return {item, record};
}

// Drops the id when the part is absent, so that no reference points at something the file does not
// have.
engine::BlueprintReference ReferenceIf(bool present, const QString& id) {
    return engine::BlueprintReference(present ? id : QString());
}

} // namespace

MaskDescriptor MaskDescriptor::Read(const engine::AssetAddress& address) {
    auto [mask, record] = ReadItem<MaskDescriptor>(address);
    // A mask's blueprint is the mask's own entry, and its image decides whether there is one.
    mask.maskBlueprint = ReferenceIf(!record.image.isEmpty(), address.id);
    mask.isPlayable = record.isPlayable;
    return mask;
}

JawDescriptor JawDescriptor::Read(const engine::AssetAddress& address) {
    auto [jaw, record] = ReadItem<JawDescriptor>(address);
    // The suffix repeats the name of the field in `ItemRecord`; the two have to change together.
    jaw.jawBlueprint = ReferenceIf(record.look.has_value(), address.File() + "#/look");
    return jaw;
}

BeamDescriptor BeamDescriptor::Read(const engine::AssetAddress& address) {
    auto [beam, record] = ReadItem<BeamDescriptor>(address);
    beam.beamBlueprint = ReferenceIf(record.look.has_value(), address.File() + "#/look");
    beam.deathFxBlueprint = ReferenceIf(record.deathFx.has_value(), address.File() + "#/deathFx");
    return beam;
}

} // namespace Zorbel
