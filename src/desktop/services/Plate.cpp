/*
 * Paints a rounded rectangle pixel by pixel at twice the asked size, with softened edges, and
 * wraps it as a frame of that density.
 */
#include "desktop/services/Plate.h"

#include <algorithm>
#include <cmath>

namespace pimsy {
namespace {

constexpr double DENSITY = 2;
constexpr double RIM_WIDTH = 2.5;

std::uint8_t mix(int from, int to, double amount) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * std::clamp(amount, 0.0, 1.0)));
}

} // namespace

FrameRef makePlate(Point size, double cornerRadius, Rgba fill, Rgba rim) {
    Bitmap bitmap(static_cast<int>(size.x * DENSITY), static_cast<int>(size.y * DENSITY), fill);
    const double radius = cornerRadius * DENSITY;
    // How far a pixel's centre lies into the corner zone along one axis: for radius 36, 35.5 at
    // pixel 0 and nothing from pixel 36 to the middle.
    const auto pastStraight = [radius](int at, int length) {
        return std::max(radius - 0.5 - std::min(at, length - 1 - at), 0.0);
    };
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) {
            const double depth =
                radius - std::hypot(pastStraight(x, bitmap.width), pastStraight(y, bitmap.height));
            // Up to 0 is pure rim, and from 1 on the fill stays. Depth never exceeds the radius,
            // so a cornerRadius under 3 shows no pure fill.
            const double inner = depth - RIM_WIDTH * DENSITY;
            if (inner < 1)
                bitmap.at(x, y) = {mix(rim.r, fill.r, inner), mix(rim.g, fill.g, inner),
                                   mix(rim.b, fill.b, inner), mix(0, rim.a, depth)};
        }
    return Frame::whole("plate", Texture::fromBitmap(std::move(bitmap)), DENSITY);
}

} // namespace pimsy
