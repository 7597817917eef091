/*
 * Declares the two directions of traffic with the TNK extension. Requests go out by function name
 * through the private call(), and status messages come back through forward(), which emits the
 * known ones on the events signal.
 */
#pragma once

#include "core/Signal.h"
#include "game/bridges/SingleBridge.h"

#include <string>
#include <string_view>
#include <vector>

namespace pimsy {

class NativeExtension;

/// A status message of the TNK network.
struct TnkBridgeEvent {
    // These texts are compared exactly with the codes that the extension reports, so they must not
    // be changed on this side alone.
    static constexpr std::string_view TNK_FAIL_NO_AD = "tnkFailNoAd";
    static constexpr std::string_view TNK_FAIL_NO_IMAGE = "tnkFailNoImage";
    static constexpr std::string_view TNK_FAIL_TIMEOUT = "tnkFailTimeout";
    static constexpr std::string_view TNK_FAIL_CANCELED = "tnkFailCanceled";
    static constexpr std::string_view TNK_FAIL_SYSTEM = "tnkFailSystem";
    // Its text lacks the "Full" that the matching load event has.
    static constexpr std::string_view TNK_FULL_ONCLOSE = "tnkOnClose";
    static constexpr std::string_view TNK_FULL_ONLOAD = "tnkFullOnLoad";
    static constexpr std::string_view TNK_VIDEO_ONLOAD = "tnkVideoOnLoad";
    static constexpr std::string_view TNK_VIDEO_COMPLETED = "tnkVideoCompleted";
    static constexpr std::string_view TNK_VIDEO_ONCLOSE = "tnkVideoOnClose";

    std::string type; ///< One of the constants above.
    // The level that came with the status code, passed on unchanged.
    std::string data;
};

/// The bridge to the TNK network, its offerwall and full-screen ads, and to the Wi-Fi state.
class TnkBridge : public SingleBridge<TnkBridge> {
public:
    // The modes that TnkIncentiveAd() accepts as its type.
    static constexpr std::string_view TNK_PREPARE = "PREPARE";
    static constexpr std::string_view TNK_SHOW = "SHOW";
    static constexpr std::string_view TNK_PREPARE_SHOW = "PREPARE_SHOW";
    static constexpr std::string_view TNK_HAS_AD = "HAS_AD"; ///< Answers "true" when an ad is loaded.

    TnkBridge();

    void setCustno(const std::string& custno) { call("tnk_setCustno", {custno}); }
    void showAdList(const std::string& title = "") { call("tnk_showAdList", {title}); }
    std::string TnkIncentiveAd(std::string_view type = TNK_PREPARE_SHOW) {
        return call("tnk_incentiveAd", {std::string(type)});
    }
    // The answer is the extension's own text, not a bool, and is empty without the extension.
    [[nodiscard]] std::string isWifi() { return call("is_wifi", {}); }

    Signal<const TnkBridgeEvent&> events;

private:
    std::string call(std::string_view function, const std::vector<std::string>& arguments);
    void forward(const std::string& code, const std::string& level);

    NativeExtension* _native;
    // Declared after events, so it is destroyed first and no status can reach a signal that is
    // already gone.
    Handle _status;
};

} // namespace pimsy
