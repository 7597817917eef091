/*
 * Reads and writes JSON so that a broken text, a missing member or a wrong type comes back as
 * null, nullopt or 0. The typed readers go through `member`, so they also accept a value that is
 * no object.
 */
#include "core/Json.h"

#include "core/Numbers.h"

#include <nlohmann/json.hpp>

namespace pimsy {
namespace {

constexpr int MAX_DEPTH = 32;

} // namespace

Json parseJson(std::string_view text) {
    bool tooDeep = false;
    const auto keep = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        // The outermost value has depth 0, so a number inside 33 nested arrays is at 33 and
        // condemns the text.
        tooDeep |= depth > MAX_DEPTH;
        return true;
    };
    Json value = Json::parse(text, keep, /*allow_exceptions=*/false);
    if (tooDeep || value.is_discarded())
        return nullptr;
    return value;
}

std::string writeJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& member(const Json& object, std::string_view key) {
    // A shared null lets a reference be returned for a missing key. A found member's reference
    // lives no longer than `object`.
    static const Json absent;
    const auto found = object.find(key);
    return found == object.end() ? absent : *found;
}

std::optional<double> numberAt(const Json& object, std::string_view key) {
    const Json& value = member(object, key);
    if (value.is_number())
        return value.get<double>();
    return value.is_string() ? parseNumber(value.get_ref<const std::string&>()) : std::nullopt;
}

int intAt(const Json& object, std::string_view key) {
    return toInt(numberAt(object, key).value_or(0));
}

std::optional<std::string> textAt(const Json& object, std::string_view key) {
    const Json& value = member(object, key);
    if (value.is_string())
        return value.get<std::string>();
    // Integers are dumped directly, since a double would round those beyond 2^53.
    if (value.is_number())
        return value.is_number_integer() ? value.dump() : plainDecimal(value.get<double>());
    return std::nullopt;
}

} // namespace pimsy
