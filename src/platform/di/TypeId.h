#pragma once

#include <string_view>
#include <type_traits>

namespace di {

/// Identifies a type by its address. Unlike `typeid`, it works on types that are only declared.
struct TypeInfo {
    std::string_view name;
};

namespace detail {

template <class T>
constexpr std::string_view NameOf() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const auto begin = signature.find("T = ") + 4;
    return signature.substr(begin, signature.find_first_of(";]", begin) - begin);
}

template <class T>
inline constexpr TypeInfo kTypeInfo{NameOf<T>()};

} // namespace detail

template <class T>
constexpr const TypeInfo* TypeId() {
    return &detail::kTypeInfo<std::remove_cv_t<T>>;
}

} // namespace di
