#include "service/storage/Json.h"

namespace Zorbel::Service {
namespace {

// Copying, writing and comparing JSON recurse, so unbounded nesting would overflow the stack.
constexpr int kMaxDepth = 64;

struct TooDeep {};

} // namespace

Json ParseJson(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, const Json&) {
        if (depth > kMaxDepth)
            throw TooDeep();
        return true;
    };
    try {
        return Json::parse(text, limitDepth, false);
    } catch (const TooDeep&) {
        return Json(Json::value_t::discarded);
    }
}

} // namespace Zorbel::Service
