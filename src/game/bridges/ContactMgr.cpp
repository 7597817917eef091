/*
 * Hands each request to the device utilities, which are looked up once, at construction. Without
 * them, queries answer with an empty list, an empty text or false, and sharing and toasts are
 * dropped silently.
 */
#include "game/bridges/ContactMgr.h"

#include "core/Log.h"
#include "engine/Engine.h"

namespace pimsy {

ContactMgr::ContactMgr() : _native(platform().deviceUtilities) {
    if (!_native)
        logLine("This device has no device utilities.");
}

std::vector<Contact> ContactMgr::getContactsSimple() {
    return _native ? _native->contacts() : std::vector<Contact>{};
}

std::string ContactMgr::getMyPhoneNumber() {
    return _native ? _native->ownPhoneNumber() : "";
}

void ContactMgr::shareTxt(std::string_view chooserTitle, std::string_view subject, std::string_view body) {
    if (_native)
        _native->share(chooserTitle, subject, body);
}

void ContactMgr::toastMsg(std::string_view text) {
    if (_native)
        _native->toast(text);
}

// False can also mean that the device utilities are missing, so it does not prove that the app is
// absent.
bool ContactMgr::isInstalledApp(std::string_view package) {
    return _native && _native->isInstalled(package);
}

bool ContactMgr::isRunningApp(std::string_view package) {
    return _native && _native->isRunning(package);
}

bool ContactMgr::startApp(std::string_view package) {
    return _native && _native->launch(package);
}

} // namespace pimsy
