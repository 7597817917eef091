#include "game/assets/Buttons.h"

#include "engine/scene/Sprite.h"
#include "game/util/Language.h"

namespace pimsy {

Button& addButton(Sprite& parent, Point position, const TextureAtlas& atlas, std::string_view clip) {
    const Clip& frames = atlas.clip(clip);
    const std::size_t up = frames.size() > 2 ? 2 * languageFrame() : 0;
    return parent.addAt<Button>(position, frames.at(up), frames.at(up + 1));
}

} // namespace pimsy
