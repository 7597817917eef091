#pragma once

#include "bake/pictures/Figures.h"

namespace pimsy::bake {

/// What `skeletons.json` asks of the figures and their rigs lack, one line of text for each.
[[nodiscard]] std::vector<std::string> figureGaps(const FigureSets& sets, const Path& sources);

} // namespace pimsy::bake
