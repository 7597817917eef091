#pragma once

#include "drive/Driver.h"

namespace pimsy::monkey {

/// Takes the next step, by a real tap, on the way from wherever the game is to the end of a day: it consents,
/// leaves popups and visits, presses Play and Start, follows the tutorial and catches runaways.
void guide(Driver& driver);

/// During an ordinary day with no animal out, gives an idle keeper an errand: to serve an order, or any
/// other.
void keepBusy(Driver& driver, Random& random);

/// Whether the player's own zoo is on show with nothing in front of it.
[[nodiscard]] bool inOwnZoo(Driver& driver);

} // namespace pimsy::monkey
