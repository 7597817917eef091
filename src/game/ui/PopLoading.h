#pragma once

#include "game/ui/Popup.h"

namespace pimsy {

/// The spinner that takes every touch while a request is under way. One `destroy` ends any number of `init`.
class PopLoading : public Popup {
public:
    PopLoading();

    void init();
    void destroy() { dismiss(); }
};

} // namespace pimsy
