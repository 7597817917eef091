/*
 * Keeps the device's push registration in step with the push service, a state file and the game
 * server. init restores the state from the file or registers; the service's answers lead to
 * settle, which stores and reports each change.
 */
#include "game/manager/online/GCMMgr.h"

#include "engine/Engine.h"
#include "game/BuildSettings.h"
#include "game/util/AppInfo.h"
#include "game/util/PrivateFile.h"
#include "platform/Http.h"
#include "platform/Services.h"

namespace pimsy {
namespace {

/// Holds the state, "|" and the registration id.
constexpr std::string_view STATE_FILE = "com.ixo.Pimsyland.dataGCM";
constexpr const char* REPORT_PATH = "/and_gcm/inputUser.php";

} // namespace

const std::string_view GCMMgr::GCM_SENDER_ID = settings::PUSH_SENDER_ID;

void GCMMgr::init() {
    _listening += platform().push.registered.connect([this](const std::string& id) { registered(id); });
    _listening += platform().push.unregistered.connect([this] {
        // settle needs an id to write and report, so an answer that comes before one is known is
        // ignored.
        if (_id)
            settle(false);
    });

    const auto kept = readPrivateString(STATE_FILE);
    // Two characters are the least that hold the state and "|"; "1|abc" gives state "1" and id
    // "abc".
    if (!kept || kept->size() < 2)
        return registerDevice();
    _active = kept->starts_with("1|") ? "1" : "0";
    _id = kept->substr(2);
}

void GCMMgr::registerDevice() {
    const std::string answer = platform().push.registerDevice(GCM_SENDER_ID);
    // An answer "registrationID:abc" settles the matter at once with "abc"; otherwise the id can
    // still come through the registered signal.
    if (answer.find("registrationID:") != std::string::npos)
        registered(answer.substr(answer.find(':') + 1));
}

void GCMMgr::unregister() {
    platform().push.unregisterDevice();
}

void GCMMgr::registered(const std::string& id) {
    _id = id;
    settle(true);
}

void GCMMgr::settle(bool on) {
    _active = on ? "1" : "0";
    writePrivateString(STATE_FILE, _active + "|" + *_id);
    platform().http.sendAndForget(
        {.url = platform().hosts.game + REPORT_PATH,
         .query = {{"app", "zoo"}, {"regId", *_id}, {"LANG", AppInfo::LANG}, {"active", on ? "Y" : "N"}}});
}

} // namespace pimsy
