/*
 * Makes textures whose size is known at once but whose pixels come from a stored function, called
 * on demand. For a PNG the size is read from the header or given by the part, so nothing is
 * decoded here. A failed decode therefore throws when the pixels are fetched, not when the texture
 * is made.
 */
#include "engine/render/Texture.h"

#include "engine/Engine.h"
#include "platform/Graphics.h"

#include <stdexcept>

namespace pimsy {
namespace {

double bigEndian(std::string_view bytes) {
    unsigned value = 0;
    // The bytes are unsigned so that those above 127 are not sign-extended. The bytes 0, 0, 1, 2
    // give 258.
    for (const unsigned char byte : bytes)
        value = value << 8 | byte;
    return value;
}

Bitmap decoded(std::optional<Bitmap> bitmap) {
    if (!bitmap)
        throw std::runtime_error("an embedded texture does not decode");
    return std::move(*bitmap);
}

} // namespace

TextureRef Texture::fromBitmap(Bitmap bitmap, bool mipmaps) {
    // Read before the call below, which moves the bitmap away while its arguments are evaluated in
    // no set order.
    const int width = bitmap.width;
    const int height = bitmap.height;
    return std::make_shared<Texture>(width, height, mipmaps, [kept = std::move(bitmap)] { return kept; });
}

TextureRef Texture::fromEmbeddedPng(std::string_view png) {
    const Rect all = extentOf(png);
    // Only the view and a reference to the codec are captured, so both the PNG bytes and the codec
    // must outlive the texture.
    const auto decode = [png, &codec = platform().pictures] { return decoded(codec.decode(png)); };
    TextureRef texture =
        std::make_shared<Texture>(static_cast<int>(all.width), static_cast<int>(all.height), true, decode);
    engine().textureExpected.emit(texture);
    return texture;
}

TextureRef Texture::partOfEmbeddedPng(std::string_view png, const Rect& part) {
    const auto decode = [png, part, &codec = platform().pictures] {
        return decoded(codec.decodePart(png, part));
    };
    return std::make_shared<Texture>(static_cast<int>(part.width), static_cast<int>(part.height), true,
                                     decode, Stay::Passing);
}

Rect Texture::extentOf(std::string_view png) {
    // A PNG starts with its signature and then the header chunk, whose first fields are the size.
    constexpr std::size_t WIDTH_AT = 16;
    constexpr std::size_t HEIGHT_AT = 20;
    // The length check keeps both reads of four bytes inside the data.
    if (!png.starts_with("\x89PNG") || png.size() < HEIGHT_AT + 4)
        throw std::runtime_error("an embedded texture is not a PNG");
    return {0, 0, bigEndian(png.substr(WIDTH_AT, 4)), bigEndian(png.substr(HEIGHT_AT, 4))};
}

} // namespace pimsy
