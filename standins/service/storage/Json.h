#pragma once

#include <nlohmann/json.hpp>

namespace Zorbel::Service {

/// Ordered, because documents must come back with their members in the order in which they were sent.
using Json = nlohmann::ordered_json;

} // namespace Zorbel::Service
