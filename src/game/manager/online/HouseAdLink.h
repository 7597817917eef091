#pragma once

#include <string>
#include <string_view>

namespace pimsy {

/// Where a house ad leads.
struct HouseAdLink {
    std::string code; ///< Of the promoted game.
    std::string url;

    /// Logs the click at the portal, as made on an "icon", a "banner" or the "alert", and opens the address.
    void follow(std::string_view clickType) const;
};

} // namespace pimsy
