#pragma once

#include "bake/pictures/Files.h"

#include <nlohmann/json.hpp>

namespace pimsy::bake {

/// Keeps the order of keys, because a bone starts in the first of its looks.
using Json = nlohmann::ordered_json;

[[nodiscard]] Json readJson(const Path& file);

/// A rig with its includes merged in and its tables of looks read. Paths in it are made absolute.
[[nodiscard]] Json readRig(const Path& file);

} // namespace pimsy::bake
