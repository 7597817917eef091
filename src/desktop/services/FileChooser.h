#pragma once

#include "platform/Device.h"

#include <memory>

namespace pimsy {

class Toasts;

/// The gallery of a PC: the file chooser of zenity or kdialog, of which only one is open at a time.
class FileChooser final : public Gallery {
public:
    explicit FileChooser(Toasts& toasts) : _toasts(toasts) {}

    [[nodiscard]] bool available() const override;
    Handle pick(std::function<void(const std::string& bytes)> chosen) override;

    /// Between frames: hands over the chosen file, or closes a chooser that is no longer wanted.
    void deliver();

private:
    struct Choice;

    Toasts& _toasts;
    std::shared_ptr<Choice> _choice;
};

} // namespace pimsy
