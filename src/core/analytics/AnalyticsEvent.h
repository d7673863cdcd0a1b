#pragma once

#include "platform/data/Enum.h"
#include "platform/data/Fields.h"

#include <QString>
#include <concepts>
#include <optional>
#include <variant>
#include <vector>

namespace Zorbel {

DATA_ENUM(VarType, String, Integral, Floating);

/// One analytics record.
struct AnalyticsEvent {
    /// A named text, integer or real number. Reading it as another kind throws `std::bad_variant_access`.
    class Parameter {
    public:
        Parameter(QString name, QString text) : name_(std::move(name)), value_(std::move(text)) {}
        Parameter(QString name, std::integral auto number) : name_(std::move(name)), value_(qint64(number)) {}
        Parameter(QString name, double number) : name_(std::move(name)), value_(number) {}

        const QString& Name() const { return name_; }
        VarType Type() const { return static_cast<VarType>(value_.index()); }
        const QString& AsString() const { return std::get<QString>(value_); }
        qint64 AsLong() const { return std::get<qint64>(value_); }
        double AsDouble() const { return std::get<double>(value_); }
        /// Such as "5(Integral)".
        QString ToString() const;

    private:
        QString name_;
        std::variant<QString, qint64, double> value_;
    };

    QString eventName;
    QString action;
    QString label;
    std::vector<Parameter> parameters;
    std::optional<qint64> value;
};

/// Reads "Action_EventName", or {"EventName", "Action", "Label", "Parameters": {name: value}, "Value"}.
void from_json(const data::Json& json, AnalyticsEvent& event);

} // namespace Zorbel
