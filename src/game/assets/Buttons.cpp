#include "game/assets/Buttons.h"

#include "engine/scene/Sprite.h"
#include "game/util/Language.h"

namespace pimsy {
namespace {

/// How far the face of every button is drawn down in its pressed frame.
constexpr double SINK = 4;

} // namespace

Button& addButton(Sprite& parent, Point position, const TextureAtlas& atlas, std::string_view clip) {
    const Clip& frames = atlas.clip(clip);
    const std::size_t up = frames.size() > 2 ? 2 * languageFrame() : 0;
    auto& button =
        parent.addAt<Button>(position, frames.at(up), frames.size() > 1 ? frames.at(up + 1) : nullptr);
    if (const std::string words = std::string(clip) + "Txt"; atlas.hasClip(words))
        button.setCaption(atlas.clip(words).at(languageFrame()), SINK);
    return button;
}

} // namespace pimsy
