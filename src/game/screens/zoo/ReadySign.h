#pragma once

#include "engine/scene/Image.h"

namespace pimsy {

/// The sign that springs up before each day.
class ReadySign : public Image {
public:
    ReadySign();

    /// `onStart` runs 1 s later, as the sign begins to fade.
    void show(std::function<void()> onStart);

    /// A start that is still to come is called off.
    void hide();

private:
    Handle _motion;
    Handle _start;
};

} // namespace pimsy
