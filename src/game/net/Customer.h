#pragma once

#include <string>

namespace pimsy {

/// Who the player is to the game server. Both are empty until it is known.
struct Customer {
    std::string custno;
    std::string nick;

    /// From the customer file. An unreadable one counts as absent: the device id finds the account again.
    [[nodiscard]] static Customer read();
    void write() const;

    /// Whether the customer file could hold that number.
    [[nodiscard]] static bool isNumber(const std::string& custno);
};

} // namespace pimsy
