#pragma once

#include "core/Bitmap.h"

namespace pimsy {

/// A texture's levels, each half the one before, with premultiplied alpha.
using MipChain = std::vector<Bitmap>;

/// At most `levels` of them. A picture with a side beyond `longestSide` is first halved until it fits.
[[nodiscard]] MipChain makeMipChain(Bitmap straight, int levels, int longestSide);

} // namespace pimsy
