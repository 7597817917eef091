#pragma once

#include "desktop/files/FileStorage.h"
#include "desktop/services/Process.h"
#include "platform/Device.h"

namespace pimsy {

class Toasts;

/// Opens pages with xdg-open, and says so in a toast when that fails.
class SystemBrowser final : public Browser {
public:
    SystemBrowser(FileStorage& storage, Toasts& toasts) : _storage(storage), _toasts(toasts) {}

    void open(std::string_view url) override;

    /// Opens a page in private storage that submits the form by itself.
    void post(std::string_view url, const FormFields& fields) override;

    /// Between frames: learns how the openers have fared.
    void deliver();

private:
    void launch(const std::string& target);
    void reportFailure();

    FileStorage& _storage;
    Toasts& _toasts;
    std::vector<Process> _openers;
};

} // namespace pimsy
