/*
 * Reports a click on an ad to the portal with the ad's code and the kind of click, then opens its
 * address in the browser without awaiting an answer.
 */
#include "game/manager/online/HouseAdLink.h"

#include "core/Numbers.h"
#include "engine/Engine.h"
#include "platform/Device.h"

namespace pimsy {

void HouseAdLink::follow(std::string_view clickType) const {
    platform().http.sendAndForget({.url = platform().hosts.portal + "/minigame/house_icon_log.php",
                                   .query = {{"gid", code},
                                             {"c_type", std::string(clickType)},
                                             {"ran", plainDecimal(sideRng().next())}}});
    platform().browser.open(url);
}

} // namespace pimsy
