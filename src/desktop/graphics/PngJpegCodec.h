#pragma once

#include "platform/Graphics.h"

namespace pimsy {

/// A picture's size is checked before any memory is given to it. Any thread may use the codec.
class PngJpegCodec final : public PictureCodec {
public:
    static constexpr long LONGEST_SIDE = 16384;
    static constexpr long MOST_PIXELS = 32 << 20;

    PngJpegCodec();

    [[nodiscard]] std::optional<Bitmap> decode(std::string_view bytes) const override;
    [[nodiscard]] std::optional<Bitmap> decodePart(std::string_view png, const Rect& part) const override;
    [[nodiscard]] std::string encodePng(const Bitmap& bitmap) const override;
    [[nodiscard]] std::string encodeJpeg(const Bitmap& bitmap, int quality) const override;
};

} // namespace pimsy
