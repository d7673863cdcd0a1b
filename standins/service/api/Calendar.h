#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Zorbel::Service {

/// "2021-03-04"
bool IsDate(std::string_view text);
/// "2021-03-04T10:05:00"
bool IsDateTime(std::string_view text);
/// "2021-03-04T10:05:00+0100"
bool IsTimestamp(std::string_view text);

/// Writes Unix seconds as a timestamp in UTC.
std::string Timestamp(std::int64_t unixSeconds);

} // namespace Zorbel::Service
