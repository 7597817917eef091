#include "game/util/ProfilePicture.h"

#include "core/Numbers.h"
#include "engine/Engine.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace pimsy {
namespace {

constexpr std::int64_t SHORT_SIDE = 100;

/// A column or row of the source, and how much of a new pixel comes from it.
struct Share {
    int index;
    double weight;
};
using Shares = std::vector<Share>;

/// For each pixel along one side of the result, what it covers of the source. It is taken to cover at least
/// one source pixel's width, which blends neighbours when the picture is enlarged.
std::vector<Shares> sharesAlong(int length, int shortSide) {
    const double step = static_cast<double>(shortSide) / SHORT_SIDE;
    const double reach = std::max(step, 1.0) / 2;
    const std::int64_t margin = (SHORT_SIDE * length / shortSide - PROFILE_SIDE) / 2;

    std::vector<Shares> pixels(PROFILE_SIDE);
    for (int i = 0; i < PROFILE_SIDE; ++i) {
        const double middle = (static_cast<double>(margin + i) + 0.5) * step;
        const double from = middle - reach;
        const double to = middle + reach;
        for (int index = static_cast<int>(std::floor(from)); index < to; ++index) {
            const double covered = std::min(to, index + 1.0) - std::max<double>(from, index);
            pixels[i].push_back({std::clamp(index, 0, length - 1), covered / (to - from)});
        }
    }
    return pixels;
}

Rgba blendOnWhite(const Bitmap& picture, const Shares& columns, const Shares& rows) {
    double red = 255, green = 255, blue = 255;
    for (const Share& row : rows) {
        for (const Share& column : columns) {
            const Rgba pixel = picture.at(column.index, row.index);
            const double weight = row.weight * column.weight * pixel.a / 255;
            red -= weight * (255 - pixel.r);
            green -= weight * (255 - pixel.g);
            blue -= weight * (255 - pixel.b);
        }
    }
    const auto byte = [](double value) { return static_cast<std::uint8_t>(std::lround(value)); };
    return {byte(red), byte(green), byte(blue), 255};
}

} // namespace

std::string profilePictureName(std::string_view custno) {
    return fmt::format("{}.profile_img", custno);
}

std::string profilePictureAddress(std::string_view custno) {
    // The server spreads the pictures over folders by the seventh to ninth digit.
    const int folder = custno.size() > 6 ? readInt(custno.substr(6, 3)) : 0;
    return fmt::format("{}/fileupload/android/zoo/{}/{}", platform().hosts.game, folder,
                       profilePictureName(custno));
}

Bitmap cropProfilePicture(const Bitmap& picture) {
    const int shortSide = std::min(picture.width, picture.height);
    const std::vector<Shares> columns = sharesAlong(picture.width, shortSide);
    const std::vector<Shares> rows = sharesAlong(picture.height, shortSide);
    Bitmap cropped(PROFILE_SIDE, PROFILE_SIDE);
    for (int y = 0; y < PROFILE_SIDE; ++y)
        for (int x = 0; x < PROFILE_SIDE; ++x)
            cropped.at(x, y) = blendOnWhite(picture, columns[x], rows[y]);
    return cropped;
}

} // namespace pimsy
