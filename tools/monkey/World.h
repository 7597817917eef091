#pragma once

#include "core/Random.h"
#include "desktop/Options.h"

#include <string_view>

namespace pimsy::monkey {

/// Every save string of the other players holds this number, where the game keeps it and does not use it.
inline constexpr std::string_view VISITED_MARK = "424242";

/// Fills a fresh data folder: a device with contacts, other players to visit, events and a portal with ads.
void populate(const Options& options, Random& random);

/// Gives the device's account new holdings: poor or rich, early or advanced.
void endow(const Options& options, Random& random);

/// A PNG of one colour.
[[nodiscard]] std::string blankPicture(int width, int height);

} // namespace pimsy::monkey
