#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

/// Makes a struct a JSON record whose members are named as in C++:
///
///     struct Gift { int diamonds = 0; std::optional<QString> mask; DATA_FIELDS(diamonds, mask) };
///
/// Where the names differ, write the member function that the macro stands for:
///
///     void Fields(auto& field) { field("first_name", firstName); field("id", id); }
///
/// Members are written in this order. One that is missing or null in the text keeps its default.
#define DATA_FIELDS(...)                                                                                               \
    void Fields(auto& dataField) {                                                                                     \
        ::data::detail::VisitFields(dataField, #__VA_ARGS__, __VA_ARGS__);                                             \
    }

namespace data {

/// Keeps members in the order written, which matters on the wire.
using Json = nlohmann::ordered_json;

namespace detail {

/// Cuts the first name off a list such as "a, b, c".
std::string_view TakeName(std::string_view& names);

template <class Visitor, class... Members>
void VisitFields(Visitor& visit, std::string_view names, Members&... members) {
    (visit(TakeName(names), members), ...);
}

} // namespace detail
} // namespace data
