/*
 * Reads the members of a request with their types and limits, and refuses the request at the first
 * one that does not fit. The typed readers reach a value through Member, which refuses an absent
 * one, so a caller asks Has first where a member may be missing. Texts are checked for control
 * characters on the way in, including those deep inside an object.
 */
#include "service/api/Call.h"

#include <algorithm>
#include <charconv>

namespace Zorbel::Service {

Fields Fields::OfBody(const std::string& body) {
    // No body counts as one without members, so a route that reads none accepts it.
    if (body.empty())
        return {};
    Json members = ParseJson(body);
    if (!members.is_object())
        throw Refusal::Malformed("body");
    return Fields(std::move(members));
}

Fields Fields::OfQuery(const std::multimap<std::string, std::string>& query) {
    Fields fields;
    // Of a repeated name the last value stays. Every value here is a text, which is why Integer
    // also reads numbers from texts.
    for (const auto& [name, value] : query)
        fields.members_[name] = value;
    return fields;
}

bool Fields::Has(const std::string& name) const {
    const auto member = members_.find(name);
    return member != members_.end() && !member->is_null() && *member != "";
}

// The reference points into this object and must not outlive it.
const Json& Fields::Member(const std::string& name) const {
    if (!Has(name))
        throw Refusal::Malformed(name);
    return members_.at(name);
}

std::string Fields::Text(const std::string& name, Check check, std::size_t longest) const {
    const auto* text = Member(name).get_ptr<const std::string*>();
    if (!text)
        throw Refusal::Malformed(name);
    // Characters, not bytes: the parser has made sure that the text is UTF-8.
    const auto characters = std::ranges::count_if(*text, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
    // Continuation bytes were not counted, so an "é" of two bytes is one character.
    if (static_cast<std::size_t>(characters) > longest)
        throw Refusal(400, ErrorId::Malformed, name + " is longer than " + std::to_string(longest) + " characters");
    if (!IsPrintable(*text))
        throw Refusal(400, ErrorId::Malformed, name + " holds a control character");
    if (check && !check(*text))
        throw Refusal::Malformed(name);
    return *text;
}

Json Fields::OptionalText(const std::string& name, Check check, std::size_t longest) const {
    return Has(name) ? Json(Text(name, check, longest)) : Json();
}

std::int64_t Fields::Integer(const std::string& name) const {
    const Json& member = Member(name);
    if (member.is_string())
        return ParseInteger(Text(name));
    // A number beyond 64 bits with a sign would come back as another.
    if (!member.is_number_integer() ||
        (member.is_number_unsigned() && member.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()))
        throw Refusal(400, ErrorId::Malformed, name + " is not a whole number of 64 bits");
    return member;
}

std::int64_t Fields::Count(const std::string& name) const {
    const auto count = Integer(name);
    if (count < 0 || count > std::numeric_limits<std::int32_t>::max())
        throw Refusal::Malformed(name);
    return count;
}

bool Fields::Flag(const std::string& name) const {
    if (Has(name) && !Member(name).is_boolean())
        throw Refusal::Malformed(name);
    // Absent and null both give false, but the text "true" was refused above, so a flag cannot
    // come from a query.
    return Has(name) && Member(name) == true;
}

namespace {

/// Whether every key and text in `value`, however deep, is printable.
bool HoldsOnlyPrintableTexts(const Json& value) {
    // Numbers, booleans and null hold no text and pass.
    if (value.is_string())
        return IsPrintable(value.get_ref<const std::string&>());
    if (value.is_object()) {
        for (const auto& [key, member] : value.items())
            if (!IsPrintable(key) || !HoldsOnlyPrintableTexts(member))
                return false;
        return true;
    }
    return !value.is_array() || std::ranges::all_of(value, HoldsOnlyPrintableTexts);
}

} // namespace

const Json& Fields::Object(const std::string& name) const {
    if (!Member(name).is_object())
        throw Refusal::Malformed(name);
    if (!HoldsOnlyPrintableTexts(Member(name)))
        throw Refusal(400, ErrorId::Malformed, name + " holds a control character");
    return Member(name);
}

// Relies on valid UTF-8, where the byte after 0xC2 is 0x80 or more: U+0085 is 0xC2 0x85 and is
// caught, while U+00A0 is 0xC2 0xA0 and passes.
bool IsPrintable(std::string_view text) {
    // In UTF-8 the second set of control characters, U+0080 to U+009F, is 0xC2 followed by 0x80 to 0x9F.
    const auto secondSet = std::ranges::adjacent_find(
        text, [](unsigned char first, unsigned char second) { return first == 0xC2 && second <= 0x9F; });
    return secondSet == text.end() && std::ranges::none_of(text, [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

std::int64_t ParseInteger(std::string_view text) {
    std::int64_t value = 0;
    const char* last = text.data() + text.size();
    // Both conditions are needed: "12a" parses without an error but stops before the end. An empty
    // text, a leading space or plus sign, and a number beyond 64 bits all give an error.
    if (const auto [end, error] = std::from_chars(text.data(), last, value); error != std::errc() || end != last)
        throw Refusal::Malformed("number");
    return value;
}

std::int64_t Context::Now() const {
    // Reads the clock anew on each call, so two calls within one request may differ.
    return std::chrono::floor<std::chrono::seconds>(clock()).time_since_epoch().count();
}

} // namespace Zorbel::Service
