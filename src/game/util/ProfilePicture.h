#pragma once

#include "core/Bitmap.h"

#include <string>
#include <string_view>

namespace pimsy {

/// The side of a profile picture, in pixels.
inline constexpr int PROFILE_SIDE = 75;

/// The file name of that customer's picture, which is also its key in the picture cache.
[[nodiscard]] std::string profilePictureName(std::string_view custno);
[[nodiscard]] std::string profilePictureAddress(std::string_view custno);

/// The middle of the picture once its short side is scaled to 100 pixels; white where it is transparent.
/// Only that middle is ever drawn, however long the picture is.
[[nodiscard]] Bitmap cropProfilePicture(const Bitmap& picture);

} // namespace pimsy
