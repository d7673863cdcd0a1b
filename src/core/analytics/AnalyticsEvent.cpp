/*
 * Reads analytics records from JSON, in a short text form or a full object form, and renders
 * parameters as text. The JSON type of each value decides which kind of parameter it becomes.
 */
#include "core/analytics/AnalyticsEvent.h"

#include "platform/data/Json.h"

#include <QLocale>

namespace Zorbel {
namespace {

AnalyticsEvent::Parameter ReadParameter(const QString& name, const data::Json& value) {
    // Must come before the general number test, which integers pass too: 3 becomes Integral, 0.5
    // Floating.
    if (value.is_number_integer())
        return {name, value.get<qint64>()};
    if (value.is_number())
        return {name, value.get<double>()};
    return {name, value.get<QString>()};
}

} // namespace

QString AnalyticsEvent::Parameter::ToString() const {
    const QString text = Type() == VarType::String ? AsString()
                         : Type() == VarType::Integral
                             ? QString::number(AsLong())
                             : QString::number(AsDouble(), 'g', QLocale::FloatingPointShortest);
    return text + '(' + data::EnumName(Type()) + ')';
}

void from_json(const data::Json& json, AnalyticsEvent& event) {
    if (json.is_string()) {
        const auto text = json.get<QString>();
        // Only the first underscore separates: "BC_Go_Home" gives the action "BC" and the name
        // "Go_Home". Text without one, or with nothing after it, leaves the name empty and throws.
        event = {.eventName = text.section('_', 1), .action = text.section('_', 0, 0)};
        if (event.eventName.isEmpty())
            throw data::JsonError("Expected Action_EventName, got " + text.toStdString());
        return;
    }
    // EventName and Action are required, so a missing one throws; the other members fall back to
    // defaults.
    event = {.eventName = json.at("EventName").get<QString>(),
             .action = json.at("Action").get<QString>(),
             .label = json.value("Label", QString()),
             .value = json.value("Value", std::optional<qint64>())};
    const data::Json parameters = json.value("Parameters", data::Json::object());
    for (const auto& [name, value] : parameters.items())
        event.parameters.push_back(ReadParameter(QString::fromStdString(name), value));
}

} // namespace Zorbel
