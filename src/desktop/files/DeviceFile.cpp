/*
 * Gathers a device's identity from an optional JSON file, in which a list of the wrong type counts
 * as empty. The id comes from that file if it has one, else from a second file, which is filled
 * with a random id when it holds none.
 */
#include "desktop/files/DeviceFile.h"

#include "core/Json.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/Text.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace pimsy {
namespace {

constexpr std::string_view DEVICE_FILE = "device.json";
constexpr std::string_view ID_FILE = "device-id";

Json listAt(const Json& object, std::string_view key) {
    const Json& list = member(object, key);
    return list.is_array() ? list : Json::array();
}

std::vector<std::string> textsAt(const Json& object, std::string_view key) {
    std::vector<std::string> texts;
    for (const Json& entry : listAt(object, key))
        if (entry.is_string())
            texts.push_back(entry.get<std::string>());
    return texts;
}

std::string keptId(Storage& storage) {
    std::string id(trim(storage.read(ID_FILE).value_or("")));
    if (!id.empty())
        return id;
    // Each seed is padded with zeros to 16 hex digits: 255 gives 00000000000000ff.
    id = fmt::format("{:016x}{:016x}", freshSeed(), freshSeed());
    if (!storage.write(ID_FILE, id + "\n"))
        throw std::runtime_error("cannot write to the data folder");
    return id;
}

} // namespace

DeviceFile::DeviceFile(Storage& storage) {
    const Json device = parseJson(storage.read(DEVICE_FILE).value_or(""));
    // A missing file is normal and passes without a word; only one that is there but unusable is
    // logged.
    if (!device.is_object() && storage.exists(DEVICE_FILE))
        logLine("device.json does not hold a JSON object and is ignored");

    _id = textAt(device, "id").value_or("");
    if (_id.empty())
        _id = keptId(storage);
    phone = textAt(device, "phone").value_or("");
    // A contact needs a phone number to be kept, while a missing name becomes empty.
    for (const Json& contact : listAt(device, "contacts"))
        if (const auto number = textAt(contact, "phone"))
            contacts.push_back({*number, textAt(contact, "name").value_or("")});
    installed = textsAt(device, "installed");
    running = textsAt(device, "running");
}

} // namespace pimsy
