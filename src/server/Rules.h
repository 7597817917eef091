#pragma once

#include "server/Exchange.h"

#include <cstdint>

namespace pimsy {
class Random;
}

namespace pimsy::server {

class Accounts;
class Portal;

/// One request and everything that it may use. The caller holds a transaction open around it.
struct Call {
    const Request& request;
    Accounts& accounts;
    const Portal& portal;
    Random& random;
    std::int64_t now;
};

// The game server's rules. Each throws a `Refusal` for what it will not carry out.

/// Any request of the game's main address, told apart by its flag.
[[nodiscard]] Reply gameAction(const Call& call);
[[nodiscard]] Reply friendInvite(const Call& call);
[[nodiscard]] Reply uploadPicture(const Call& call);
[[nodiscard]] Reply downloadPicture(const Call& call);

} // namespace pimsy::server
