/*
 * Sends calls to the native TNK extension and turns its status messages into events for the game.
 */
#include "game/bridges/TnkBridge.h"

#include "core/Log.h"
#include "engine/Engine.h"
#include "platform/Services.h"

#include <algorithm>
#include <array>

namespace pimsy {
namespace {

using Event = TnkBridgeEvent;

// Only codes in this list reach the listeners, so a new constant in TnkBridgeEvent has to be added
// here too.
constexpr std::array EVENT_TYPES{
    Event::TNK_FAIL_NO_AD,      Event::TNK_FAIL_NO_IMAGE, Event::TNK_FAIL_TIMEOUT, Event::TNK_FAIL_CANCELED,
    Event::TNK_FAIL_SYSTEM,     Event::TNK_FULL_ONCLOSE,  Event::TNK_FULL_ONLOAD,  Event::TNK_VIDEO_ONLOAD,
    Event::TNK_VIDEO_COMPLETED, Event::TNK_VIDEO_ONCLOSE,
};

} // namespace

TnkBridge::TnkBridge() : _native(platform().tnk) {
    if (_native)
        _status =
            _native->status.connect([this](const auto& code, const auto& level) { forward(code, level); });
    else
        logLine("This device has no TNK extension.");
}

// An empty answer may mean that there is no extension.
std::string TnkBridge::call(std::string_view function, const std::vector<std::string>& arguments) {
    return _native ? _native->call(function, arguments) : "";
}

// Unknown codes are logged but not passed on.
void TnkBridge::forward(const std::string& code, const std::string& level) {
    logLine("TNK status: " + code + " " + level);
    if (std::ranges::find(EVENT_TYPES, code) != EVENT_TYPES.end())
        events.emit({code, level});
}

} // namespace pimsy
