#pragma once

#include "game/bridges/SingleBridge.h"
#include "platform/Device.h"

namespace pimsy {

/// The bridge to the device utilities: contacts, sharing, toasts and other apps.
class ContactMgr : public SingleBridge<ContactMgr> {
public:
    ContactMgr();

    [[nodiscard]] std::vector<Contact> getContactsSimple();

    /// Empty when the device does not know it.
    [[nodiscard]] std::string getMyPhoneNumber();

    void shareTxt(std::string_view chooserTitle, std::string_view subject, std::string_view body);
    void toastMsg(std::string_view text);

    [[nodiscard]] bool isInstalledApp(std::string_view package);
    [[nodiscard]] bool isRunningApp(std::string_view package);

    /// True when the app was launched.
    [[nodiscard]] bool startApp(std::string_view package);

private:
    DeviceUtilities* _native;
};

} // namespace pimsy
