#pragma once

#include "game/ui/Popup.h"

namespace pimsy {

/// A popup that fills the stage: the shared background under a heading. It scales about the stage's centre.
class Page : public Popup {
protected:
    /// The frames of the "titles" strip.
    enum class Heading { Howto, Options, Pause, Ranking, Result };

    /// The usual place of a page's back button.
    static constexpr Point TOP_RIGHT_BUTTON{722, 7};

    /// What a page adds to `_panel` is placed in stage pixels. The heading reaches down to y 70.
    explicit Page(Heading heading);
};

} // namespace pimsy
