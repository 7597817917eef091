#pragma once

#include "monkey/Tally.h"

#include <cstdint>

namespace pimsy::monkey {

/// Plays the whole game for about that many frames on a data folder of its own, and tells what it reached.
///
/// Spells of random input against a misbehaving server take turns with spells in which the server is well and
/// a guide must get through: every popup can then be left and every day closes. A fault throws, with the
/// frame and what was on show. The same seed plays the same game.
[[nodiscard]] Tally run(std::uint64_t seed, int frames);

} // namespace pimsy::monkey
