/*
 * Keeps lists of numbers by key in one JSON file for each store, with nothing cached: get() and
 * set() both read the file again.
 */
#include "desktop/files/FilePreferences.h"

#include "core/Json.h"
#include "core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace pimsy {
namespace {

std::string fileOf(std::string_view store) {
    return std::string(store) + ".json";
}

Json load(const Storage& storage, std::string_view store) {
    Json values = parseJson(storage.read(fileOf(store)).value_or(""));
    return values.is_object() ? values : Json::object();
}

} // namespace

std::optional<std::vector<double>> FilePreferences::get(std::string_view store, std::string_view key) const {
    const Json value = member(load(_storage, store), key);
    // One entry that is not a number makes the whole value count as missing, but an empty list
    // passes and is returned as such.
    if (!value.is_array() || !std::all_of(value.begin(), value.end(), std::mem_fn(&Json::is_number)))
        return std::nullopt;
    return value.get<std::vector<double>>();
}

void FilePreferences::set(std::string_view store, std::string_view key, const std::vector<double>& value) {
    // The whole store is loaded first, so that its other keys survive the rewrite.
    Json values = load(_storage, store);
    values[std::string(key)] = value;
    if (!_storage.write(fileOf(store), writeJson(values)))
        logLine("could not write " + fileOf(store));
}

} // namespace pimsy
