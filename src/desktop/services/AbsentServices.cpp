/*
 * Answers calls to phone services with a failure, a toast or a fixed reply; the two events go out
 * through delayed calls, whose handles are kept as members.
 */
#include "desktop/services/AbsentServices.h"

#include "desktop/services/Toasts.h"
#include "engine/tween/Tween.h"

namespace pimsy {

void NoAds::showInterstitial() {
    _failing = delayedCall(0, [this] { events.emit(AdEvent::InterstitialFailedToShow); });
}

// Functions not named here get an empty string.
std::string NoOffers::call(std::string_view function, const std::vector<std::string>&) {
    if (function == "tnk_showAdList" || function == "adsynclist")
        apologise();
    // The question is whether traffic is free of a phone's data plan.
    return function == "is_wifi" ? "true" : "";
}

void NoOffers::apologise() {
    _toasts.show("이 기기에서는 참여할 수 있는 광고가 없습니다.", "No offers are available on this device.");
}

std::string LocalPush::registerDevice(std::string_view) {
    // Lets go of a pending unregistration, so that its event does not follow this registration.
    _unregistering.reset();
    return "registrationID:local";
}

void LocalPush::unregisterDevice() {
    _unregistering = delayedCall(0, [this] { unregistered.emit(); });
}

} // namespace pimsy
