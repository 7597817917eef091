#pragma once

#include <string>
#include <string_view>

namespace pimsy {

/// The portal's page about the game, to which the invitation leads.
[[nodiscard]] std::string gamePage(const std::string& portal);

/// Where the player finds an update: the app's page in the store that the build names, up to the app's id. A
/// PC has no store, so a build that names none sends the player to the portal's page about the game.
[[nodiscard]] std::string storePage(std::string_view store, const std::string& portal);

} // namespace pimsy
