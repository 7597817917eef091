#pragma once

#include "core/Bitmap.h"
#include "core/Geometry.h"

#include <string>
#include <string_view>

namespace pimsy::bake {

/// Texels to a stage pixel.
inline constexpr int DENSITY = 2;

/// Texels, and where their top-left corner lies from the picture's origin, in stage pixels.
struct Picture {
    Bitmap bitmap;
    Point corner;

    [[nodiscard]] Rect bounds() const {
        return {corner.x, corner.y, double(bitmap.width) / DENSITY, double(bitmap.height) / DENSITY};
    }
};

/// Cuts the picture down to its ink, in whole stage pixels, so that the first mip level is as sharp as a bake
/// at the stage's own size. A blank picture keeps no texels.
[[nodiscard]] Picture trimmed(const Picture& picture);

/// Copies `from` onto `to` with its corner at (x, y); what falls outside is left out.
void paste(const Bitmap& from, Bitmap& to, int x, int y);

/// Gives clear texels next to ink the ink's colour, so that filtering draws no dark fringe.
void bleed(Bitmap& bitmap);

[[nodiscard]] std::string_view bytesOf(const Bitmap& bitmap);
[[nodiscard]] std::string encodePng(const Bitmap& bitmap);

/// Gives an empty bitmap for anything that is no PNG.
[[nodiscard]] Bitmap decodePng(std::string_view bytes);

} // namespace pimsy::bake
