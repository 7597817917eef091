#pragma once

#include "core/Json.h"
#include "server/Exchange.h"

#include <cstdint>
#include <filesystem>

namespace pimsy::server {

/// What the server's owner sets by files in the data folder. They are read anew for each request; one that
/// cannot be understood counts as absent, with a line on standard error.
class Portal {
public:
    explicit Portal(std::filesystem::path dataDir) : _dataDir(std::move(dataDir)) {}

    /// The start-up configuration: no ads, no promotions and no board, unless "portal.json" says otherwise.
    [[nodiscard]] Json configuration(const std::string& origin) const;

    /// The events of "events.json" that run at that moment. A missing `sdate` or `edate` leaves that end
    /// open.
    [[nodiscard]] Json events(std::int64_t now) const;

    /// The file under "files" whose own path the address ends in.
    [[nodiscard]] Reply picture(const std::string& path) const;

    [[nodiscard]] static Reply page();

private:
    std::filesystem::path _dataDir;
};

} // namespace pimsy::server
