#pragma once

#include "engine/atlas/TextureAtlas.h"
#include "engine/scene/Button.h"

namespace pimsy {

/// Adds the button of that clip. Its frames are up and pressed; a button with words has that pair in Korean
/// and then in English.
Button& addButton(Sprite& parent, Point position, const TextureAtlas& atlas, std::string_view clip);

} // namespace pimsy
