#pragma once

#include "platform/Device.h"
#include "platform/Storage.h"

namespace pimsy {

/// What a phone knows of itself and a PC reads from the optional `device.json`. That file is the player's and
/// is never written: an id that it lacks is made once and kept in a file of its own.
class DeviceFile final : public DeviceIdentity {
public:
    /// Throws when a new id cannot be kept, since the account could then never be found again.
    explicit DeviceFile(Storage& storage);

    [[nodiscard]] std::string deviceId() override { return _id; }

    /// A PC has none.
    Handle requestAdvertisingId(std::function<void(const std::string&)>) override { return {}; }

    std::string phone;
    std::vector<Contact> contacts;
    std::vector<std::string> installed;
    std::vector<std::string> running;

private:
    std::string _id;
};

} // namespace pimsy
