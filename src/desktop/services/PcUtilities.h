#pragma once

#include "desktop/files/DeviceFile.h"

namespace pimsy {

class Toasts;

/// The device utilities on a PC. Sharing goes through the clipboard, and no phone app can be launched: a
/// launch says so in a toast.
class PcUtilities final : public DeviceUtilities {
public:
    PcUtilities(const DeviceFile& device, Toasts& toasts) : _device(device), _toasts(toasts) {}

    [[nodiscard]] std::vector<Contact> contacts() override { return _device.contacts; }
    [[nodiscard]] std::string ownPhoneNumber() override { return _device.phone; }
    void share(std::string_view chooserTitle, std::string_view subject, std::string_view body) override;
    void toast(std::string_view text) override;
    [[nodiscard]] bool isInstalled(std::string_view package) override;
    [[nodiscard]] bool isRunning(std::string_view package) override;
    [[nodiscard]] bool launch(std::string_view package) override;

private:
    const DeviceFile& _device;
    Toasts& _toasts;
};

} // namespace pimsy
