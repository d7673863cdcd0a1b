/*
 * Holds the settings as one flat map from dotted keys to texts, in which values from the file lie
 * over built-in defaults. `FromFile` fills the map, overrides replace entries in it later, and
 * `Find` looks a key up, trying shorter keys when the full one is absent.
 */
#include "platform/host/Settings.h"

#include "platform/data/Json.h"

#include <QFile>

namespace host {

Settings::Settings(std::map<QString, QString> values) : values_(std::move(values)) {
    // `insert` skips keys that are already there, so these defaults only fill gaps.
    values_.insert({
        {"backend.url", "http://127.0.0.1:9222"},
        {"assets.url", "http://127.0.0.1:9222/bundles/"},
        {"pictures.domain", "pictures.vantrel.example"},
        {"screen.insetTop", "0"},
        {"screen.insetBottom", "0"},
        {"links.support", "https://support.vantrel.example"},
        {"links.maker", "https://www.vantrel.example"},
        {"links.shop", "https://shop.halvenco.example"},
        {"links.store", "https://store.example/apps/zorbel"},
        {"links.store.china", "https://store.example/apps/zorbel-china"},
        {"links.store.pipsokids", "https://store.example/apps/pipso-kids"},
    });
}

Settings Settings::FromFile(const QString& path) {
    if (!QFile::exists(path))
        return Settings();
    // Parse and type errors are rethrown with the path, so the message tells which file to mend.
    try {
        const data::Json json = data::ReadJsonFile(path);
        if (!json.is_object())
            throw data::JsonError("Expected an object");
        std::map<QString, QString> values;
        for (const auto& [key, value] : json.items())
            values[QString::fromStdString(key)] = data::FromJson<QString>(value);
        return Settings(std::move(values));
    } catch (const data::JsonError& error) {
        throw std::runtime_error("Cannot use the settings in " + path.toStdString() + ": " + error.what());
    }
}

std::optional<QString> Settings::Find(const QString& key) const {
    if (const auto found = values_.find(key); found != values_.end())
        return found->second;
    // Drops the last part and tries again while two dots or more remain: "links.store.japan" gives
    // the value of "links.store", but "links.store" is never shortened to "links".
    return key.count('.') > 1 ? Find(key.section('.', 0, -2)) : std::nullopt;
}

QString Settings::Get(const QString& key) const {
    const auto value = Find(key);
    return value ? *value : throw std::runtime_error("The setting " + key.toStdString() + " is missing");
}

void Settings::Override(const QString& key, const QString& value) {
    values_[key] = value;
}

void Settings::RedirectService(QString url) {
    while (url.endsWith('/'))
        url.chop(1);
    std::erase_if(values_, [](const auto& entry) { return entry.first.startsWith("backend.url."); });
    Override("backend.url", url);
    Override("assets.url", url + "/bundles/");
}

} // namespace host
