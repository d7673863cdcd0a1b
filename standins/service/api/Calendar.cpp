/*
 * Checks dates and times that arrive as text, and writes Unix seconds in the same form. Each check
 * builds on a narrower one, and matches the shape before it reads numbers, because Number throws
 * where it finds no digits.
 */
#include "service/api/Calendar.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>

namespace Zorbel::Service {
namespace {

/// In a shape, '0' stands for any digit.
bool HasShape(std::string_view text, std::string_view shape) {
    return std::ranges::equal(text, shape,
                              [](char c, char wanted) { return wanted == '0' ? c >= '0' && c <= '9' : c == wanted; });
}

int Number(std::string_view text, std::size_t start, std::size_t digits = 2) {
    return std::stoi(std::string(text.substr(start, digits)));
}

} // namespace

bool IsDate(std::string_view text) {
    // The calendar check knows the length of each month: 2020-02-29 passes and 2021-02-29 does
    // not.
    return HasShape(text, "0000-00-00") &&
           (std::chrono::year(Number(text, 0, 4)) / Number(text, 5) / Number(text, 8)).ok();
}

bool IsDateTime(std::string_view text) {
    return HasShape(text, "0000-00-00T00:00:00") && IsDate(text.substr(0, 10)) && Number(text, 11) < 24 &&
           Number(text, 14) < 60 && Number(text, 17) < 60;
}

bool IsTimestamp(std::string_view text) {
    if (!IsDateTime(text.substr(0, 19)))
        return false;
    // Cutting here throws on a text shorter than 19 characters, which the check above has ruled
    // out.
    const auto offset = text.substr(19);
    return (HasShape(offset, "+0000") || HasShape(offset, "-0000")) && Number(offset, 1) < 24 && Number(offset, 3) < 60;
}

std::string Timestamp(std::int64_t unixSeconds) {
    const std::time_t time = unixSeconds;
    std::tm fields{};
    ::gmtime_r(&time, &fields);
    std::array<char, 32> text{};
    return {text.data(), std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%S+0000", &fields)};
}

} // namespace Zorbel::Service
