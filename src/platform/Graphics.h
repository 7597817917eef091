#pragma once

#include "core/Bitmap.h"
#include "core/Geometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace pimsy {

/// Reads and writes PNG and JPEG.
class PictureCodec {
public:
    virtual ~PictureCodec() = default;

    /// None for anything that is no such picture, or is unreasonably large.
    [[nodiscard]] virtual std::optional<Bitmap> decode(std::string_view bytes) const = 0;

    /// Some pixels of a PNG that the build has baked, without the rest ever being in memory. None if they lie
    /// outside it.
    [[nodiscard]] virtual std::optional<Bitmap> decodePart(std::string_view png, const Rect& part) const = 0;

    [[nodiscard]] virtual std::string encodePng(const Bitmap& bitmap) const = 0;
    [[nodiscard]] virtual std::string encodeJpeg(const Bitmap& bitmap, int quality) const = 0;
};

/// The embedded font "Nanum". A size is the em in pixels, and every measure is proportional to it.
class Font {
public:
    virtual ~Font() = default;

    /// How far one line of UTF-8 advances the pen.
    [[nodiscard]] virtual double measure(std::string_view line, double size, bool bold) const = 0;
    [[nodiscard]] virtual double lineHeight(double size) const = 0;

    /// The line in white, starting at the left edge and centred between top and bottom.
    [[nodiscard]] virtual Bitmap render(std::string_view line, double size, bool bold) const = 0;
};

} // namespace pimsy
