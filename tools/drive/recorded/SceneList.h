#pragma once

#include "core/Geometry.h"

#include <string>
#include <vector>

namespace pimsy {

class Engine;

/// A picture, with its frame's name, or a text, as it lies on the stage.
struct SceneNode {
    std::string frame;
    std::string text;
    Rect bounds;
};

/// Every visible picture and text in drawing order, the overlay's included.
[[nodiscard]] std::vector<SceneNode> listScene(const Engine& engine);

} // namespace pimsy
