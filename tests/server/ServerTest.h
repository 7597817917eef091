/*
 * Shared ground for the server tests: builders for the game's JSON requests and a fixture with a
 * temporary data folder.
 */
#pragma once

#include "core/Json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace pimsy {

inline const std::string ACTION_PATH = "/android/zoo/item_action_v1.1.php";

inline Json envelope(const std::string& flag, const std::string& ucode, const Json& value = Json::object()) {
    return {{"info", {{"flag", flag}, {"ucode", ucode}}}, {"value", value}};
}

/// The `value` of a good save, with those keys changed.
inline Json saveValue(const Json& changes = Json::object()) {
    Json value{{"level", 1},     {"exp", 3},     {"gold", 10000}, {"daygold", 0},
               {"item1", "1,2"}, {"item2", "3"}, {"item3", "4"},  {"animal", "1,0,0,1,0@"},
               {"gbg1", "5"},    {"gbg2", "6"},  {"gbg3", "7"}};
    // Replaces whole top-level keys and adds unknown ones, so a test can also make a save that is
    // wrong in one field.
    value.update(changes);
    return value;
}

/// Gives each test a data folder of its own.
class ServerTest : public testing::Test {
protected:
    // Members of derived fixtures are destroyed before this runs, so a service kept there no
    // longer uses the folder.
    ~ServerTest() override { std::filesystem::remove_all(dataDir); }

    void writeFile(const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories((dataDir / name).parent_path());
        std::ofstream(dataDir / name, std::ios::binary) << bytes;
    }

    const std::filesystem::path dataDir = [] {
        // mkdtemp writes the final name over the X characters, so it needs a string that can be
        // changed.
        std::string pattern = testing::TempDir() + "pimsyland-XXXXXX";
        return std::filesystem::path(mkdtemp(pattern.data()));
    }();
};

} // namespace pimsy
