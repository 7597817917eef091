#pragma once

#include "platform/Device.h"

#include <memory>

namespace pimsy {

/// Draws the alert on the overlay, above a veil that takes every touch. A new alert replaces the one on show.
class OverlayDialogs final : public Dialogs {
public:
    Handle alert(const AlertDialog& dialog, std::function<void(int button)> pressed) override;

    /// Closes the alert with no button pressed. False when none is open.
    bool dismiss();

    /// Between frames: reports the press, and takes down an alert that is over.
    void deliver();

private:
    struct Alert;

    std::shared_ptr<Alert> _alert;
};

} // namespace pimsy
