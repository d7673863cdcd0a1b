/*
 * Reads JSON text within limits on depth and number size, writes it back, and converts Qt strings
 * and dates. It also holds the helpers that cut up field names and look up members. Text that
 * cannot be parsed ends in a `JsonError`.
 */
#include "platform/data/Json.h"

#include <QFile>
#include <cmath>

namespace data {

Json ParseJson(const QByteArray& text) {
    // Copying and writing a document recurse, so hostile nesting must not get in. Nor may a number, such as 1e300,
    // that no 64-bit field can hold: reading one into an integer would be undefined.
    constexpr int kDeepest = 128;
    constexpr double kLargest = 0x1p63;
    // Called by the parser as it goes, so a document that is too deep is given up midway.
    // Returning true keeps the value.
    const auto limit = [](int depth, Json::parse_event_t event, Json& parsed) {
        if (depth > kDeepest)
            throw JsonError("JSON nested too deeply");
        // Integers beyond 64 bits arrive as floating point too, so a 1 with 30 zeros is refused
        // here like 1e300.
        if (event == Json::parse_event_t::value && parsed.is_number_float() &&
            !(std::abs(parsed.get<double>()) < kLargest))
            throw JsonError("A number in the JSON is too large");
        return true;
    };
    // `false` turns off the parser's own exceptions: malformed text yields a discarded value
    // instead. What `limit` throws still gets out.
    Json json = Json::parse(text.cbegin(), text.cend(), limit, false);
    if (json.is_discarded())
        throw JsonError("Malformed JSON");
    return json;
}

Json ReadJsonFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw JsonError("Cannot read " + path.toStdString());
    try {
        return ParseJson(file.readAll());
    } catch (const JsonError& error) {
        throw JsonError(error.what() + (" in " + path.toStdString()));
    }
}

QByteArray Dump(const Json& json, int indent) {
    // `replace` writes a substitute character for invalid UTF-8, where the default would throw.
    return QByteArray::fromStdString(json.dump(indent, ' ', false, Json::error_handler_t::replace));
}

std::string_view detail::TakeName(std::string_view& names) {
    // From "a, b" the first call takes "a" and leaves ", b", whose separators the next call skips.
    // There must be a name left at each call.
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    return name;
}

void detail::RequireObject(const Json& json) {
    if (!json.is_object())
        throw JsonError(std::string("Expected a JSON object, found ") + json.type_name());
}

const Json* detail::Member(const Json& object, std::string_view name) {
    // Null counts as missing. The pointer leads into `object` and holds only while that lives
    // unchanged.
    const auto found = object.find(std::string(name));
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

} // namespace data

void nlohmann::adl_serializer<QString>::to_json(data::Json& json, const QString& text) {
    json = text.toStdString();
}

void nlohmann::adl_serializer<QString>::from_json(const data::Json& json, QString& text) {
    text = json.is_null() ? QString() : QString::fromStdString(json.get_ref<const std::string&>());
}

void nlohmann::adl_serializer<QDateTime>::to_json(data::Json& json, const QDateTime& time) {
    json = time.isValid() ? data::Json(time.toString(Qt::ISODateWithMs)) : data::Json();
}

void nlohmann::adl_serializer<QDateTime>::from_json(const data::Json& json, QDateTime& time) {
    time = QDateTime::fromString(json.get<QString>(), Qt::ISODateWithMs);
    // Null reads as an invalid time without an error, the counterpart of how `to_json` writes one.
    if (!time.isValid() && !json.is_null())
        throw data::JsonError("Expected an ISO 8601 date");
}

void nlohmann::adl_serializer<QDate>::to_json(data::Json& json, QDate date) {
    json = date.isValid() ? data::Json(date.toString(Qt::ISODate)) : data::Json();
}

void nlohmann::adl_serializer<QDate>::from_json(const data::Json& json, QDate& date) {
    // Goes by way of `QDateTime`, so text that includes a time is accepted and its time dropped.
    date = json.get<QDateTime>().date();
}
