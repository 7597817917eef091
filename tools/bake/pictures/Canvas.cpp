/*
 * Pairs a cairo image surface with its drawing context and converts between `Bitmap`, which has
 * straight alpha, and cairo's premultiplied words. Drawing happens through `pen`; `bitmap` then
 * copies the result out.
 */
#include "bake/pictures/Canvas.h"

#include "bake/pictures/Error.h"

#include <fmt/core.h>

#include <algorithm>

namespace pimsy::bake {

namespace {

/// Cairo keeps premultiplied 0xAARRGGBB, and rows of that format have no padding.
std::uint32_t* wordsOf(cairo_surface_t* surface) {
    // Finishes pending drawing, so that the memory is up to date before it is touched directly.
    cairo_surface_flush(surface);
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
}

std::uint32_t premultiplied(Rgba colour) {
    // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 100.
    const auto scaled = [&](std::uint32_t channel) { return (channel * colour.a + 127) / 255; };
    return scaled(255) << 24 | scaled(colour.r) << 16 | scaled(colour.g) << 8 | scaled(colour.b);
}

Rgba straight(std::uint32_t word) {
    const std::uint32_t alpha = word >> 24;
    // Nothing can be divided by an alpha of 0, and the colour is lost by then anyway.
    if (alpha == 0)
        return {};
    if (alpha == 255)
        return rgb(word);
    const auto channel = [&](int shift) {
        // The inverse, rounded: 100 at alpha 128 comes back as 199, so a round trip can be off a
        // little. The limit catches a channel that is larger than its alpha.
        return std::uint8_t(std::min(255U, ((word >> shift & 255) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), std::uint8_t(alpha)};
}

} // namespace

Canvas::Canvas(int width, int height)
    : _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      _pen(cairo_create(surface()), cairo_destroy) {
    // A context made for a failed surface carries that surface's error, so one check covers both.
    if (const cairo_status_t status = cairo_status(pen()); status != CAIRO_STATUS_SUCCESS)
        throw Error(fmt::format("a picture of {} x {}", width, height), cairo_status_to_string(status));
}

Canvas::Canvas(const Bitmap& bitmap) : Canvas(bitmap.width, bitmap.height) {
    std::ranges::transform(bitmap.pixels, wordsOf(surface()), premultiplied);
    // Cairo has to be told of pixels that were written without it.
    cairo_surface_mark_dirty(surface());
}

Bitmap Canvas::bitmap() const {
    Bitmap result(cairo_image_surface_get_width(surface()), cairo_image_surface_get_height(surface()));
    const std::uint32_t* words = wordsOf(surface());
    std::transform(words, words + result.pixels.size(), result.pixels.begin(), straight);
    return result;
}

} // namespace pimsy::bake
