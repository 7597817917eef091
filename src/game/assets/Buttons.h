#pragma once

#include "engine/atlas/TextureAtlas.h"
#include "engine/scene/Button.h"

namespace pimsy {

/// Adds the button of that clip, whose frames are up and, if it has a second, pressed. A button with words
/// has that pair in Korean and then in English, or else a clip of the words alone, named like it with "Txt"
/// added.
Button& addButton(Sprite& parent, Point position, const TextureAtlas& atlas, std::string_view clip);

} // namespace pimsy
