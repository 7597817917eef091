/*
 * Crops, copies and pads texels, and turns them into PNG bytes and back with libpng's simplified
 * interface. trimmed() finds the box around the ink and leaves the cropping to paste(), while
 * bleed() changes colours in place and keeps clear texels clear. encodePng() throws on failure,
 * but decodePng() answers with an empty bitmap, so that a caller can treat bad bytes as missing.
 */
#include "bake/pictures/Pixels.h"

#include "bake/pictures/Error.h"

#include <png.h>

#include <algorithm>

namespace pimsy::bake {

Picture trimmed(const Picture& picture) {
    const Bitmap& bitmap = picture.bitmap;
    int left = bitmap.width, top = bitmap.height, right = -1, bottom = -1;
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            if (bitmap.at(x, y).a != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
    if (right < 0)
        return {};
    // Rounds outwards to whole stage pixels. At 2 texels to a pixel, ink in columns 5 to 8 gives
    // left = 2 and a width of (4 + 1 - 2) * 2 = 6, which is columns 4 to 9.
    left /= DENSITY;
    top /= DENSITY;
    Bitmap ink((right / DENSITY + 1 - left) * DENSITY, (bottom / DENSITY + 1 - top) * DENSITY);
    paste(bitmap, ink, -left * DENSITY, -top * DENSITY);
    return {std::move(ink), picture.corner + Point{double(left), double(top)}};
}

void paste(const Bitmap& from, Bitmap& to, int x, int y) {
    // A negative x skips source columns: x = -4 starts at column 4. Without overlap, columns is 0
    // or less and no row is copied.
    const int first = std::max(0, -x);
    const int columns = std::min(from.width, to.width - x) - first;
    for (int row = std::max(0, -y); columns > 0 && row < std::min(from.height, to.height - y); ++row)
        std::copy_n(from.pixels.begin() + row * from.width + first, columns, &to.at(x + first, y + row));
}

void bleed(Bitmap& bitmap) {
    constexpr int REACH = 2;
    std::vector<std::uint8_t> coloured(bitmap.pixels.size());
    std::ranges::transform(bitmap.pixels, coloured.begin(), [](Rgba texel) { return texel.a != 0; });
    const auto spread = [&](std::size_t from, std::size_t to, std::uint8_t round) {
        if (coloured[from] == round && coloured[to] == 0) {
            bitmap.pixels[to] = bitmap.pixels[from];
            bitmap.pixels[to].a = 0;
            coloured[to] = round + 1;
        }
    };
    const std::size_t width = bitmap.width;
    // The marks are 0 for clear, 1 for ink and round + 1 for what a round fills. spread() starts
    // only from the current round's mark, so colour moves one step a round whatever the sweep
    // order. The modulo keeps the end of a row from touching the start of the next.
    for (std::uint8_t round = 1; round <= REACH; ++round)
        for (std::size_t i = 0; i < coloured.size(); ++i)
            for (const std::size_t next : {i + 1, i + width})
                if (next < coloured.size() && coloured[i] != coloured[next] &&
                    (next != i + 1 || next % width != 0)) {
                    spread(i, next, round);
                    spread(next, i, round);
                }
}

std::string_view bytesOf(const Bitmap& bitmap) {
    return {reinterpret_cast<const char*>(bitmap.pixels.data()), bitmap.pixels.size() * sizeof(Rgba)};
}

std::string encodePng(const Bitmap& bitmap) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = png_uint_32(bitmap.width),
                    .height = png_uint_32(bitmap.height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels.data(), 0, nullptr))
        throw Error("writing a PNG", image.message);
    bytes.resize(size);
    return bytes;
}

Bitmap decodePng(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return {};
    // Must follow the header read, which sets the format to the file's own; this asks for
    // conversion to RGBA.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(int(image.width), int(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr))
        return {};
    return bitmap;
}

} // namespace pimsy::bake
