#pragma once

#include "core/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace pimsy {

class DisplayObject;
class Engine;

/// A picture, with its frame's name, or a text, as it lies on the stage.
struct SceneNode {
    std::string frame;
    std::string text;
    Rect bounds;
};

/// Every visible picture and text in drawing order, the overlay's included.
[[nodiscard]] std::vector<SceneNode> listScene(const Engine& engine);

/// A point of the stage at which a finger would touch the object, the nearest to its middle. None while it is
/// hidden or wholly covered.
[[nodiscard]] std::optional<Point> touchPoint(Engine& engine, const DisplayObject& object);

/// The topmost picture of that frame, or that text, on show.
[[nodiscard]] std::optional<SceneNode> findInScene(const Engine& engine, std::string_view frameOrText);

} // namespace pimsy
