#pragma once

namespace pimsy {

class DisplayObject;

/// Display filter presets.
struct IxoFilter {
    enum Kind {
        IDENTITY, ///< Also makes the target opaque.
        BLUR,
        DROP_SHADOW,
        GLOW,
        INVERT,
        GRAYSCALE,
        SATURATION,
        CONTRAST,
        BRIGHTNESS,
        HUE,
        SILHOUETTE, ///< Also makes the target half transparent.
    };

    static void setFilter(Kind kind, DisplayObject& target);
};

} // namespace pimsy
