#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace Zorbel::Service {

/// Ordered, because documents must come back with their members in the order in which they were sent.
using Json = nlohmann::ordered_json;

/// Reads a document from outside: one that is malformed or nested too deeply comes back discarded.
Json ParseJson(std::string_view text);

} // namespace Zorbel::Service
