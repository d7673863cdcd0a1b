/*
 * Maps asset addresses to mounted files and reads them as pictures, raw JSON or blueprint fields.
 * Blueprint data is converted recursively into Qt values, and picture names found at any depth
 * become URLs relative to the file that holds them.
 */
#include "platform/engine/assets/Assets.h"

#include "platform/data/Json.h"

#include <QDir>
#include <QFile>

namespace engine {
namespace {

QUrl UrlOf(const AssetAddress& address) {
    return QUrl("qrc" + MountedPath(address));
}

QVariant ToVariant(const data::Json& json, const AssetAddress& owner) {
    if (json.is_object()) {
        QVariantMap fields;
        for (const auto& [name, value] : json.items())
            fields[QString::fromStdString(name)] = ToVariant(value, owner);
        return fields;
    }
    if (json.is_array()) {
        QVariantList elements;
        for (const auto& element : json)
            elements.push_back(ToVariant(element, owner));
        return elements;
    }
    if (json.is_string()) {
        const auto text = json.get<QString>();
        // Goes by the ending alone and minds case: `a.PNG` stays plain text. In `pets/cat.json`,
        // `art/a.svg` becomes `qrc:/content/pets/art/a.svg`.
        const bool picture = text.endsWith(".svg") || text.endsWith(".png") || text.endsWith(".jpg");
        return picture ? QVariant(UrlOf({ResolveAssetName(owner, text)})) : QVariant(text);
    }
    if (json.is_boolean())
        return json.get<bool>();
    // Whole numbers become doubles too, and null becomes an invalid `QVariant`.
    return json.is_number() ? QVariant(json.get<double>()) : QVariant();
}

} // namespace

Sprite Sprite::Read(const AssetAddress& address) {
    if (!QFile::exists(MountedPath(address)))
        throw std::runtime_error("There is no such picture");
    return {UrlOf(address)};
}

BlueprintData BlueprintData::Read(const AssetAddress& address) {
    const data::Json json = ReadJsonAsset(address);
    if (!json.is_object())
        throw data::JsonError("A blueprint's data must be an object");
    QVariantMap fields = ToVariant(json, address).toMap();
    // Set last, so it replaces a field of that name in the data.
    fields["folder"] = UrlOf(address).adjusted(QUrl::RemoveFilename).toString();
    return {fields};
}

QString MountedPath(const AssetAddress& address) {
    return ":/content/" + address.File();
}

data::Json ReadJsonAsset(const AssetAddress& address) {
    // Without a fragment the pointer is empty and means the whole document; otherwise it must
    // begin with a slash.
    return data::ReadJsonFile(MountedPath(address)).at(data::Json::json_pointer(address.Fragment().toStdString()));
}

QString ResolveAssetName(const AssetAddress& address, const QString& name) {
    // The `..` removes the file's own name: `pets/cat.json/../a.svg` becomes `pets/a.svg`. An
    // empty name would otherwise give the folder.
    return name.isEmpty() ? QString() : QDir::cleanPath(address.File() + "/../" + name);
}

} // namespace engine
