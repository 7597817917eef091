#pragma once

#include "engine/scene/Sprite.h"

namespace pimsy {

/// The legend of the upgrade shop's ten effect icons, centred on its origin. It takes no touches.
class PopHelp : public Sprite {
public:
    PopHelp();
};

} // namespace pimsy
