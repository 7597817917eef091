#pragma once

#include "core/Geometry.h"
#include "desktop/Options.h"
#include "window/VirtualDisplay.h"

namespace pimsy {

/// A way from the title through the menus into a day, for the real program, which can only be watched and
/// clicked. The driver walks it first, to learn what each stop looks like.
class Tour {
public:
    /// Rehearses it on the options' data folder, whose player has then given their consent.
    explicit Tour(const Options& options);

    /// Returns as soon as the title's controls are armed. Like `walk`, it throws if it waits in vain.
    void awaitTitle(const VirtualDisplay& display) const;
    void walk(const VirtualDisplay& display) const;

private:
    struct Sight {
        std::string sign;
        Rect area; ///< In the window's pixels.
        Bitmap screen;
        std::string commands; ///< What xdotool does next.
    };

    static void await(const Sight& sight, const VirtualDisplay& display);

    std::vector<Sight> _sights;
};

} // namespace pimsy
