#pragma once

#include "core/Random.h"

#include <string>

namespace pimsy {

/// Puts an awkward value in the place of one number or quoted text of a JSON text or a save string. The rest
/// keeps its form, so the change gets past the parser to the code behind it.
[[nodiscard]] std::string spoil(std::string text, Random& random);

} // namespace pimsy
