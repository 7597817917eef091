#pragma once

#include <string>

namespace pimsy {

class NativeExtension;

/// The bridge to the AdSync offerwall. It does nothing on a device that lacks the native half.
class AdSyncBridge {
public:
    AdSyncBridge();

    /// Opens the offerwall for that customer.
    void list(const std::string& custno);

private:
    NativeExtension* _native;
};

} // namespace pimsy
