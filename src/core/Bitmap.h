#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pimsy {

/// One pixel, or a colour. Alpha is straight, not premultiplied.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    friend bool operator==(Rgba, Rgba) = default;
};

/// The opaque colour 0xRRGGBB.
constexpr Rgba rgb(std::uint32_t hex) {
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
            static_cast<std::uint8_t>(hex), 255};
}

inline constexpr Rgba WHITE = rgb(0xffffff);
inline constexpr Rgba BLACK = rgb(0x000000);

/// A picture in memory, row by row from the top.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows, Rgba fill = {})
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    [[nodiscard]] Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    [[nodiscard]] Rgba at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;
};

} // namespace pimsy
