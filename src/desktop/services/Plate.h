#pragma once

#include "engine/atlas/Frame.h"

namespace pimsy {

/// A rounded rectangle with a rim, from the origin: the ground of the platform's own toasts and dialogs,
/// which know nothing of the game's atlases.
[[nodiscard]] FrameRef makePlate(Point size, double cornerRadius, Rgba fill, Rgba rim);

} // namespace pimsy
