/*
 * Builds a bar from a background and a fill that moves inside a fixed mask. `setBar` shifts the
 * fill left by the missing share of its width; until its first call the bar looks full.
 */
#include "game/objects/widgets/BigBar.h"

#include "game/assets/Assets.h"

namespace pimsy {

BigBar::BigBar(Type type) {
    // Picture names count types from 1, so `Popularity`, with value 2, gives "30000".
    const std::string suffix = std::to_string(static_cast<int>(type) + 1) + "0000";
    const FrameRef& fill = Assets::getAtlas().frame("bigBar" + suffix);

    Image& background = add<Image>(Assets::getAtlas().frame("bigBarBg" + suffix));
    background.y = -background.bounds().centre().y;

    // Puts the centre of the fill on that of the background, as their sizes may differ.
    Sprite& holder = addAt<Sprite>(background.boundsInParent().centre() - fill->box.centre());
    holder.mask = fill;
    _bar = &holder.add<Image>(fill);
}

void BigBar::setBar(double fraction) {
    // At 0.25 the fill moves left by 0.75 of its width. Values outside 0 to 1 are clamped.
    _bar->x = -_bar->width() * (1 - std::clamp(fraction, 0.0, 1.0));
}

} // namespace pimsy
