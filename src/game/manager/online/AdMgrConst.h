#pragma once

#include "game/BuildSettings.h"

namespace pimsy {

/// The ad-unit ids of the smart banner, the interstitial and the exit popup's banner.
struct AdMgrConst {
    static constexpr std::string_view admob_id = settings::BANNER_AD_UNIT;
    static constexpr std::string_view admob_full_id = settings::FULL_AD_UNIT;
    static constexpr std::string_view admob_exit_id = settings::EXIT_AD_UNIT;
};

} // namespace pimsy
