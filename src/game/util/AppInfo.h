#pragma once

#include <string>
#include <string_view>

namespace pimsy {

/// The process-wide values. `Main` derives from this and sets them at start.
struct AppInfo {
    static constexpr std::string_view GAME_ID = "M0011";
    static constexpr std::string_view GAME_PUB = "IXO";
    static constexpr std::string_view APP_ID = "air.com.ixo.Pimsyland";
    static constexpr bool debug = false;
    static constexpr bool adFlag = true;

    static inline std::string LANG = "en"; ///< "ko" or "en".
    static inline double GAME_VERSION = 1;
    static inline std::string DEVICE_ID;
    static inline std::string AD_ID;
};

} // namespace pimsy
