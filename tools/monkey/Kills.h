#pragma once

#include "monkey/Tally.h"

#include <cstdint>
#include <filesystem>

namespace pimsy::monkey {

/// Kills the game with SIGKILL at random moments, and throws unless it always starts again with its last
/// answered save.
///
/// Each round kills twice on one data folder, with the real local server: the program `game` while it starts,
/// and then the game under the driver, which saves as fast as it can and reports each answer.
[[nodiscard]] Tally killRepeatedly(const std::filesystem::path& game, std::uint64_t seed, int rounds);

} // namespace pimsy::monkey
