/*
 * Turns PNG and JPEG bytes into RGBA bitmaps and back. Whole pictures are told apart by their
 * first two bytes: those that begin as a JPEG go to SDL_image after a look at their headers, the
 * rest to libpng's simplified interface. Cutting a part out of a PNG uses libpng's row reader
 * instead, so that the bitmap needs room for the part alone. Bytes that cannot be read give an
 * empty optional, and a failed encoding gives an empty string.
 */
#include "desktop/graphics/PngJpegCodec.h"

#include "desktop/graphics/Surface.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <utility>

namespace pimsy {
namespace {

// The sides are tested before the product, which is then at most 16384 * 16384 = 2^28 and fits a
// long of 32 bits. 8192 by 4096 is just within MOST_PIXELS.
bool isReasonable(long width, long height) {
    return std::min(width, height) > 0 && std::max(width, height) <= PngJpegCodec::LONGEST_SIDE &&
           width * height <= PngJpegCodec::MOST_PIXELS;
}

// libpng decodes straight into the bitmap; through an SDL surface an atlas would be in memory twice.
std::optional<Bitmap> decodePng(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    const Owned<png_image, png_image_free> reading(&image);
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) ||
        !isReasonable(image.width, image.height))
        return std::nullopt;
    // Beginning the read filled in the file's own format. Writing over it makes libpng convert to
    // four bytes a pixel.
    image.format = PNG_FORMAT_RGBA;
    // Without this flag, 16-bit samples that come with no gamma information would be taken as
    // linear light and turn out too bright.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr))
        return std::nullopt;
    return bitmap;
}

/// Reads an 8-bit RGBA PNG row by row. libpng leaves a call that fails by `longjmp`.
class PngRows {
public:
    // libpng keeps `this` for `feed`, so the object must stay where it is and cannot be copied.
    explicit PngRows(std::string_view bytes) : _unread(bytes) { png_set_read_fn(_png, this, feed); }
    PngRows(const PngRows&) = delete;
    ~PngRows() { png_destroy_read_struct(&_png, &_info, nullptr); }

    /// Fills `part` with the pixels from (left, top) on, and reads no further.
    [[nodiscard]] bool copy(int left, int top, Bitmap& part) {
        // An error in the png calls below returns here a second time, with a value other than
        // zero. The jump runs no destructors, which is why the row is a member and not a local.
        if (setjmp(png_jmpbuf(_png)))
            return false;
        png_read_info(_png, _info);
        _row.resize(png_get_image_width(_png, _info));
        // No conversion is asked of libpng, so a row must already have four bytes to a pixel, and
        // the part must lie within the picture.
        if (png_get_rowbytes(_png, _info) != _row.size() * sizeof(Rgba) ||
            left + part.width > std::ssize(_row) ||
            std::cmp_greater(top + part.height, png_get_image_height(_png, _info)))
            return false;
        // Rows can only be decoded in order. With `top` at 3, those at y = -3 to -1 are read and
        // dropped.
        for (int y = -top; y < part.height; ++y) {
            png_read_row(_png, reinterpret_cast<png_bytep>(_row.data()), nullptr);
            if (y >= 0)
                std::copy_n(_row.begin() + left, part.width, &part.at(0, y));
        }
        return true;
    }

private:
    static void feed(png_structp png, png_bytep to, std::size_t count) {
        std::string_view& unread = static_cast<PngRows*>(png_get_io_ptr(png))->_unread;
        // When the data run out, fewer bytes come than were asked for, and the jump makes
        // PngRows::copy return false.
        if (unread.copy(reinterpret_cast<char*>(to), count) != count)
            png_longjmp(png, 1);
        unread.remove_prefix(count);
    }

    std::string_view _unread;
    png_structp _png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop _info = png_create_info_struct(_png);
    std::vector<Rgba> _row;
};

/// Walks the segments up to the frame header, and asks for a reasonable size there and an end after it.
bool isSoundJpeg(std::string_view bytes) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    const auto word = [&](std::size_t at) { return byte(at) << 8 | byte(at + 1); };
    // Starts past the two-byte start marker. Nine bytes cover marker, length, precision, height
    // and width, so a frame header can be read without another check.
    for (std::size_t at = 2; at + 9 <= bytes.size() && byte(at) == 0xFF;) {
        const int marker = byte(at + 1);
        const bool isFrameHeader = marker >> 4 == 0xC && marker != 0xC4 && marker != 0xCC;
        const bool hasLength = marker >= 0xC0 && (marker < 0xD0 || marker > 0xDA);
        if (isFrameHeader)
            return isReasonable(word(at + 7), word(at + 5)) && bytes.find("\xFF\xD9", at) != bytes.npos;
        if (!hasLength)
            return false;
        // The length counts its own two bytes but not the marker's: a length of 16 moves on by 18.
        // A marker of FF is padding and moves on by one.
        at += marker == 0xFF ? 1 : 2 + word(at + 2);
    }
    return false;
}

std::optional<Bitmap> decodeJpeg(std::string_view bytes) {
    if (!isSoundJpeg(bytes))
        return std::nullopt;
    const Surface decoded(
        IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE, "JPG"));
    if (!decoded)
        return std::nullopt;
    Bitmap bitmap(decoded->w, decoded->h);
    // With blending off, the blit only converts the pixels to the bitmap's layout.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(bitmap).get(), nullptr);
    return bitmap;
}

/// Room for any encoding of the bitmap.
std::string bufferFor(const Bitmap& bitmap) {
    return std::string(bitmap.pixels.size() * 8 + 4096, '\0');
}

} // namespace

PngJpegCodec::PngJpegCodec() {
    // SDL_image would do this at first use, which is not safe between threads.
    IMG_Init(IMG_INIT_JPG);
}

std::optional<Bitmap> PngJpegCodec::decode(std::string_view bytes) const {
    return bytes.starts_with("\xFF\xD8") ? decodeJpeg(bytes) : decodePng(bytes);
}

std::optional<Bitmap> PngJpegCodec::decodePart(std::string_view png, const Rect& part) const {
    // The far edges are checked in PngRows::copy, once the header has told the size.
    if (part.empty() || part.x < 0 || part.y < 0)
        return std::nullopt;
    Bitmap bitmap(static_cast<int>(part.width), static_cast<int>(part.height));
    if (!PngRows(png).copy(static_cast<int>(part.x), static_cast<int>(part.y), bitmap))
        return std::nullopt;
    return bitmap;
}

std::string PngJpegCodec::encodePng(const Bitmap& bitmap) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width),
                    .height = static_cast<png_uint_32>(bitmap.height),
                    .format = PNG_FORMAT_RGBA};
    std::string bytes = bufferFor(bitmap);
    png_alloc_size_t size = bytes.size();
    const bool written =
        png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels.data(), 0, nullptr);
    // libpng has changed `size` from the room given to the bytes written.
    return bytes.substr(0, written ? size : 0);
}

std::string PngJpegCodec::encodeJpeg(const Bitmap& bitmap, int quality) const {
    Bitmap pixels = bitmap;
    std::string bytes = bufferFor(bitmap);
    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    const bool written =
        !pixels.pixels.empty() && IMG_SaveJPG_RW(surfaceOver(pixels).get(), stream.get(), 0, quality) == 0;
    return bytes.substr(0, written ? SDL_RWtell(stream.get()) : 0);
}

} // namespace pimsy
