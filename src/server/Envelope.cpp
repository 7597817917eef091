/*
 * Turns the JSON of a request's "myObject" field into checked values, and results back into JSON.
 * The constructor insists on an `info` object; the accessors then look up a key in `info` or
 * `value` at each call and throw a Refusal if it does not fit. answer() builds the success body.
 */
#include "server/Envelope.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace pimsy::server {
namespace {

// Names the key in the refusal, so the accessors need no message of their own for a wrong type.
std::string requiredText(const Json& object, std::string_view key) {
    const Json& value = member(object, key);
    if (!value.is_string())
        throw Refusal(BAD_REQUEST, fmt::format("{} must be a text", key));
    return value;
}

} // namespace

Envelope::Envelope(const Request& request) {
    if (const auto field = request.fields.find("myObject"); field != request.fields.end())
        _json = parseJson(field->second);
    if (!member(_json, "info").is_object())
        throw Refusal(BAD_REQUEST, "myObject must be a JSON object with info");
}

std::string Envelope::flag() const {
    return requiredText(member(_json, "info"), "flag");
}

std::string Envelope::ucode() const {
    return requiredText(member(_json, "info"), "ucode");
}

int Envelope::number(std::string_view key, int least, int most) const {
    const auto value = numberAt(member(_json, "value"), key);
    // The range is tested before the cast, so the cast cannot overflow. 2.0 passes as 2; 2.5
    // differs from its truncation and is refused.
    if (!value || *value < least || *value > most || *value != std::trunc(*value))
        throw Refusal(BAD_REQUEST, fmt::format("{} must be a whole number from {} to {}", key, least, most));
    return static_cast<int>(*value);
}

std::string Envelope::text(std::string_view key, std::size_t mostBytes) const {
    std::string value = requiredText(member(_json, "value"), key);
    // Counts bytes, not characters: a Hangul syllable takes three in UTF-8.
    if (value.size() > mostBytes)
        throw Refusal(TOO_LARGE, fmt::format("{} must not be longer than {} bytes", key, mostBytes));
    return value;
}

std::vector<std::string> Envelope::texts(std::string_view key) const {
    const Json& list = member(member(_json, "value"), key);
    // An empty list passes.
    if (!list.is_array() || !std::ranges::all_of(list, &Json::is_string))
        throw Refusal(BAD_REQUEST, fmt::format("{} must be a list of texts", key));
    return list;
}

Reply answer(Json result, const Json& info) {
    Json body{{"info", {{"errcode", "TRUE"}}}, {"result", std::move(result)}};
    // Merged last, so a caller can replace errcode, as attend() does with "FALSE".
    body["info"].update(info);
    return {OK, writeJson(body)};
}

} // namespace pimsy::server
