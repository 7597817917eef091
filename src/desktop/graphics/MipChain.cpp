/*
 * Turns a decoded picture into mip levels by averaging blocks of two by two texels, after
 * premultiplying, so that the hidden colour of transparent texels does not bleed into the
 * averages.
 */
#include "desktop/graphics/MipChain.h"

#include <algorithm>

namespace pimsy {
namespace {

void premultiply(Bitmap& bitmap) {
    for (Rgba& pixel : bitmap.pixels) {
        const auto scaled = [alpha = pixel.a](int channel) {
            // Adding 127 rounds to the nearest: 201 at alpha 128 gives 25855 / 255 = 101, where
            // plain division gives 100.
            return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
        };
        if (pixel.a != 255)
            pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

Bitmap halved(const Bitmap& from) {
    Bitmap half(std::max(from.width / 2, 1), std::max(from.height / 2, 1));
    for (int y = 0; y < half.height; ++y) {
        // A side of one texel has no second row, so the same one is read twice. The last row of a
        // longer odd side is left out.
        const int below = std::min(2 * y + 1, from.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(2 * x + 1, from.width - 1);
            const Rgba a = from.at(2 * x, 2 * y), b = from.at(right, 2 * y);
            const Rgba c = from.at(2 * x, below), d = from.at(right, below);
            const auto mean = [&](std::uint8_t Rgba::*channel) {
                return static_cast<std::uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
            };
            half.at(x, y) = {mean(&Rgba::r), mean(&Rgba::g), mean(&Rgba::b), mean(&Rgba::a)};
        }
    }
    return half;
}

int longerSide(const Bitmap& bitmap) {
    return std::max(bitmap.width, bitmap.height);
}

} // namespace

MipChain makeMipChain(Bitmap straight, int levels, int longestSide) {
    MipChain chain;
    chain.push_back(straight.pixels.empty() ? Bitmap(1, 1) : std::move(straight));
    premultiply(chain.back());
    // The chain has a single level here, which is replaced until it fits.
    while (longerSide(chain.back()) > longestSide)
        chain.back() = halved(chain.back());
    while (std::ssize(chain) < levels && longerSide(chain.back()) > 1)
        chain.push_back(halved(chain.back()));
    return chain;
}

} // namespace pimsy
