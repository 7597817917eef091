#pragma once

#include "core/Random.h"
#include "server/Exchange.h"
#include "server/Portal.h"

#include <memory>
#include <mutex>

namespace pimsy::server {

class Accounts;

/// The game server and the portal without their sockets: a request in, a reply out.
class Service {
public:
    /// Throws `std::runtime_error` when the data folder or the accounts in it cannot be used.
    Service(const std::filesystem::path& dataDir, std::uint64_t seed);
    ~Service();

    /// One transaction, on disk before it returns; a request that is not carried out changes nothing.
    /// `now` is in seconds since 1970. It may be called from any thread.
    [[nodiscard]] Reply handle(const Request& request, std::int64_t now);

private:
    std::mutex _mutex;
    std::unique_ptr<Accounts> _accounts;
    Portal _portal;
    Random _random;
};

} // namespace pimsy::server
