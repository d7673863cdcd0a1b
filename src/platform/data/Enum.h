/*
 * Gives enumerations names at run time. `DATA_ENUM` writes the enumerators twice, once as the
 * enumeration and once as a string literal that `EnumeratorsOf` returns. An `EnumTable` is parsed
 * from that literal on first use, and the function templates below convert through it.
 */
#pragma once

#include <QString>
#include <optional>
#include <string_view>
#include <vector>

/// Declares, at namespace scope, an `enum class` that knows its names. Explicit values must be integer literals.
///
///     DATA_ENUM(Season, Normal, Halloween = 10);
#define DATA_ENUM(Name, ...)                                                                                           \
    enum class Name;                                                                                                   \
    [[maybe_unused]] constexpr std::string_view EnumeratorsOf(Name) {                                                  \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    enum class Name { __VA_ARGS__ }

namespace data {

// Met by enumerations declared with `DATA_ENUM`, whose `EnumeratorsOf` is found through the
// namespace of the argument. For a plain enumeration the templates below do not compile.
template <class E>
concept NamedEnum = requires(E value) {
    EnumeratorsOf(value);
};

namespace detail {

class EnumTable {
public:
    explicit EnumTable(std::string_view declaration);
    QString Name(int value) const;
    std::optional<int> Value(QStringView name) const;
    const std::vector<int>& Values() const { return values_; }

private:
    // The name at an index belongs to the value at the same index, so both vectors must grow
    // together.
    std::vector<QString> names_;
    std::vector<int> values_;
};

template <NamedEnum E>
const EnumTable& TableOf() {
    // Built once per enumeration, at the first call, which the language makes thread-safe for a
    // local static. `E{}` merely selects the overload and need not be an enumerator.
    static const EnumTable table(EnumeratorsOf(E{}));
    return table;
}

} // namespace detail

/// The enumerator's name, or its number if it has none.
template <NamedEnum E>
QString EnumName(E value) {
    return detail::TableOf<E>().Name(static_cast<int>(value));
}

// Matches the whole name, case included, and gives nothing for an unknown one.
template <NamedEnum E>
std::optional<E> EnumFromName(QStringView name) {
    const auto value = detail::TableOf<E>().Value(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every enumerator, in the order declared.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const int value : detail::TableOf<E>().Values())
        values.push_back(static_cast<E>(value));
    return values;
}

template <NamedEnum E>
std::optional<E> EnumFromNumber(int number) {
    // A bare cast would accept any number. With the `Season` above, 10 gives `Halloween` and 5
    // gives nothing.
    for (const int value : detail::TableOf<E>().Values()) {
        if (value == number)
            return static_cast<E>(value);
    }
    return std::nullopt;
}

} // namespace data
