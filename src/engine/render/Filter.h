#pragma once

#include "core/Bitmap.h"
#include "core/Geometry.h"

#include <array>
#include <variant>

namespace pimsy {

/// Maps a straight-alpha colour: each row gives one of r, g, b, a from the four of them and an offset, all 0
/// to 1. The adjustments run from -1 to 1.
struct ColorMatrix {
    std::array<std::array<double, 5>, 4> rows{
        {{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}}};

    [[nodiscard]] static ColorMatrix invert();
    [[nodiscard]] static ColorMatrix saturation(double change);
    [[nodiscard]] static ColorMatrix contrast(double change);
    [[nodiscard]] static ColorMatrix brightness(double change);
    [[nodiscard]] static ColorMatrix hue(double halfTurns);
    [[nodiscard]] static ColorMatrix tint(Rgba color, double amount);

    /// The map that applies `inner` first.
    friend ColorMatrix operator*(const ColorMatrix& outer, const ColorMatrix& inner);
    friend bool operator==(const ColorMatrix&, const ColorMatrix&) = default;
};

/// A Gaussian blur; the radius is its standard deviation in stage pixels.
struct Blur {
    double radius = 1;

    friend bool operator==(Blur, Blur) = default;
};

/// A blurred copy of the object's outline, in one colour, behind it.
struct Shadow {
    Point offset;
    double radius = 1;
    Rgba color;

    friend bool operator==(const Shadow&, const Shadow&) = default;
};

inline constexpr Shadow DEFAULT_DROP_SHADOW{{2.8, 2.8}, 1, {0, 0, 0, 128}};
inline constexpr Shadow DEFAULT_GLOW{{0, 0}, 2, {255, 255, 0, 255}};

using Filter = std::variant<ColorMatrix, Blur, Shadow>;

} // namespace pimsy
