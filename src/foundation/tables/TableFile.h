#pragma once

#include "foundation/tables/ScriptableDictionary.h"
#include "platform/data/Json.h"

/// A table is a JSON object whose member names are its keys: enumerator names, or texts.
template <class Key, class Value>
struct nlohmann::adl_serializer<Vantrel::ScriptableDictionary<Key, Value>> {
    static void from_json(const data::Json& json, Vantrel::ScriptableDictionary<Key, Value>& table) {
        data::detail::RequireObject(json);
        for (auto entry = json.begin(); entry != json.end(); ++entry)
            table.Add(data::Json(entry.key()).get<Key>(), entry->get<Value>());
    }
};

namespace Vantrel {

/// Reads a table from a resource, or from one member of it. A misspelt key is an error.
///
///     using BrushIconMap = ScriptableDictionary<ToothbrushModel, QString>;
///     container.BindValue(LoadTable<BrushIconMap>(":/dashboard/toothbrush/icons.json"));
template <class Table>
Table LoadTable(const QString& resource, const char* member = nullptr) {
    const data::Json json = data::ReadJsonFile(resource);
    return data::FromJson<Table>(member ? json.value(member, data::Json()) : json);
}

} // namespace Vantrel
