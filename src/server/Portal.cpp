/*
 * Answers from files in the data folder: settings and events as JSON, pictures as raw bytes,
 * besides one fixed page. configuration() and events() go through readSettings(), which falls back
 * to a default, and then fill in the keys that the owner left out. Nothing is cached, so an edited
 * file takes effect at the next request.
 */
#include "server/Portal.h"

#include "core/Log.h"
#include "core/Version.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace pimsy::server {
namespace {

namespace fs = std::filesystem;

constexpr const char* PAGE = R"(<!DOCTYPE html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width">
<title>Pimsyland</title>
<body style="font-family: sans-serif; max-width: 36em; margin: 4em auto; padding: 0 1em; line-height: 1.6">
<h1>Pimsyland</h1>
<p>Run a zoo with Pimsy the keeper: feed the animals, look after the visitors, raise babies and grow to
three zoos.
<p lang="ko">사육사 핌지와 함께 동물원을 운영해 보세요. 동물을 돌보고, 손님을 맞이하고, 새끼를 키우며
동물원을 세 곳까지 넓힐 수 있어요.
</html>
)";

// A file that cannot be opened gives an empty string, not an error.
std::string contents(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

/// The file's JSON when it is of the same type as `absent`.
Json readSettings(const fs::path& file, Json absent) {
    // A missing file is normal and is not logged; one of the wrong type is.
    if (!fs::exists(file))
        return absent;
    Json settings = parseJson(contents(file));
    // `absent` serves both as the default and as the sample of the expected type, so an array in
    // "portal.json" is ignored.
    if (settings.type() == absent.type())
        return settings;
    logLine(fmt::format("{} is ignored: it does not hold a JSON {}.", file.string(), absent.type_name()));
    return absent;
}

// The comparison is case-sensitive, so ".PNG" gets the general type.
const char* pictureType(const fs::path& file) {
    if (file.extension() == ".png")
        return "image/png";
    return file.extension() == ".jpg" || file.extension() == ".jpeg" ? "image/jpeg"
                                                                     : "application/octet-stream";
}

} // namespace

Json Portal::configuration(const std::string& origin) const {
    Json configuration{
        {"version", appVersion()},
        {"housead_list", Json::array()},
        {"housead_path", origin + "/"},
        {"housead_time", 10},
        {"housealert_prob", 0},
        {"banner_pos", "B"},
        {"full_banner_prob", 0},
        {"admob_full_score", 0},
        {"tnk_full_score", 0},
        {"admob_exit_house", Json::array()},
        {"install_applist", Json::array()},
        {"install_click", "FALSE"},
        {"board_open", "false"},
    };
    // Replaces whole top-level keys: a file with just housead_time leaves the other defaults in
    // place, but a list given there is not merged with the default one.
    configuration.update(readSettings(_dataDir / "portal.json", Json::object()));
    return configuration;
}

Json Portal::events(std::int64_t now) const {
    Json running = Json::array();
    const auto moment = static_cast<double>(now);
    for (const Json& event : readSettings(_dataDir / "events.json", Json::array())) {
        // A missing end counts as the present moment, so neither comparison excludes it. Both ends
        // are inclusive: with sdate 100 and edate 200 an event runs at 100 and at 200, but not at
        // 201.
        if (!event.is_object() || numberAt(event, "sdate").value_or(moment) > moment ||
            numberAt(event, "edate").value_or(moment) < moment)
            continue;
        // Readers may rely on these keys; attend() looks up "type" in a const event, where a
        // missing key would be undefined behaviour.
        Json complete{{"type", ""}, {"sdate", 0}, {"edate", 0}, {"desc", ""}, {"data", ""}};
        complete.update(event);
        running.push_back(std::move(complete));
    }
    return running;
}

Reply Portal::picture(const std::string& path) const {
    // The address is only compared with the files that are there, so it cannot lead out of the folder.
    const fs::path folder = _dataDir / "files";
    // The longest match wins. For "/x/a.png" both "a.png" and "x/a.png" fit, and the second is
    // taken. The slash put before the relative path stops "a.png" from matching "/ba.png".
    fs::path best;
    // With an error code, a missing folder gives an empty walk and so NOT_FOUND, instead of an
    // exception.
    std::error_code noFolder;
    for (const auto& entry : fs::recursive_directory_iterator(folder, noFolder))
        if (entry.is_regular_file() && entry.path().native().size() > best.native().size() &&
            path.ends_with("/" + entry.path().lexically_relative(folder).generic_string()))
            best = entry.path();
    if (best.empty())
        throw Refusal(NOT_FOUND, "no such address");
    return {OK, contents(best), pictureType(best)};
}

Reply Portal::page() {
    return {OK, PAGE, "text/html; charset=utf-8"};
}

} // namespace pimsy::server
