/*
 * Builds the web addresses that lead to the game, with the portal's page standing in for an
 * unnamed store.
 */
#include "game/net/Links.h"

#include "game/util/AppInfo.h"

namespace pimsy {

std::string gamePage(const std::string& portal) {
    return portal + "/gamelink.php?gid=" + std::string(AppInfo::GAME_ID);
}

std::string storePage(std::string_view store, const std::string& portal) {
    return store.empty() ? gamePage(portal) : std::string(store) + std::string(AppInfo::APP_ID);
}

} // namespace pimsy
