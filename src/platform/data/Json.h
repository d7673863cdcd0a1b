#pragma once

#include "platform/data/Enum.h"
#include "platform/data/Fields.h"

#include <QByteArray>
#include <QDateTime>
#include <nlohmann/json.hpp>
#include <stdexcept>

// Heavy to compile: include it in source files. A header that declares a record needs only Fields.h.

namespace data {

/// The text is not JSON, or not of the expected shape. It never quotes the text, which may hold secrets.
class JsonError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

Json ParseJson(const QByteArray& text);
/// Reads a file, or a resource such as ":/rewards/score/analytics.json".
Json ReadJsonFile(const QString& path);
QByteArray Dump(const Json& json, int indent = -1);

template <class T>
T FromJson(const Json& json) {
    try {
        return json.get<T>();
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
}

template <class T>
T Deserialize(const QByteArray& text) {
    return FromJson<T>(ParseJson(text));
}

template <class T>
QByteArray Serialize(const T& value) {
    return Dump(Json(value));
}

namespace detail {

void RequireObject(const Json& json);
/// The member of that name, unless it is missing or null.
const Json* Member(const Json& object, std::string_view name);

struct FieldReader {
    const Json& object;
    template <class T>
    void operator()(std::string_view name, T& member) const {
        if (const Json* value = Member(object, name))
            member = value->get<T>();
    }
};

struct FieldWriter {
    Json& object;
    template <class T>
    void operator()(std::string_view name, const T& member) const {
        object[std::string(name)] = Json(member);
    }
};

} // namespace detail

template <class T>
concept Record = requires(T record, detail::FieldWriter writer) {
    record.Fields(writer);
};

} // namespace data

template <>
struct nlohmann::adl_serializer<QString> {
    static void to_json(data::Json& json, const QString& text);
    static void from_json(const data::Json& json, QString& text);
};

/// ISO 8601 with milliseconds. UTC and a fixed offset are kept; a local time is written without zone.
/// An invalid value is null.
template <>
struct nlohmann::adl_serializer<QDateTime> {
    static void to_json(data::Json& json, const QDateTime& time);
    static void from_json(const data::Json& json, QDateTime& time);
};

template <>
struct nlohmann::adl_serializer<QDate> {
    static void to_json(data::Json& json, QDate date);
    static void from_json(const data::Json& json, QDate& date);
};

template <class T>
struct nlohmann::adl_serializer<std::optional<T>> {
    static void to_json(data::Json& json, const std::optional<T>& value) {
        json = value ? data::Json(*value) : data::Json();
    }
    static void from_json(const data::Json& json, std::optional<T>& value) {
        value = json.is_null() ? std::nullopt : std::optional<T>(json.get<T>());
    }
};

/// Written by name; read by name or number.
template <data::NamedEnum E>
struct nlohmann::adl_serializer<E, void> {
    static void to_json(data::Json& json, E value) { json = data::EnumName(value); }
    static void from_json(const data::Json& json, E& value) {
        const auto known = json.is_number_integer() ? data::EnumFromNumber<E>(json.get<int>())
                                                    : data::EnumFromName<E>(json.get<QString>());
        value = known ? *known : throw data::JsonError("Unknown enumerator " + json.dump());
    }
};

template <data::Record T>
struct nlohmann::adl_serializer<T, void> {
    static void to_json(data::Json& json, const T& record) {
        json = data::Json::object();
        data::detail::FieldWriter writer{json};
        const_cast<T&>(record).Fields(writer); // One field list serves both ways; the writer only reads.
    }
    static void from_json(const data::Json& json, T& record) {
        data::detail::RequireObject(json);
        data::detail::FieldReader reader{json};
        record.Fields(reader);
    }
};
