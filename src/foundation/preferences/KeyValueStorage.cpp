/*
 * Offers typed reads and writes over a store of optional variants, in which an absent key is an
 * empty optional and deleting means setting `nullopt`.
 */
#include "foundation/preferences/KeyValueStorage.h"

namespace Vantrel {
namespace {

template <class T>
T ValueOr(const std::optional<host::Preference>& stored, const T& defaultValue) {
    // The kind is checked first because `std::get` throws on the wrong one. A stored 5 read as a
    // text gives the default.
    return stored && std::holds_alternative<T>(*stored) ? std::get<T>(*stored) : defaultValue;
}

} // namespace

bool VexoPrefsStorage::HasKey(const QString& key) const {
    return store_.Get(key).has_value();
}

void VexoPrefsStorage::DeleteKey(const QString& key, host::Sync sync) {
    store_.Set(key, std::nullopt, sync);
}

void VexoPrefsStorage::SetInt(const QString& key, int value) {
    store_.Set(key, value);
}

void VexoPrefsStorage::SetString(const QString& key, const QString& value, host::Sync sync) {
    store_.Set(key, value, sync);
}

int VexoPrefsStorage::GetInt(const QString& key, int defaultValue) const {
    return ValueOr(store_.Get(key), defaultValue);
}

QString VexoPrefsStorage::GetString(const QString& key, const QString& defaultValue) const {
    return ValueOr(store_.Get(key), defaultValue);
}

} // namespace Vantrel
