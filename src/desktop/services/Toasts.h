#pragma once

#include "engine/scene/Sprite.h"

#include <deque>
#include <string>

namespace pimsy {

/// Short notes at the foot of the overlay, one after the other. They take no touches.
class Toasts {
public:
    /// A text that is already on show, or waiting, is not repeated.
    void show(std::string text);

    /// In the player's language.
    void show(std::string_view korean, std::string_view english);

private:
    void showNext();
    void fadeOut();

    std::deque<std::string> _texts; ///< The first is on show.
    std::unique_ptr<Sprite> _toast;
    Handle _step;
};

} // namespace pimsy
