/*
 * Forwards offerwall requests to the platform's native extension, whose absence is logged at
 * construction and turns requests into no-ops.
 */
#include "game/bridges/AdSyncBridge.h"

#include "core/Log.h"
#include "engine/Engine.h"
#include "platform/Services.h"

namespace pimsy {

AdSyncBridge::AdSyncBridge() : _native(platform().adSync) {
    if (!_native)
        logLine("This device has no AdSync extension.");
}

void AdSyncBridge::list(const std::string& custno) {
    if (_native)
        _native->call("adsynclist", {custno});
}

} // namespace pimsy
